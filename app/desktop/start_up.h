// SPDX-License-Identifier: MIT
// What the program does before its window can be shown: the command line, the scale, and one
// line that says why, where no window can be shown.
#pragma once

#include <optional>

class QWidget;

// Answers --help and --version on standard output, without a display: the status to end with,
// or none where neither is asked.
std::optional<int> AnswerHelpOrVersion(int argc, char **argv);

// From its construction to Started(), the application object's. A scale that Qt cannot honour is
// taken away before Qt reads it, so that the window opens at the desktop's own, and so is a
// session bus that does not answer, so that the window opens at all; where Qt can show no window,
// one line says why and the program ends with status 1; what Qt says meanwhile is held back until
// the window can be shown.
class TStartUp {
public:
    TStartUp(int argc, char **argv);
    TStartUp(const TStartUp &) = delete;
    TStartUp &operator=(const TStartUp &) = delete;

    // Once Qt has taken its own options out of the command line: says what was refused, and
    // gives the status to end with where anything else is left, which the program does not take.
    std::optional<int> Started(int argc, char **argv);

    // The launcher that started the program, with an id its busy cursor waits on, is told once
    // the form is first shown.
    void TellLauncherOnceShown(QWidget &form);
};
