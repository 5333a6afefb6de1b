// SPDX-License-Identifier: MIT
#include "screen_reader/accessibility.h"

#include "form_classes/application_title.h"
#include "form_classes/cell_cursor.h"
#include "form_classes/form.h"
#include "form_classes/label.h"
#include "form_classes/message_box.h"
#include "form_classes/radio_group.h"
#include "screen_reader/announcement.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLoggingCategory>
#include <QRadioButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A control takes a screen reader's actions as it takes the mouse and the keys: only while it is
// enabled and no modal box stands over it, where Qt 6.4's own interfaces (Debian 12) act under
// the box all the same: window_test's nothingActsUnderTheBox and atspi_check fail without this.
bool TakesActions(const QWidget *control) {
    return control->isEnabled() && !BlockedByModalBox(control);
}

// A screen reader's action answers its caller at once: the click, and a message box that it may
// open, come afterwards from the event loop, unless the control takes no actions by then. Qt 6.4
// with at-spi2-core 2.46 (Debian 12) answers only as the action returns, after the box:
// window_test's screenReaderPressReturnsAtOnce and atspi_check fail without this.
template <typename Click> void ClickLater(QWidget *control, Click click) {
    QMetaObject::invokeMethod(
        control,
        [control, click] {
            if (TakesActions(control))
                click();
        },
        Qt::QueuedConnection);
}

// A label that takes clicks is a control to a screen reader: a button named by its own name and
// its caption, which can be pressed while it takes actions. Other labels are read as their text.
class TLabelAccessible : public QAccessibleWidget {
public:
    explicit TLabelAccessible(TLabel *label) : QAccessibleWidget(label) {}

    // Asked each time: the form binds the click only after creating the label.
    QAccessible::Role role() const override {
        return Label()->TakesClicks() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (!Label()->TakesClicks())
            return Label()->Caption();
        return Label()->SpokenName();
    }

    // The cell under the board's cursor has the focus, enabled or not.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Label()->Framed()) {
            state.focusable = true;
            state.focused = true;
        }
        return state;
    }

    QStringList actionNames() const override {
        return Label()->TakesClicks() && TakesActions(Label()) ? QStringList{pressAction()}
                                                               : QStringList{};
    }

    void doAction(const QString &action) override {
        if (action == pressAction() && actionNames().contains(action))
            ClickLater(Label(), [label = Label()] { label->Press(); });
    }

private:
    TLabel *Label() const { return static_cast<TLabel *>(widget()); }
};

// Where the focus stands on the board's cursor, a screen reader meets the cell under it: the
// cursor is the cell in all it says and does, and no control of its own in the window.
class TCellCursorAccessible : public QAccessibleWidget {
public:
    explicit TCellCursorAccessible(TCellCursor *cursor) : QAccessibleWidget(cursor) {}

    QAccessible::Role role() const override { return Cell()->role(); }
    QString text(QAccessible::Text kind) const override { return Cell()->text(kind); }
    QRect rect() const override { return Cell()->rect(); }
    QAccessible::State state() const override { return Cell()->state(); }
    QStringList actionNames() const override { return Cell()->actionInterface()->actionNames(); }
    void doAction(const QString &action) override { Cell()->actionInterface()->doAction(action); }

private:
    QAccessibleInterface *Cell() const {
        return QAccessible::queryAccessibleInterface(
            static_cast<TCellCursor *>(widget())->Current());
    }
};

// An item of a radio group, chosen by a screen reader as by a click, but only while it takes
// actions: Qt's own interface would choose it under a modal box all the same.
class TRadioItemAccessible : public QAccessibleWidget {
public:
    explicit TRadioItemAccessible(QRadioButton *item)
        : QAccessibleWidget(item, QAccessible::RadioButton) {}

