// SPDX-License-Identifier: MIT
#include "controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEventLoop>
#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <qdrawutil.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void SetPixelHeight(QWidget &widget, int pixels) {
    QFont font = widget.font();
    font.setPixelSize(pixels);
    widget.setFont(font);
}

// A screen reader's action answers its caller at once: the click, and a message box that it may
// open, come afterwards from the event loop, unless a modal box stands over the control by then.
template <typename Click> void ClickLater(QWidget *control, Click click) {
    QMetaObject::invokeMethod(
        control,
        [control, click] {
            if (!BlockedByModalBox(control))
                click();
        },
        Qt::QueuedConnection);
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
        return Label()->accessibleName() + u": "_s + (caption.isEmpty() ? u"пусто"_s : caption);
    }

    QStringList actionNames() const override {
        return Label()->TakesClicks() && Label()->isEnabled() && !BlockedByModalBox(Label())
                   ? QStringList{pressAction()}
                   : QStringList{};
    }

    void doAction(const QString &action) override {
        if (action == pressAction() && actionNames().contains(action))
            ClickLater(Label(), [label = Label()] { label->Press(); });
    }

private:
    TLabel *Label() const { return static_cast<TLabel *>(widget()); }
};

// An item of a radio group, chosen by a screen reader as by a click, but not while a modal box
// stands over it: Qt's own interface would choose it all the same.
class TRadioItemAccessible : public QAccessibleWidget {
public:
    explicit TRadioItemAccessible(QRadioButton *item)
        : QAccessibleWidget(item, QAccessible::RadioButton) {}

