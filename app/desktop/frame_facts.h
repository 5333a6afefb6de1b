// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

#include <functional>
#include <memory>
#include <optional>

class QWidget;
class QWindow;

// What the desktop tells of a window's frame, from one source for each platform: an X11 window
// manager may tell the frame's widths before the window is mapped, or after it; under Wayland,
// only Qt's own decoration, drawn once the window is shown, has any.
class TFrameFacts {
public:
    using Answer = std::function<void(const std::optional<QMargins> &told, bool last)>;

    virtual ~TFrameFacts() = default;

    // The source for the platform the application runs on.
    static std::unique_ptr<TFrameFacts> ForPlatform();

    // Asks for the frame's widths on the window before it is mapped; false where nobody will
    // tell them.
    virtual bool Ask(QWidget &window) = 0;

    // The widths the window manager has set on the window, in the screen's pixels; none while it
    // has not. A window manager that draws no frame sets them all to 0.
    virtual std::optional<QMargins> Told() const = 0;

    // Calls the answer with every widths the window manager sets for up to ms milliseconds, and
    // at the end of them once more, last, with whatever widths stand then: none from a window
    // manager that never tells them.
    virtual void Watch(int ms, Answer answer) = 0;
    virtual void StopWatching() = 0;

    // The frame's widths as Qt has learnt them for the shown window, as a person sees the frame.
    virtual QMargins Learnt(const QWindow &window) const = 0;

    // Whether a compositor may draw a frame whose widths nobody tells.
    virtual bool MayDrawUntold() const = 0;
};
