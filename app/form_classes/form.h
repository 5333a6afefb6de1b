// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/first_show.h"
#include "desktop/frame_facts.h"
#include "form_classes/text_room.h"

#include <QEvent>
#include <QRect>
#include <QWidget>

#include <memory>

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
    // The first show is taken step by step (FirstShow): each fact the desktop tells is fed to
    // it, and the form does what the step says.
    void Feed(const FirstShow::TFact &fact);
    void Perform(const FirstShow::TAction &action);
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
    FirstShow::TStage Stage = FirstShow::TStage::Unplaced;
    std::unique_ptr<TFrameFacts> Frame = TFrameFacts::ForPlatform();
    TRoom Room;
    QSize Grown{0, 0};     // how much more room the controls take than the form gives them
    bool Arranged = false; // since the first show
    bool Arranging = false;
};
