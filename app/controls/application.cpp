// SPDX-License-Identifier: MIT
#include "application.h"

#include "accessibility.h"
#include "colour_scheme.h"
#include "group_box_style.h"

#include <QAccessible>

#include <fontconfig/fontconfig.h>
#include <locale.h>

namespace {

QString Spoken;

// In the C locale of this thread alone: the application sets the player's locale meanwhile, and
// fontconfig would read a number such as "1.2" by a decimal comma halfway through.
void ReadFaces() {
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (c != locale_t(nullptr))
        uselocale(c);
    FcInit();
    if (c != locale_t(nullptr)) {
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(c);
    }
}

// Qt takes the launcher's startup id out of the environment as it connects to the display, while
// fontconfig reads the environment on its own thread; removing a variable moves those after it
// down, under that reading. Moved to the end first, the id moves none.
std::jthread StartReadingFaces() {
    if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID")) {
        const QByteArray id = qgetenv("DESKTOP_STARTUP_ID");
        qunsetenv("DESKTOP_STARTUP_ID");
        qputenv("DESKTOP_STARTUP_ID", id);
    }
    return std::jthread(ReadFaces);
}

} // namespace

// The first text measured would have fontconfig read its configuration and caches, some
// milliseconds before the first frame: they are read on a thread of their own while the
// application connects to the display, which takes longer.
TApplication::TApplication(int &argc, char **argv)
    : FacesRead(StartReadingFaces()), App(argc, argv) {}

// Only what every program needs: a program's own icon and version come with the program itself,
// taken up as the application object is created.
void TApplication::Initialize() {
    FacesRead.join();
    QAccessible::installFactory(AccessibleControl);
    QuietScreenReaderNotes();
    // Group boxes as the classic desktop draws them, with their captions on the frame.
    QApplication::setStyle(new TGroupBoxStyle);
    FollowColourScheme();
}

void TApplication::SetTitle(const QString &title, const QString &spoken) {
    QApplication::setApplicationDisplayName(title);
    Spoken = spoken;
}

QString SpokenTitle() { return Spoken.isEmpty() ? QApplication::applicationDisplayName() : Spoken; }

int TApplication::Run() {
    MainForm->show();
    return QApplication::exec();
}
