// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/frame_facts.h"

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QTimer>

#include <cstdint>
#include <optional>

// The widths of a window's frame, told by an X11 window manager before the window is mapped,
// or by some only after it.
class TFrameExtents : public TFrameFacts, private QAbstractNativeEventFilter {
public:
    TFrameExtents();
    ~TFrameExtents() override;

    // On X11, asks a running window manager that offers it for the frame's widths on the
    // window, which is created for that and stays unmapped. Where nobody will answer, Asked
    // stays false.
    bool Ask(QWidget &window) override;
    bool Asked() const { return Atom != 0; }

    std::optional<QMargins> Told() const override;

    void Watch(int ms, Answer answer) override;
    void StopWatching() override;

    QMargins Learnt(const QWindow &window) const override;
    bool MayDrawUntold() const override { return false; }

private:
    void Request(QWidget &window);
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;

    std::uint32_t Window = 0;
    std::uint32_t Atom = 0;
    Answer Pending;
    QTimer GiveUp;
};
