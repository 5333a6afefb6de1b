// SPDX-License-Identifier: MIT
#include "application.h"

#include "accessibility.h"
#include "colour_scheme.h"
#include "group_box_style.h"

#include <QAccessible>

#include <fontconfig/fontconfig.h>
#include <locale.h>

#include <condition_variable>
#include <mutex>

namespace {

QString Spoken;

// The thread that reads the faces tells the application when it may go on; std::mutex and
// std::condition_variable are POSIX threads' own, which helgrind and DRD follow.
std::mutex Told;
std::condition_variable Telling;
bool MayGoOn = false;

void TellApplication() {
    const std::lock_guard lock(Told);
    MayGoOn = true;
    Telling.notify_one();
}

// In the C locale of this thread alone: the application sets the player's locale meanwhile, and
// fontconfig would read a number such as "1.2" by a decimal comma halfway through. The thread
// reads the global locale as it starts, and would again to go back to it: the application waits
// until the thread is in its own, which it never leaves, so that neither Qt's setlocale() nor
// GTK's comes in between: helgrind and DRD (scripts/race_check.py) report those races on glibc
// 2.36 and Qt 6.4 (Debian 12) otherwise. The environment it reads stays as it is meanwhile: the
// start-up has taken the launcher's startup id out, which Qt would take out under it.
void ReadFaces(locale_t c, bool awaited) {
    // Without a locale, a question only: the thread stays in the global one, then awaited.
    uselocale(c);
    if (!awaited)
        TellApplication();
    FcInit();
    if (awaited)
        TellApplication();
}

std::jthread StartReadingFaces() {
    // glibc's own C locale, never freed: the thread ends in it.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    std::jthread reading(ReadFaces, c, c == locale_t(nullptr));
    std::unique_lock lock(Told);
    Telling.wait(lock, [] { return MayGoOn; });
    return reading;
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
