// SPDX-License-Identifier: MIT
#include "form.h"

#include "font_height.h"
#include "input_focus.h"
#include "standard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScrollArea>
#include <QWindow>

using namespace Qt::StringLiterals;

TForm::TForm(QWidget *parent) : QWidget(parent) {}

void TForm::SetOuterGeometry(const QRect &outer) {
    Outer = outer;
    OuterSizeApplied = false;
    ClientSizeApplied = false;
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
// A window manager may answer with no frame before it has made one (mutter 48 does, and sets
// the frame's widths after the map): those that it sets soon after still size the window.
void TForm::ApplyFrameExtents(const QMargins &frame) {
    const qreal ratio = windowHandle()->devicePixelRatio();
    const auto logical = [ratio](int pixels) { return qRound(pixels / ratio); };
    const QSize outer = Outer.size() * ratio;
    const QSize client = Fitting(QSize(logical(outer.width() - frame.left() - frame.right()),
                                       logical(outer.height() - frame.top() - frame.bottom())));
    if (OuterSizeApplied) {
        resize(client);
        return;
    }
    const QPoint corner = Outer.topLeft() + QPoint(logical(frame.left()), logical(frame.top()));
    setGeometry(QRect(corner, client));
    if (!frame.isNull()) {
        OuterSizeApplied = true;
        return;
    }
    Frame.Follow([this](const std::optional<QMargins> &told) {
        if (told && !told->isNull()) {
            Frame.StopAwaiting();
            OuterSizeApplied = true;
            ApplyFrameExtents(*told);
        }
    });
}

// Where the window manager has not told the frame's widths before the window was mapped, Qt
// learns them once it is; then the outer size can be honoured. Under Wayland they are Qt's own
// decoration's, shadow and all, once Qt has made one; until then, and where the compositor draws
// the frame, they are not known.
bool TForm::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    const auto type = event->type();
    // A focus-in that came while a modal box stood over the window went to the box.
    if (type == QEvent::WindowUnblocked)
        RenewInputFocus(*this);
    if (!OuterSizeApplied && !Frame.Awaiting() && isVisible() && windowHandle() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose ||
         type == QEvent::Show || type == QEvent::ShowToParent)) {
        const bool wayland = QGuiApplication::platformName().startsWith(u"wayland"_s);
        const QMargins frame = wayland ? WithoutShadow(windowHandle()->frameMargins())
                                       : windowHandle()->frameMargins();
        if (!frame.isNull()) {
            OuterSizeApplied = true;
            resize(Fitting(QSize(Outer.width() - frame.left() - frame.right(),
                                 Outer.height() - frame.top() - frame.bottom())));
        } else if (wayland && type != QEvent::Show && !ClientSizeApplied && Client.isValid()) {
            // Not at Show, which comes before the window is shown on the compositor: only then
            // does Qt choose whether it draws a decoration, and learn its widths.
            ClientSizeApplied = true;
            resize(Fitting(Client));
        }
    }
    return handled;
}

// A frame so wide that the controls would not fit in the outer size makes the window larger,
// just enough: the controls' room is what the scroll area's contents ask for at the least.
QSize TForm::Fitting(const QSize &client) const {
    const auto *area = findChild<QScrollArea *>();
    return area && area->widget() ? client.expandedTo(area->widget()->minimumSize()) : client;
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
