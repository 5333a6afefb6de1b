// SPDX-License-Identifier: MIT
// What the program does before its window can be shown: the command line, the scale, and one
// line that says why, where no window can be shown.
#pragma once

#include "desktop/messages.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// Answers --help and --version on standard output, without a display: the status to end with,
// or none where neither is asked.
std::optional<int> AnswerHelpOrVersion(int argc, char **argv);

// From its construction to Started(), the application object's. A scale that Qt cannot honour is
// taken away before Qt reads it, so that the window opens at the desktop's own, and so is a
// session bus that does not answer, so that the window opens at all; where Qt can show no window,
// one line says why and the program ends with status 1; what Qt says meanwhile is held back until
// the window can be shown, and then goes through the filter, as everything Qt says afterwards.
class TStartUp {
public:
    TStartUp(int argc, char **argv, TMessageFilter filter);
    TStartUp(const TStartUp &) = delete;
    TStartUp &operator=(const TStartUp &) = delete;

    // Once Qt has taken its own options out of the command line: says what was refused, and
    // gives the status to end with where anything else is left, which the program does not take.
    std::optional<int> Started(int argc, char **argv);

    // The launcher that started the program, with an id its busy cursor waits on, is told once
    // the form is first shown.
    void TellLauncherOnceShown(QWidget &form);

private:
    // Qt's -platform and -display, the last of each given.
    const QString PlatformOption;
    const QString DisplayOption;
    // A QT_SCALE_FACTOR taken away, where it was not blank.
    QString RefusedScale;
    // The session bus that did not answer, as the environment named it.
    QString SilentBus;
    // The launcher's startup id, which its busy cursor waits on.
    QByteArray StartupId;
    TMessages Messages;
};
