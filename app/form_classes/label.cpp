// SPDX-License-Identifier: MIT
#include "form_classes/label.h"

#include "desktop/appearance.h"
#include "form_classes/font_height.h"
#include "form_classes/message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

TLabel::TLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void TLabel::SetCaption(const QString &caption) {
    const bool changed = caption != text();
    setText(caption);
    if (AutoSizing) {
        adjustSize();
        // The window places its controls anew, as it does for a layout's request.
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(window(), &request);
    }
    // Qt tells screen readers of a new text only for labels without a name of their own (Qt 6.4,
    // Debian 12): atspi_check hears no cell renamed without this.
    if (changed && !accessibleName().isEmpty()) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

// Held back, it counts as a press then would: only on a label enabled by then.
void TLabel::Press() {
    if (!HeldBackByMessageBox(this, [this] { Press(); }) && isEnabled())
        emit Click();
}

bool TLabel::TakesClicks() const {
    return isSignalConnected(QMetaMethod::fromSignal(&TLabel::Click));
}

void TLabel::SetFramed(bool framed) {
    if (framed == Frame)
        return;
    Frame = framed;
    update();
}

void TLabel::SetAutoSize(bool autoSize) {
    AutoSizing = autoSize;
    if (AutoSizing)
        adjustSize();
}

void TLabel::SetFontHeight(int pixels) { SetPixelHeight(*this, pixels); }

void TLabel::mousePressEvent(QMouseEvent *event) {
    Pressed = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a left press and release on the same label.
void TLabel::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = Pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    Pressed = false;
    event->accept();
    if (click)
        Press();
}

void TLabel::paintEvent(QPaintEvent *event) {
    if (isEnabled())
        QLabel::paintEvent(event);
    else
        PaintEngraved();
    if (Frame)
        PaintFrame();
}

// Engraved: a light copy one pixel down and right under the grey text, in the label's own colours
// of a disabled control. Where the desktop asks for high contrast, the text is as dark as the
// enabled one.
void TLabel::PaintEngraved() {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QPalette &colours = palette();
    const TAppearance *desktop = TAppearance::OfApplication();
    const QPalette::ColorRole fill =
        desktop && desktop->HighContrast() ? QPalette::WindowText : QPalette::Shadow;
    painter.setPen(colours.color(QPalette::Disabled, QPalette::Light));
    painter.drawText(area.translated(1, 1), static_cast<int>(alignment()), text());
    painter.setPen(colours.color(QPalette::Disabled, fill));
    painter.drawText(area, static_cast<int>(alignment()), text());
}

// No one colour stands out of a silver cell and of a dark window both: the outer line takes the
// window's text colour, the inner ones the cell's. Both are the colours of an enabled control,
// whatever the cell's state.
void TLabel::PaintFrame() {
    QPainter painter(this);
    const QWidget *around = parentWidget() ? parentWidget() : this;
    const QRect edge = rect();
    const QColor outer = around->palette().color(QPalette::Active, QPalette::WindowText);
    const QColor inner = palette().color(QPalette::Active, QPalette::WindowText);
    const auto ring = [&painter, edge](int in, int width, const QColor &colour) {
        const QRect ringRect = edge.adjusted(in, in, -in, -in);
        const QRect hole = ringRect.adjusted(width, width, -width, -width);
        painter.fillRect(QRect(ringRect.left(), ringRect.top(), ringRect.width(), width), colour);
        painter.fillRect(QRect(ringRect.left(), hole.bottom() + 1, ringRect.width(), width),
                         colour);
        painter.fillRect(QRect(ringRect.left(), hole.top(), width, hole.height()), colour);
        painter.fillRect(QRect(hole.right() + 1, hole.top(), width, hole.height()), colour);
    };
    ring(0, FrameOuterWidth, outer);
    ring(FrameOuterWidth, FrameInnerWidth, inner);
}
