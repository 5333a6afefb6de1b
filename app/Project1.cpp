// SPDX-License-Identifier: MIT
#include "Unit1.h"
#include "application.h"
#include "desktop/start_up.h"
#include "identity.h"
#include "languages/language.h"
#include "screen_reader/accessibility.h"

using namespace Qt::StringLiterals;

int main(int argc, char **argv) {
    if (const std::optional<int> answered = AnswerHelpOrVersion(argc, argv))
        return *answered;
    // Qt's messages, from here on, held until the window can be shown and then kept free of the
    // screen-reader bridge's notes.
    TStartUp StartUp(argc, argv, ScreenReaderNotes());
    TApplication Application(argc, argv);
    if (const std::optional<int> refused = StartUp.Started(argc, argv))
        return *refused;
    Application.Initialize();
    InstallLanguage(u"krestiki-noliki"_s, QString::fromLatin1(Identity::SourceLanguage),
                    QString::fromLatin1(Identity::FallbackLanguage));
    Application.SetTitle(QCoreApplication::translate("Project1", "Крестики-нолики"),
                         //: the game's name as a screen reader says it: without a hyphen or
                         //: another sign that a reader would name as a word
                         QCoreApplication::translate("Project1", "Крестики нолики"));
    Application.CreateForm(Form1);
    StartUp.TellLauncherOnceShown(*Form1);
    return Application.Run();
}
