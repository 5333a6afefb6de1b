// SPDX-License-Identifier: MIT
#include "desktop/faces.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>

namespace {

// glibc's own C locale, never freed: the thread ends in it.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

} // namespace

TFacesReading::TFacesReading() {
    const bool awaited = CLocale() == locale_t(nullptr);
    Reading = std::jthread([this, awaited] { Read(awaited); });
    std::unique_lock lock(Told);
    Telling.wait(lock, [this] { return MayGoOn; });
}

void TFacesReading::TellApplication() {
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
void TFacesReading::Read(bool awaited) {
    // Without a locale, a question only: the thread stays in the global one, then awaited.
    uselocale(CLocale());
    if (!awaited)
        TellApplication();
    FcInit();
    if (awaited)
        TellApplication();
}
