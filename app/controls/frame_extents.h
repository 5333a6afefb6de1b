// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

// The widths of a window's frame, told by an X11 window manager before the window is mapped.
class TFrameExtents : private QAbstractNativeEventFilter {
public:
    using Answer = std::function<void(const std::optional<QMargins> &)>;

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

    // Calls the answer once, with the widths as soon as they are told, or with none after a
    // while from a window manager that never tells them. Following, it calls the answer with
    // every widths the window manager sets from then on, and never gives up.
    void Await(Answer answer);
    void Follow(Answer answer);
    bool Awaiting() const { return static_cast<bool>(Pending); }
    void StopAwaiting();

private:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;
    void Answered(const std::optional<QMargins> &frame);

    std::uint32_t Window = 0;
    std::uint32_t Atom = 0;
    Answer Pending;
    bool Following = false;
    QTimer GiveUp;
};

// The part of a Wayland window's frame margins, as Qt tells them, that Qt's own decoration
// draws as an invisible shadow outside the frame a person sees; none where it draws none.
QMargins DecorationShadow();
