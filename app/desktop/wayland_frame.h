// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/frame_facts.h"

// A Wayland window's frame: nobody tells it before the window is shown; then Qt's frame margins,
// where Qt draws the decoration, without the invisible shadow that it may draw outside the frame
// a person sees. Where the compositor draws the frame, they stay none.
class TWaylandFrame : public TFrameFacts {
public:
    bool Ask(QWidget &) override { return false; }
    std::optional<QMargins> Told() const override { return std::nullopt; }
    void Watch(int, Answer) override {}
    void StopWatching() override {}
    QMargins Learnt(const QWindow &window) const override;
    bool MayDrawUntold() const override { return true; }
};

// The frame margins without the shadow of Qt's decoration.
QMargins WithoutShadow(const QMargins &frame);
