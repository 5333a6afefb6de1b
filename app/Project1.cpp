// SPDX-License-Identifier: MIT
#include "Unit1.h"
#include "controls/application.h"
#include "controls/language.h"

using namespace Qt::StringLiterals;

// The application object must exist before any widget, and the language is installed before the
// title and form ask for translated texts.
int main(int argc, char **argv) {
    TApplication Application(argc, argv);
    Application.Initialize();
    InstallLanguage(u"krestiki-noliki"_s, QLocale::Russian);
    Application.SetTitle(QCoreApplication::translate("Project1", "Крестики-нолики"));
    Application.CreateForm(Form1);
    return Application.Run();
}
