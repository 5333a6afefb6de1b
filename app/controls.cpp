#include "controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

namespace {

void SetPixelHeight(QWidget &widget, int pixels) {
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}

// A label that takes clicks is a control to a screen reader: a button named by its own name and
// its caption, which can be pressed while it is enabled. Other labels are read as their text.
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
        const QString caption = Label()->Caption();
        if (!Label()->TakesClicks())
            return caption;
        return Label()->accessibleName() + QStringLiteral(": ") +
               (caption.isEmpty() ? QStringLiteral("пусто") : caption);
    }

    QStringList actionNames() const override {
        return Label()->TakesClicks() && Label()->isEnabled() ? QStringList{pressAction()}
                                                              : QStringList{};
    }

    // The caller has its answer at once: the click, and a message box that it may open, come
    // afterwards from the event loop, if the label is still enabled then.
    void doAction(const QString &action) override {
        if (action == pressAction() && actionNames().contains(action)) {
            TLabel *label = Label();
            QMetaObject::invokeMethod(
                label,
                [label] {
                    if (label->isEnabled())
                        emit label->Click();
                },
                Qt::QueuedConnection);
        }
    }

private:
    TLabel *Label() const { return static_cast<TLabel *>(widget()); }
};

class TAnnouncementAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncementAccessible(TAnnouncement *announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<TAnnouncement *>(widget())->Text()
                                         : QString();
    }
};

// The interfaces that screen readers get for the form's own kinds of control.
QAccessibleInterface *AccessibleControl(const QString &, QObject *object) {
    if (auto *label = qobject_cast<TLabel *>(object))
        return new TLabelAccessible(label);
    if (auto *announcement = qobject_cast<TAnnouncement *>(object))
        return new TAnnouncementAccessible(announcement);
    // A top-level form is a frame to a screen reader, as a main window is.
    if (auto *form = qobject_cast<TForm *>(object); form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

} // namespace

TLabel::TLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void TLabel::SetCaption(const QString &caption) {
    const bool changed = caption != text();
    setText(caption);
    if (AutoSizing)
        adjustSize();
    // Qt tells screen readers of a new text only for labels without a name of their own.
    if (changed && !accessibleName().isEmpty()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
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
    if (click && isEnabled())
        emit Click();
}

void TLabel::paintEvent(QPaintEvent *event) {
    if (isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    // Engraved: a light copy one pixel down and right under the grey text, which stays readable
    // on any background, unlike the style's faint disabled text colour.
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setPen(palette().color(QPalette::Active, QPalette::Light));
    painter.drawText(area.translated(1, 1), static_cast<int>(alignment()), text());
    painter.setPen(palette().color(QPalette::Active, QPalette::Shadow));
    painter.drawText(area, static_cast<int>(alignment()), text());
}

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), Buttons(new QButtonGroup(this)) {
    // The items share the frame's height evenly, each across the frame.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(5, 0, 5, 0);
    column->setSpacing(0);
}

QStringList TRadioGroup::Items() const {
    QStringList items;
    for (const QAbstractButton *button : Buttons->buttons())
        items << button->text();
    return items;
}

void TRadioGroup::SetItems(const QStringList &items) {
    // uic sets ItemIndex in setupUi(), but Items only later, in retranslateUi().
    const int selected = Buttons->buttons().isEmpty() ? IndexBeforeItems : ItemIndex();
    qDeleteAll(Buttons->buttons());
    for (int index = 0; index < items.size(); ++index) {
        auto *button = new QRadioButton(items[index]);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        layout()->addWidget(button);
        Buttons->addButton(button, index);
    }
    SetItemIndex(selected);
}

void TRadioGroup::SetItemIndex(int index) {
    IndexBeforeItems = index;
    if (QAbstractButton *button = Buttons->button(index))
        button->setChecked(true);
}

TForm::TForm(QWidget *parent) : QWidget(parent) {}

void TForm::SetOuterGeometry(const QRect &outer) {
    Outer = outer;
    OuterSizeApplied = false;
    move(outer.topLeft());
    resize(outer.size());
}

void TForm::SetFontHeight(int pixels) { SetPixelHeight(*this, pixels); }

// The window manager tells the frame's margins only once the window is mapped; then the outer
// size can be honoured.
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

TApplication::TApplication(int &argc, char **argv) : App(argc, argv) {}

// Only what every program needs: a program's own icon and version come with the program itself,
// taken up as the application object is created.
void TApplication::Initialize() { QAccessible::installFactory(AccessibleControl); }

void TApplication::SetTitle(const QString &title) {
    QApplication::setApplicationDisplayName(title);
}

int TApplication::Run() {
    MainForm->show();
    return QApplication::exec();
}

void ShowMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // some styles put a tick on it
    // Wide enough that the title bar shows the whole title beside its buttons.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 3 / 2 + 96;
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

QString IntToStr(std::int32_t value) { return QString::number(value); }

TAnnouncement::TAnnouncement(QWidget *parent) : QWidget(parent) {
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TAnnouncement::Announce(const QString &text) {
    hide();
    Said = text;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    show();
}