    // Named by its own text, not, as Qt would, by its group's caption.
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
        if (!Item()->isEnabled() || BlockedByModalBox(Item()))
            return {};
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override {
        if (BlockedByModalBox(Item()))
            return;
        if (action != toggleAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        ClickLater(Item(), [item = Item()] { item->click(); });
    }

private:
    QRadioButton *Item() const { return static_cast<QRadioButton *>(widget()); }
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
    if (auto *item = qobject_cast<QRadioButton *>(object);
        item && qobject_cast<TRadioGroup *>(item->parentWidget()))
        return new TRadioItemAccessible(item);
    // A top-level form is a frame to a screen reader, as a main window is.
    if (auto *form = qobject_cast<TForm *>(object); form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

xcb_get_property_cookie_t RequestProperty(xcb_connection_t *connection, xcb_window_t window,
                                          xcb_atom_t property, xcb_atom_t type) {
    return xcb_get_property(connection, 0, window, property, type, 0, 1024);
}

// The 32-bit values of a window's property on the X server; empty if it has none.
std::vector<std::uint32_t> PropertyValues(xcb_connection_t *connection,
                                          xcb_get_property_cookie_t cookie) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<std::uint32_t> WindowProperty(xcb_connection_t *connection, xcb_window_t window,
                                          xcb_atom_t property, xcb_atom_t type) {
    return PropertyValues(connection, RequestProperty(connection, window, property, type));
}

// How long the first show waits for a window manager that says it tells the frame's size.
constexpr int FrameExtentsWaitMs = 100;

// How long a message box leaves a screen reader to take in what was said just before it.
constexpr int ScreenReaderLeadMs = 300;

// Set while a message box is about to open: the window is as good as under it.
bool MessageOpening = false;

} // namespace

bool BlockedByModalBox(const QWidget *widget) {
    if (MessageOpening)
        return true;
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != widget->window();
}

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

void TLabel::Press() {
    if (isEnabled())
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
        auto *button = new QRadioButton(items[index], this);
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
    // Asked now, the window manager answers while the rest of the form is built.
    AskFrameExtents();
}

void TForm::SetFontHeight(int pixels) { SetPixelHeight(*this, pixels); }

void TForm::setVisible(bool visible) {
    if (visible && AwaitingFrameExtents)
        return;
    if (visible && FrameExtentsAtom != XCB_ATOM_NONE && !OuterSizeApplied && !isVisible()) {
        const std::optional<QMargins> frame = FrameExtents();
        if (!frame) {
            // Not answered yet: the answer or, from a window manager that never answers, the
            // timer shows the window.
            AwaitingFrameExtents = true;
            qApp->installNativeEventFilter(this);
            QTimer::singleShot(FrameExtentsWaitMs, this,
                               [this] { ShowAtFrameExtents(std::nullopt); });
            return;
        }
        ApplyFrameExtents(*frame);
    }
    if (!visible && AwaitingFrameExtents) {
        AwaitingFrameExtents = false;
        qApp->removeNativeEventFilter(this);
    }
    QWidget::setVisible(visible);
}

// On X11, asks a running window manager that offers it for the frame's widths on the window,
// which is created for that and stays unmapped. FrameExtentsAtom is set only once it is asked:
// where nobody will answer, the window is shown at once.
void TForm::AskFrameExtents() {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(winId());

    // Every request goes out before the first answer is awaited, so each step is one round trip.
    const char *const names[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                 "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::strlen(names[i]), names[i]);
    const auto treeCookie = xcb_query_tree(connection, window);
    xcb_atom_t atoms[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, treeCookie, nullptr), &std::free);
    const auto [checkAtom, supportedAtom, requestAtom, extentsAtom] = atoms;
    if (!tree || std::find(std::begin(atoms), std::end(atoms), XCB_ATOM_NONE) != std::end(atoms))
        return;
    const xcb_window_t root = tree->root;

    // A window manager that runs names on the root a window that names itself; one that has
    // ended may have left the root's properties behind.
    const auto check = WindowProperty(connection, root, checkAtom, XCB_ATOM_WINDOW);
    if (check.empty())
        return;
    const auto checkCookie = RequestProperty(connection, check[0], checkAtom, XCB_ATOM_WINDOW);
    const auto supportedCookie = RequestProperty(connection, root, supportedAtom, XCB_ATOM_ATOM);
    const auto supported = PropertyValues(connection, supportedCookie);
    if (PropertyValues(connection, checkCookie) != check ||
        std::find(supported.begin(), supported.end(), requestAtom) == supported.end())
        return;

    FrameExtentsAtom = extentsAtom;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = requestAtom;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(connection);
}

// The frame's widths that the window manager has set on the window, in the screen's pixels;
// none while it has not. A window manager that draws no frame sets them all to 0.
std::optional<QMargins> TForm::FrameExtents() const {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const auto extents = WindowProperty(x11->connection(), static_cast<xcb_window_t>(winId()),
                                        FrameExtentsAtom, XCB_ATOM_CARDINAL);
    if (extents.size() != 4)
        return std::nullopt;
    // Left, right, top, bottom.
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

bool TForm::nativeEventFilter(const QByteArray &type, void *message, qintptr *) {
    if (type != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (notify->window == winId() && notify->atom == FrameExtentsAtom)
        ShowAtFrameExtents(FrameExtents());
    return false; // Qt takes note of the frame as well
}

void TForm::ShowAtFrameExtents(const std::optional<QMargins> &frame) {
    if (!AwaitingFrameExtents)
        return;
    AwaitingFrameExtents = false;
    qApp->removeNativeEventFilter(this);
    if (frame)
        ApplyFrameExtents(*frame);
    QWidget::setVisible(true);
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

TApplication::TApplication(int &argc, char **argv) : App(argc, argv) {}

// Only what every program needs: a program's own icon and version come with the program itself,
// taken up as the application object is created.
void TApplication::Initialize() {
    QAccessible::installFactory(AccessibleControl);
    // Group boxes as the classic desktop draws them, with their captions on the frame.
    QApplication::setStyle(new TGroupBoxStyle);
}

void TApplication::SetTitle(const QString &title) {
    QApplication::setApplicationDisplayName(title);
}

int TApplication::Run() {
    MainForm->show();
    return QApplication::exec();
}

// The caption stands where the classic desktop draws it, at 8 pixels from the left, with room
// for the line's gap; the frame's top line runs through its middle.
QRect TGroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                     SubControl part, const QWidget *widget) const {
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty() ||
        (box->subControls & SC_GroupBoxCheckBox))
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QSize text = box->fontMetrics.size(Qt::TextShowMnemonic, box->text);
    const QRect caption(CaptionLeft - CaptionGap, 0, text.width() + 2 * CaptionGap, text.height());
    switch (part) {
    case SC_GroupBoxLabel: return caption;
    case SC_GroupBoxFrame: return box->rect.adjusted(0, caption.center().y(), 0, 0);
    default: return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void TGroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                        QPainter *painter, const QWidget *widget) const {
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || !box || box->text.isEmpty() ||
        (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (box->subControls & SC_GroupBoxFrame) {
        // Etched, as the classic desktop draws it; the styles' own frames keep room above
        // themselves for the caption.
        painter->save();
        painter->setClipRegion(QRegion(box->rect).subtracted(caption));
        qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget),
                       box->palette, true, 1, 0);
        painter->restore();
    }
    if (box->subControls & SC_GroupBoxLabel)
        drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                     box->state & State_Enabled, box->text, QPalette::WindowText);
}

// The box stands over the active window, or the program's form when none is active (a
// compositor may activate nothing), so that it is placed over it.
static QWidget *MessageOwner() {
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TForm *>(window) && window->isVisible())
            return window;
    }
    return nullptr;
}

// One box per window, hidden between messages: a screen reader goes on asking about the box it
// last presented after it has closed, and must find it there.
void ShowMessage(const QString &text) {
    QWidget *owner = MessageOwner();
    std::unique_ptr<QMessageBox> ownerless;
    auto *box =
        owner ? owner->findChild<QMessageBox *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!box) {
        box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                              QString(), QMessageBox::Ok, owner);
        if (!owner)
            ownerless.reset(box);
        box->button(QMessageBox::Ok)->setIcon(QIcon()); // some styles put a tick on it
        // Selectable text would tell a screen reader of text changes that Qt cannot pass on.
        box->setTextInteractionFlags(Qt::NoTextInteraction);
        // Wide enough that the title bar shows the whole title beside its buttons.
        if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
            const int width = box->fontMetrics().horizontalAdvance(box->windowTitle()) * 3 / 2 + 96;
            grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    box->setText(text);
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
