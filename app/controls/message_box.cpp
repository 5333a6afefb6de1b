// SPDX-License-Identifier: MIT
#include "message_box.h"

#include "form.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// How long a message box leaves a screen reader to take in what was said just before it.
constexpr int ScreenReaderLeadMs = 300;

// Set while a message box is about to open: the window is as good as under it.
bool MessageOpening = false;

// The box stands over the active window, or the program's form when none is active (a
// compositor may activate nothing), so that it is placed over it.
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
// each half holds half of it beside up to 96 pixels of buttons. The row of buttons runs across
// the whole box.
void FitTitle(QMessageBox &box) {
    QWidget *buttons = box.button(QMessageBox::Ok)->parentWidget();
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 3 / 2 + 2 * 96;
    buttons->setMinimumWidth(std::max(width, buttons->minimumSizeHint().width()));
}

} // namespace

// One box per window, hidden between messages: a screen reader goes on asking about the box it
// last presented after it has closed, and must find it there.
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
    box->setText(text);
    if (auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s))
        label->setAccessibleName(spoken);
    FitTitle(*box);
    // A screen reader takes a new window's events before words said a moment earlier: it
    // would speak them after the box, or over it. Only its calls are answered meanwhile.
    if (QAccessible::isActive()) {
        MessageOpening = true;
        QEventLoop lead;
        QTimer::singleShot(ScreenReaderLeadMs, &lead, &QEventLoop::quit);
        lead.exec(QEventLoop::ExcludeUserInputEvents);
        MessageOpening = false;
    }
    box->exec();
    // Not every window manager hands the focus back to the window the box stood over.
    if (owner)
        owner->activateWindow();
}

bool BlockedByModalBox(const QWidget *widget) {
    if (MessageOpening)
        return true;
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != widget->window();
}
