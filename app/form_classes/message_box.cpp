// SPDX-License-Identifier: MIT
#include "form_classes/message_box.h"

#include "form_classes/application_title.h"
#include "form_classes/form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// How long a message box leaves a screen reader to take in what was said just before it: Orca 48
// (Debian 13) spoke the last move after the box; Orca 43 hears them in order, and no check here
// fails without it (orca_check on Debian 13, by its commit).
constexpr int ScreenReaderLeadMs = 300;

// Qt's box goes on delivering input that was queued behind the click that closed it, to a window
// no longer under it, while the handler that showed the box is still running: seen on Qt 6.4,
// where a finished game was counted twice (queued_input_check and window_test's
// inputAfterTheBoxWaits fail without this). The form's platform delivers such input only once
// that handler has returned, and so does the game: from the box's opening until then, input waits
// here, with what it was meant for. The hold is the application's, a child of its object.
class TInputHold : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static TInputHold &OfApplication() {
        auto *hold = qApp->findChild<TInputHold *>(QString(), Qt::FindDirectChildrenOnly);
        return hold ? *hold : *new TInputHold(qApp);
    }

    // Set while a message box is about to open: the window is as good as under it.
    bool Opening = false;
    // From the box's opening until the handler that showed it has returned.
    bool InHandler = false;

    void Wait(QObject *target, std::function<void()> deliver) {
        Waiting.append({target, std::move(deliver)});
    }

    // Once the handler has returned. Input may show a box of its own: what came after it waits
    // again, for that box's handler.
    void DeliverWaiting() {
        InHandler = false;
        while (!InHandler && !Waiting.isEmpty()) {
            const TWaitingInput next = Waiting.takeFirst();
            if (next.For)
                next.Deliver();
        }
    }

protected:
    // The mouse on the owner's window waits whole, press and release, to reach the widget that
    // is under it and enabled when it is delivered: a cell a new game has just emptied takes a
    // click.
    bool eventFilter(QObject *window, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: break;
        default: return false;
        }
        if (!InHandler || Opening || QApplication::activeModalWidget())
            return false;
        // A copy of the event would share its points with the events that come after it.
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        Wait(window, [window, type = mouse->type(), at = mouse->position(),
                      inScene = mouse->scenePosition(), onScreen = mouse->globalPosition(),
                      button = mouse->button(), buttons = mouse->buttons(),
                      modifiers = mouse->modifiers(), device = mouse->pointingDevice()] {
            QMouseEvent again(type, at, inScene, onScreen, button, buttons, modifiers, device);
            QCoreApplication::sendEvent(window, &again);
        });
        return true;
    }

private:
    struct TWaitingInput {
        QPointer<QObject> For;
        std::function<void()> Deliver;
    };
    QList<TWaitingInput> Waiting;
};

// The box stands over the active window, or the program's form when none is active (a
// compositor may activate nothing: weston 10 headless, Qt 6.4, Debian 12), so that it is placed
// over it; wayland_check fails without this.
QWidget *MessageOwner() {
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TForm *>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

QMessageBox *NewMessageBox(QWidget *owner) {
    auto *box = new QMessageBox(owner);
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setIcon(QIcon()); // some styles put a tick on it
    // Selectable text would tell a screen reader of text changes that Qt cannot pass on.
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    return box;
}

// Wide enough that the title bar shows the whole title, in a face up to half as wide again as the
// box's own: decorations such as Qt's centre it over the whole bar and cut it at the buttons, so
// each half holds half of it beside up to 96 pixels of buttons (Qt 6.4's, KWin 5.27's, openbox
// 3.6's, Debian 12: controls_test's messageBox fails without this). The row of buttons runs
// across the whole box.
void FitTitle(QMessageBox &box) {
    QWidget *buttons = box.button(QMessageBox::Ok)->parentWidget();
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 3 / 2 + 2 * 96;
    buttons->setMinimumWidth(std::max(width, buttons->minimumSizeHint().width()));
}

} // namespace

// One box per window, hidden between messages: a screen reader goes on asking about the box it
// last presented after it has closed, and must find it there (Orca 48 with Qt 6.8, Debian 13;
// no check here fails without it, orca_check there by its commit).
void ShowMessage(const QString &text, const QString &spoken) {
    QWidget *owner = MessageOwner();
    std::unique_ptr<QMessageBox> ownerless;
    auto *box =
        owner ? owner->findChild<QMessageBox *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!box) {
        box = NewMessageBox(owner);
        if (!owner)
            ownerless.reset(box);
    }
    box->setWindowTitle(QApplication::applicationDisplayName());
    // A screen reader always says a box's name, and passes over a label that the name holds:
    // named by what it is to say, the box is heard whatever that text's number of words (Orca
    // 48 reads a box's other texts only from three words on, and a Chinese sentence is one).
    box->setAccessibleName(spoken.isEmpty() ? SpokenTitle() : spoken);
    box->setText(text);
    if (auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s))
        label->setAccessibleName(spoken);
    FitTitle(*box);
    TInputHold &hold = TInputHold::OfApplication();
    hold.InHandler = true;
    // Installed again, a filter is not called twice.
    if (owner && owner->windowHandle())
        owner->windowHandle()->installEventFilter(&hold);
    // A screen reader takes a new window's events before words said a moment earlier: it
    // would speak them after the box, or over it. Only its calls are answered meanwhile.
    if (QAccessible::isActive()) {
        hold.Opening = true;
        QEventLoop lead;
        QTimer::singleShot(ScreenReaderLeadMs, &lead, &QEventLoop::quit);
        lead.exec(QEventLoop::ExcludeUserInputEvents);
        hold.Opening = false;
    }
    box->exec();
    // Not every window manager hands the focus back to the window the box stood over.
    if (owner)
        owner->activateWindow();
    // Posted now, it runs from the event loop, which the handler returns to.
    QTimer::singleShot(0, &hold, [&hold] { hold.DeliverWaiting(); });
}

bool BlockedByModalBox(const QWidget *widget) {
    if (TInputHold::OfApplication().Opening)
        return true;
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != widget->window();
}

bool HeldBackByMessageBox(QWidget *widget, std::function<void()> input) {
    if (BlockedByModalBox(widget))
        return true;
    TInputHold &hold = TInputHold::OfApplication();
    if (!hold.InHandler)
        return false;
    hold.Wait(widget, std::move(input));
    return true;
}

#include "message_box.moc"
