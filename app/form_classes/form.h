// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/frame_extents.h"
#include "form_classes/text_room.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

// A top-level form. OuterGeometry places and sizes the whole frame, title bar included (where a
// window manager tells the frame only after the map, the size alone: the window is not moved
// once shown), inside the free area of its screen: where it does not fit there, the window is
// moved in and, if larger, shrunk, the controls scrolled in it. ClientSize is the room inside it
// where the frame's widths cannot be known, as where a Wayland compositor draws the frame. A button
// accelerator also answers its letter typed without Alt. Before its first show, and whenever a
// caption changes, each control whose text needs more room than the form gives it grows, and the
// window with it (TRoom); right to left, the form is mirrored.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QRect OuterGeometry READ OuterGeometry WRITE SetOuterGeometry)
    Q_PROPERTY(QSize ClientSize READ ClientSize WRITE SetClientSize)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

public:
    explicit TForm(QWidget *parent = nullptr);

    QRect OuterGeometry() const { return Outer; }
    void SetOuterGeometry(const QRect &outer);

    QSize ClientSize() const { return Client; }
    void SetClientSize(const QSize &client) { Client = client; }

    int FontHeight() const { return font().pixelSize(); }
    void SetFontHeight(int pixels);

    // The first show waits, briefly, for the window manager to tell the frame's widths, so that
    // the window is mapped at its outer size at once.
    void setVisible(bool visible) override;

    // A caption has changed (a layout request comes to the window): the controls are placed
    // anew, and the window grows by as much as they need more room. Before the first show, that
    // show places them.
    void FitTexts();

signals:
    // Once the form description has been read, before the form is first shown.
    void Create();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The first show, step by step: the window is to be mapped at its outer size at once, and
    // each desktop tells the frame's widths in its own way, or not at all.
    enum class TFirstShow {
        Unplaced,    // no outer geometry yet
        FrameAsked,  // the window manager asked for the frame's widths, the window not yet shown
        Awaiting,    // shown, not yet mapped: the widths awaited for a moment
        Following,   // mapped inside a frame told as none before the map (mutter 48 sets the
                     // real one after it): widths set soon after still size the window
        Learning,    // mapped with no widths told: those Qt learns after the map size it (a
                     // window manager that does not tell before the map, a Wayland decoration)
        ClientSized, // learning, and sized by the room inside where the compositor draws a
                     // frame it does not tell
        Placed,      // the outer size honoured
    };
    void Enter(TFirstShow stage, const char *why, const QMargins &frame = {});
    void PlaceInFrame(const QMargins &frame);
    void FollowFrame(const std::optional<QMargins> &told, bool last);
    void LearnFrame(QEvent::Type type);
    QRect InFrame(const QMargins &frame) const;
    QRect FreeArea() const;
    QRect OnScreen() const;
    QSize Slack(const QRect &outer) const;
    QSize Fitting(const QSize &client, const QSize &slack) const;
    QWidget *ScrolledControls() const;
    QWidget &Controls();
    void ArrangeControls();

    QRect Outer;
    QSize Client;
    TFirstShow Stage = TFirstShow::Unplaced;
    TFrameExtents Frame;
    TRoom Room;
    QSize Grown{0, 0};     // how much more room the controls take than the form gives them
    bool Arranged = false; // since the first show
    bool Arranging = false;
};