    // Named by its own text, not, as Qt 6.4 would (Debian 12), by its group's caption:
    // window_test's screenReader and orca_check fail without this.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && Item()->accessibleName().isEmpty())
            return Item()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Item()->isChecked();
        return state;
    }

    QStringList actionNames() const override {
        return TakesActions(Item()) ? QStringList{toggleAction()} + QAccessibleWidget::actionNames()
                                    : QStringList{};
    }

    void doAction(const QString &action) override {
        if (!TakesActions(Item()))
            return;
        if (action == toggleAction() || action == pressAction())
            ClickLater(Item(), [item = Item()] { item->click(); });
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton *Item() const { return static_cast<QRadioButton *>(widget()); }
};

class TAnnouncementNotificationAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncementNotificationAccessible(TAnnouncementNotification *notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name
                   ? static_cast<TAnnouncementNotification *>(widget())->Text()
                   : QString();
    }
};

// A top-level form is a frame to a screen reader, as a main window is, named as the program's
// windows are said: Qt 6.4 gives it no window role, and Orca 43 (Debian 12) presents no frame;
// orca_check_de fails without this.
class TFormAccessible : public QAccessibleWidget {
public:
    explicit TFormAccessible(TForm *form) : QAccessibleWidget(form, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty() &&
            widget()->windowTitle() == QApplication::applicationDisplayName())
            return SpokenTitle();
        return QAccessibleWidget::text(kind);
    }
};

// Notes of Qt's screen-reader bridge that tell of the reader, not of the program: Qt 6.8 sends
// no window:destroy events, which Orca 48 asks for (Debian 13; Qt 6.4 says it at debug level);
// and a reader slower than Qt's 100 ms to look at a key, which Qt then delivers all the same, as
// it does on any busy machine (Qt 6.4, Orca 43). They go to the bridge's debug output;
// controls_test's screenReaderNotesStayOffStderr fails without this.
bool ScreenReaderNote(const QLoggingCategory &bridge, const QMessageLogContext &context,
                      const QString &message) {
    return (context.category && qstrcmp(context.category, bridge.categoryName()) == 0 &&
            message.startsWith(u"Subscription string not handled"_s)) ||
           message.startsWith(u"QSpiApplication::keyEventError"_s);
}

} // namespace

QString WithoutAccelerator(const QString &text) {
    QString plain = text;
    // "新游戏(&N)": the bracketed letter goes with its space before it.
    if (const qsizetype open = plain.indexOf(u"(&"_s);
        open >= 0 && open + 3 < plain.size() && plain.at(open + 3) == u')') {
        qsizetype start = open;
        while (start > 0 && plain.at(start - 1).isSpace())
            --start;
        plain.remove(start, open + 4 - start);
    }
    QString name;
    for (qsizetype at = 0; at < plain.size(); ++at) {
        if (plain.at(at) == u'&' && at + 1 < plain.size())
            ++at;
        name += plain.at(at);
    }
    return name;
}

TMessageFilter ScreenReaderNotes() {
    // Made before the filter is installed: making a category takes the logging registry's lock,
    // which a message may be written under.
    const auto bridge = std::make_shared<const QLoggingCategory>("qt.accessibility.atspi");
    return [bridge](QtMsgType &type, const QMessageLogContext &context, const QString &message) {
        if (type != QtWarningMsg || !ScreenReaderNote(*bridge, context, message))
            return true;
        type = QtDebugMsg;
        return bridge->isDebugEnabled();
    };
}

QAccessibleInterface *AccessibleControl(const QString &, QObject *object) {
    if (auto *label = qobject_cast<TLabel *>(object))
        return new TLabelAccessible(label);
    if (auto *cursor = qobject_cast<TCellCursor *>(object))
        return new TCellCursorAccessible(cursor);
    if (auto *announcement = qobject_cast<TAnnouncement *>(object))
        return new QAccessibleWidget(announcement, QAccessible::StatusBar);
    if (auto *notification = qobject_cast<TAnnouncementNotification *>(object))
        return new TAnnouncementNotificationAccessible(notification);
    if (auto *item = qobject_cast<QRadioButton *>(object);
        item && qobject_cast<TRadioGroup *>(item->parentWidget()))
        return new TRadioItemAccessible(item);
    if (auto *form = qobject_cast<TForm *>(object); form && form->isWindow())
        return new TFormAccessible(form);
    return nullptr;
}
