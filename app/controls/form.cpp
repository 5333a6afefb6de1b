// SPDX-License-Identifier: MIT
#include "form.h"

#include "font_height.h"
#include "standard.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWindow>

TForm::TForm(QWidget *parent) : QWidget(parent) {}

void TForm::SetOuterGeometry(const QRect &outer) {
    Outer = outer;
    OuterSizeApplied = false;
    move(outer.topLeft());
    resize(outer.size());
    // Asked now, the window manager answers while the rest of the form is built.
    Frame.Ask(*this);
}

void TForm::SetFontHeight(int pixels) { SetPixelHeight(*this, pixels); }

void TForm::setVisible(bool visible) {
    if (visible && Frame.Awaiting())
        return;
    if (visible && Frame.Asked() && !OuterSizeApplied && !isVisible()) {
        const std::optional<QMargins> frame = Frame.Told();
        if (!frame) {
            // Not told yet: the answer or, from a window manager that never tells, the wait's
            // end shows the window.
            Frame.Await([this](const std::optional<QMargins> &told) {
                if (told)
                    ApplyFrameExtents(*told);
                QWidget::setVisible(true);
            });
            return;
        }
        ApplyFrameExtents(*frame);
    }
    if (!visible)
        Frame.StopAwaiting();
    QWidget::setVisible(visible);
}

// The frame's widths come in the screen's own pixels, which at a higher density are finer than
// the form's; the client area is placed inside the frame whose corner is the outer geometry's.
void TForm::ApplyFrameExtents(const QMargins &frame) {
    OuterSizeApplied = true;
    const qreal ratio = windowHandle()->devicePixelRatio();
    const auto logical = [ratio](int pixels) { return qRound(pixels / ratio); };
    const QPoint corner = Outer.topLeft() + QPoint(logical(frame.left()), logical(frame.top()));
    const QSize outer = Outer.size() * ratio;
    setGeometry(QRect(corner, QSize(logical(outer.width() - frame.left() - frame.right()),
                                    logical(outer.height() - frame.top() - frame.bottom()))));
}

// Where the window manager has not told the frame's widths before the window was mapped, Qt
// learns them once it is; then the outer size can be honoured.
bool TForm::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    const auto type = event->type();
    if (!OuterSizeApplied && isVisible() && windowHandle() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose ||
         type == QEvent::Show)) {
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull()) {
            OuterSizeApplied = true;
            resize(Outer.width() - frame.left() - frame.right(),
                   Outer.height() - frame.top() - frame.bottom());
        }
    }
    return handled;
}

void TForm::keyPressEvent(QKeyEvent *event) {
    if ((event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
        const QKeySequence withAlt(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
        for (TButton *button : findChildren<TButton *>()) {
            if (QKeySequence::mnemonic(button->text()) == withAlt && button->isEnabled() &&
                button->isVisible()) {
                button->animateClick();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}
