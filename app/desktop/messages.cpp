// SPDX-License-Identifier: MIT
#include "desktop/messages.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's handler is a plain function: this is its one way to the object that installed it.
std::atomic<TMessages *> Installed = nullptr;

} // namespace

TMessages::TMessages(std::function<QString()> whyNoWindow, TMessageFilter filter)
    : NoWindowLine(std::move(whyNoWindow)), Filter(std::move(filter)) {
    Installed = this;
    Output = qInstallMessageHandler(&TMessages::Handle);
}

TMessages::~TMessages() {
    qInstallMessageHandler(Output);
    Installed = nullptr;
}

void TMessages::Release() {
    // Under the lock, so that a message from another thread meanwhile comes after the held ones.
    const std::lock_guard<std::mutex> held(Lock);
    Holding = false;
    for (const THeld &message : Held) {
        const QMessageLogContext context(message.File, message.Line, message.Function,
                                         message.Category);
        PassOn(message.Type, context, message.Said);
    }
    Held.clear();
}

void TMessages::Handle(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (TMessages *owner = Installed)
        owner->Take(type, context, text);
}

void TMessages::Take(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    {
        const std::lock_guard<std::mutex> held(Lock);
        if (Holding) {
            // Where Qt can load no platform it aborts after notes that lead astray (Qt 6.4,
            // Debian 12): start_check with no display fails without the one line.
            if (type == QtFatalMsg) {
                std::fputs(NoWindowLine().toLocal8Bit().constData(), stderr);
                std::fflush(stderr);
                std::_Exit(1);
            }
            Held.push_back(
                {type, text, context.file, context.line, context.function, context.category});
            return;
        }
    }
    PassOn(type, context, text);
}

void TMessages::PassOn(QtMsgType type, const QMessageLogContext &context,
                       const QString &text) const {
    if (!Filter || Filter(type, context, text))
        Output(type, context, text);
}
