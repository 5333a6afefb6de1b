// SPDX-License-Identifier: MIT
#include "form_classes/form.h"

#include "desktop/input_focus.h"
#include "form_classes/font_height.h"
#include "form_classes/standard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <QtMath>

#include <algorithm>

using FirstShow::TAction;
using FirstShow::TFact;

namespace {

// What the first show decided, for QT_LOGGING_RULES="krestiki-noliki.first-show.debug=true".
Q_LOGGING_CATEGORY(FirstShowLog, "krestiki-noliki.first-show", QtWarningMsg)

// Keeps a frame inside the screen's span from first to end, in the form's pixels, along one
// axis: start and length are the client's, in the form's pixels too, and before and after the
// frame's widths in the screen's. Rounded to the form's pixels, a frame of an odd number of
// screen pixels may stand a pixel past its outer edge: at the screen's edge the window moves
// back a form pixel, or where it fills the screen, gives it up.
void KeepInside(int &start, int &length, int before, int after, int first, int end, qreal ratio) {
    const auto pixels = [ratio](qreal outside) { return outside > 0 ? qCeil(outside / ratio) : 0; };
    const int over = pixels((start + length) * ratio + after - end * ratio);
    const int room = qFloor((start * ratio - before - first * ratio) / ratio);
    const int back = std::clamp(room, 0, over);
    start -= back;
    length -= over - back;
    const int under = pixels(first * ratio - (start * ratio - before));
    start += under;
    length -= under;
}

// The rectangle where the area has room for it; else moved into the area, and shrunk to it
// where larger.
QRect Inside(const QRect &rect, const QRect &area) {
    if (area.isEmpty() || area.contains(rect))
        return rect;
    const QSize size = rect.size().boundedTo(area.size());
    return QRect(QPoint(std::clamp(rect.x(), area.x(), area.x() + area.width() - size.width()),
                        std::clamp(rect.y(), area.y(), area.y() + area.height() - size.height())),
                 size);
}

} // namespace

TForm::TForm(QWidget *parent) : QWidget(parent) {
    // The designed places are those of the form description, before any caption has been
    // fitted: connected first, this runs before the form's own handlers.
    connect(this, &TForm::Create, this, [this] { Room.Design(Controls()); });
}

// The scroll area's contents, where the form has one.
QWidget *TForm::ScrolledControls() const {
    const auto *area = findChild<QScrollArea *>();
    return area ? area->widget() : nullptr;
}

// The controls stand in the scroll area's contents, or on the form itself.
QWidget &TForm::Controls() {
    QWidget *scrolled = ScrolledControls();
    return scrolled ? *scrolled : *this;
}

void TForm::FitTexts() {
    if (Arranged)
        ArrangeControls();
}

// The window grows by as much as the controls' room, keeping its margins around them: the outer
// size too, so that the first show maps it at its final size at once.
void TForm::ArrangeControls() {
    if (Arranging)
        return;
    Arranging = true;
    QWidget &controls = Controls();
    if (!Room.Designed())
        Room.Design(controls);
    // Right to left, the places follow the width the controls stand in, as it changes.
    if (!Arranged)
        controls.installEventFilter(this);
    const QSize growth = Room.Arrange(controls) - Grown;
    Grown += growth;
    if (!growth.isNull()) {
        if (&controls != this)
            controls.setMinimumSize(controls.minimumSize() + growth);
        Outer.setSize(Outer.size() + growth);
        if (Client.isValid())
            Client += growth;
        const QRect placed = OnScreen();
        const QRect frame = frameGeometry();
        const QRect grown(frame.topLeft(), frame.size() + growth);
        const QRect inside = Inside(grown, FreeArea());
        if (isVisible() && inside != grown) {
            // Shown, the window grows from where it stands, moved in as far as the screen
            // needs it to be.
            move(inside.topLeft());
            resize(size() + inside.size() - frame.size());
        } else if (!isVisible() && placed != Outer) {
            move(placed.topLeft());
            resize(placed.size());
        } else {
            resize(size() + growth);
        }
        // Right to left, the places follow the contents' new width.
        if (layoutDirection() == Qt::RightToLeft)
            Room.Arrange(controls);
    }
    Arranged = true;
    Arranging = false;
}

// Right to left, the controls are mirrored inside the contents' width, which the window sets.
bool TForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize && Arranged && layoutDirection() == Qt::RightToLeft)
        ArrangeControls();
    return QWidget::eventFilter(watched, event);
}

void TForm::SetOuterGeometry(const QRect &outer) {
    Outer = outer;
    const QRect placed = OnScreen();
    move(placed.topLeft());
    resize(placed.size());
    Feed({TFact::OuterSet, Frame->Ask(*this)});
}

void TForm::SetFontHeight(int pixels) { SetPixelHeight(*this, pixels); }

void TForm::Feed(const TFact &fact) {
    const FirstShow::TStep step = FirstShow::Next(Stage, fact);
    // Entered first: a resize comes back to the form as an event of its own.
    Stage = step.Stage;
    if (step.Why && step.Frame.isNull())
        qCDebug(FirstShowLog, "%s: %s", FirstShow::Name(Stage), step.Why);
    else if (step.Why)
        qCDebug(FirstShowLog, "%s: %s, %d,%d,%d,%d wide", FirstShow::Name(Stage), step.Why,
                step.Frame.left(), step.Frame.right(), step.Frame.top(), step.Frame.bottom());
    // The controls are placed before the window is, and take their room before its first show.
    if (fact.Kind == TFact::Shown && !step.Actions.empty() && !Arranged)
        ArrangeControls();
    for (const TAction &action : step.Actions)
        Perform(action);
}

