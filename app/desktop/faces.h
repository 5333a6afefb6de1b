// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// The first text measured would have fontconfig read its configuration and caches, some
// milliseconds before the first frame: they are read on a thread of their own while the
// application connects to the display, which takes longer. Constructed before the application
// object, and waited for before the first text is measured.
class TFacesReading {
public:
    TFacesReading();
    TFacesReading(const TFacesReading &) = delete;
    TFacesReading &operator=(const TFacesReading &) = delete;

    void Wait() { Reading.join(); }

private:
    void Read(bool awaited);
    void TellApplication();

    // The thread tells the application when it may go on; std::mutex and
    // std::condition_variable are POSIX threads' own, which helgrind and DRD follow.
    std::mutex Told;
    std::condition_variable Telling;
    bool MayGoOn = false;
    std::jthread Reading;
};
