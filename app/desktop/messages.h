// SPDX-License-Identifier: MIT
// Qt's messages, through the one handler the program installs, from its start to its end.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <mutex>
#include <vector>

// Whether one of Qt's messages goes on to its output, and as what type: false keeps it back.
using TMessageFilter =
    std::function<bool(QtMsgType &type, const QMessageLogContext &context, const QString &text)>;

// From its construction until Release(), what Qt says is held back: where it can load no
// platform, Qt ends with a fatal message, and what it said before would only lead the player
// astray; the program then ends with status 1 and the one line whyNoWindow gives. Once released,
// the held messages and every one after them go through the filter to the output Qt had before,
// which is put back as this goes.
class TMessages {
public:
    TMessages(std::function<QString()> whyNoWindow, TMessageFilter filter);
    ~TMessages();
    TMessages(const TMessages &) = delete;
    TMessages &operator=(const TMessages &) = delete;

    // The window can be shown.
    void Release();

private:
    struct THeld {
        QtMsgType Type;
        QString Said;
        const char *File;
        int Line;
        const char *Function;
        const char *Category;
    };

    static void Handle(QtMsgType type, const QMessageLogContext &context, const QString &text);
    void Take(QtMsgType type, const QMessageLogContext &context, const QString &text);
    void PassOn(QtMsgType type, const QMessageLogContext &context, const QString &text) const;

    const std::function<QString()> NoWindowLine;
    const TMessageFilter Filter;
    QtMessageHandler Output = nullptr;
    // Qt writes messages from any thread: the holding is changed and read under the lock.
    std::mutex Lock;
    bool Holding = true;
    std::vector<THeld> Held;
};
