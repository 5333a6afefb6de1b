// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// The widths of a window's frame, told by an X11 window manager before the window is mapped,
// or by some only after it.
class TFrameExtents : private QAbstractNativeEventFilter {
public:
    using Answer = std::function<void(const std::optional<QMargins> &told, bool last)>;

    TFrameExtents();
    ~TFrameExtents() override;

    // On X11, asks a running window manager that offers it for the frame's widths on the
    // window, which is created for that and stays unmapped. Where nobody will answer, Asked
    // stays false.
    void Ask(QWidget &window);
    bool Asked() const { return Atom != 0; }

    // The widths the window manager has set on the window, in the screen's pixels; none while it
    // has not. A window manager that draws no frame sets them all to 0.
    std::optional<QMargins> Told() const;

    // Calls the answer with every widths the window manager sets for up to ms milliseconds,
    // and at the end of them once more, last, with whatever widths stand then: none from a
    // window manager that never tells them.
    void Watch(int ms, Answer answer);
    bool Watching() const { return static_cast<bool>(Pending); }
    void StopWatching();

private:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;

    std::uint32_t Window = 0;
    std::uint32_t Atom = 0;
    Answer Pending;
    QTimer GiveUp;
};

// A Wayland window's frame margins, as Qt tells them, without the invisible shadow that Qt's
// own decoration may draw outside the frame a person sees.
QMargins WithoutShadow(const QMargins &frame);
