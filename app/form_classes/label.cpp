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
    // Qt tells screen readers of a new text only for labels without a name of their own.
    if (changed && !accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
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
    if (isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    // Engraved: a light copy one pixel down and right under the grey text, in the label's own
    // colours of a disabled control. Where the desktop asks for high contrast, the text is as
    // dark as the enabled one.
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
