// SPDX-License-Identifier: MIT
#pragma once

#include "frame_extents.h"

#include <QRect>
#include <QWidget>

// A top-level form. OuterGeometry places and sizes the whole frame, title bar included (where a
// window manager tells the frame only after the map, the size alone: the window is not moved
// once shown); ClientSize is the room inside it where the frame's widths cannot be known, as
// where a Wayland compositor draws the frame. A button accelerator also answers its letter
// typed without Alt.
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

signals:
    // Once the form description has been read, before the form is first shown.
    void Create();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ApplyFrameExtents(const QMargins &frame);
    QSize Fitting(const QSize &client) const;

    QRect Outer;
    QSize Client;
    bool OuterSizeApplied = false;
    bool ClientSizeApplied = false;
    TFrameExtents Frame;
};