void TForm::Perform(const TAction &action) {
    const QRect placed = OnScreen();
    switch (action.Kind) {
    case TAction::ReadWidths: Feed({.Kind = TFact::Widths, .Told = Frame->Told()}); break;
    case TAction::Watch:
        Frame->Watch(action.Ms, [this](const std::optional<QMargins> &told, bool last) {
            Feed({.Kind = last ? TFact::WatchOver : TFact::Widths, .Told = told});
        });
        break;
    case TAction::StopWatching: Frame->StopWatching(); break;
    case TAction::PlaceInFrame: setGeometry(InFrame(action.Frame)); break;
    // Once shown, the window keeps its place: the outer size alone is honoured.
    case TAction::ResizeInFrame: resize(InFrame(action.Frame).size()); break;
    case TAction::ResizeToOuter:
        resize(Fitting(QSize(placed.width() - action.Frame.left() - action.Frame.right(),
                             placed.height() - action.Frame.top() - action.Frame.bottom()),
                       Slack(placed)));
        break;
    // Shrunk by as much as the outer size is for the screen: the frame is the compositor's.
    case TAction::SizeByClient:
        resize(Fitting(Client - (Outer.size() - placed.size()), Slack(placed)));
        break;
    case TAction::Show: QWidget::setVisible(true); break;
    case TAction::Hide: QWidget::setVisible(false); break;
    }
}

// The first show waits, briefly, for the widths; a shown window shown again has nothing to do.
void TForm::setVisible(bool visible) {
    if (visible && isVisible())
        QWidget::setVisible(true);
    else
        Feed({visible ? TFact::Shown : TFact::Hidden});
}

// The frame's widths come in the screen's own pixels, which at a higher density are finer than
// the form's; the client area is placed inside the frame whose corner is the outer geometry's.
QRect TForm::InFrame(const QMargins &frame) const {
    const qreal ratio = windowHandle()->devicePixelRatio();
    const auto logical = [ratio](int pixels) { return qRound(pixels / ratio); };
    const QRect placed = OnScreen();
    const QSize outer = placed.size() * ratio;
    const QSize client = Fitting(QSize(logical(outer.width() - frame.left() - frame.right()),
                                       logical(outer.height() - frame.top() - frame.bottom())),
                                 Slack(placed));
    int left = placed.x() + logical(frame.left());
    int top = placed.y() + logical(frame.top());
    int width = client.width();
    int height = client.height();
    const QRect area = FreeArea();
    if (!area.isEmpty()) {
        KeepInside(left, width, frame.left(), frame.right(), area.x(), area.x() + area.width(),
                   ratio);
        KeepInside(top, height, frame.top(), frame.bottom(), area.y(), area.y() + area.height(),
                   ratio);
    }
    return QRect(left, top, width, height);
}

// The part of the screen the window opens on that windows may take, panels left out, in the
// form's pixels: the screen of the designed place, or where that is on none, the form's own.
QRect TForm::FreeArea() const {
    const QScreen *on = QGuiApplication::screenAt(Outer.center());
    if (!on)
        on = screen();
    return on ? on->availableGeometry() : QRect();
}

// The outer geometry where the screen has room for it; else moved into the free area, and
// shrunk to it where larger.
QRect TForm::OnScreen() const { return Inside(Outer, FreeArea()); }

// How much a window whose frame is outer may grow right and down and stay on the screen.
QSize TForm::Slack(const QRect &outer) const {
    const QRect area = FreeArea();
    if (area.isEmpty())
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return QSize(area.x() + area.width() - outer.x() - outer.width(),
                 area.y() + area.height() - outer.y() - outer.height())
        .expandedTo(QSize(0, 0));
}

bool TForm::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutDirectionChange && Arranged)
        ArrangeControls();
    // A label that sizes itself to a new caption asks for its room.
    if (event->type() == QEvent::LayoutRequest)
        FitTexts();
    // A focus-in that came while a modal box stood over the window went to the box.
    if (event->type() == QEvent::WindowUnblocked)
        RenewInputFocus(*this);
    if (FirstShow::Learns(Stage) && isVisible() && windowHandle())
        LearnFrame(event->type());
    return handled;
}

// Qt learns the frame's widths once the window is shown, at its geometry's events.
void TForm::LearnFrame(QEvent::Type type) {
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Expose &&
        type != QEvent::Show && type != QEvent::ShowToParent)
        return;
    Feed({.Kind = TFact::Learnt,
          .Frame = Frame->Learnt(*windowHandle()),
          .Compositor = Frame->MayDrawUntold(),
          .AtShow = type == QEvent::Show,
          .ClientKnown = Client.isValid()});
}

// A frame so wide that the controls would not fit in the outer size makes the window larger,
// just enough, by as much as slack lets it on the screen: the controls' room is what the scroll
// area's contents ask for at the least; where the screen has too little, they scroll.
QSize TForm::Fitting(const QSize &client, const QSize &slack) const {
    const QWidget *scrolled = ScrolledControls();
    return scrolled ? client.expandedTo(scrolled->minimumSize()).boundedTo(client + slack) : client;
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
