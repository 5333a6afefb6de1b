// SPDX-License-Identifier: MIT
// The controls on their own, without the game: what they draw, how they size themselves and which
// keys they answer.
#include "application.h"
#include "cell.h"
#include "desktop/messages.h"
#include "form_classes/classic_style.h"
#include "form_classes/form.h"
#include "form_classes/label.h"
#include "form_classes/message_box.h"
#include "form_classes/radio_group.h"
#include "form_classes/standard.h"
#include "input.h"
#include "screen_reader/accessibility.h"

#include <QAccessible>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

TApplication *Application = nullptr;

const QColor Text(Qt::black);

// What a mark left on the silver: pixels clearly darker and clearly lighter than it.
struct Ink {
    int Dark = 0;
    int Light = 0;
    QRect DarkBox;
    QRect LightBox;
    QColor Darkest = Silver;
};

Ink InkOf(const QImage &image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            if (grey < qGray(ink.Darkest.rgb()))
                ink.Darkest = image.pixelColor(x, y);
            if (grey < Silver.red() - 64) {
                ++ink.Dark;
                ink.DarkBox |= QRect(x, y, 1, 1);
            } else if (grey > Silver.red() + 40) {
                ++ink.Light;
                ink.LightBox |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The buttons of dialogs with icons, as some desktops' styles draw them.
class ButtonIconsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void markIsEngravedWhileDisabled_data() {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("X enabled") << u"X"_s << true << false << Text;
        QTest::newRow("X disabled") << u"X"_s << false << false << Grey;
        QTest::newRow("0 disabled") << u"0"_s << false << false << Grey;
        QTest::newRow("X disabled, high contrast") << u"X"_s << false << true << Text;
    }

    // A disabled mark stays dark on the silver, with a light copy one pixel down and right, in
    // the label's own colours, whatever the application's; as dark as its text where the
    // desktop's scheme asks for high contrast.
    void markIsEngravedWhileDisabled() {
        QFETCH(QString, mark);
        QFETCH(bool, enabled);
        QFETCH(bool, highContrast);
        QFETCH(QColor, fill);
        const QPalette before = QApplication::palette();
        QPalette desktop = before;
        desktop.setColor(QPalette::Window, highContrast ? Qt::black : QColor(50, 50, 50));
        desktop.setColor(QPalette::WindowText, Qt::white);
        desktop.setColor(QPalette::Light, Qt::black);
        desktop.setColor(QPalette::Shadow, Qt::white);
        QApplication::setPalette(desktop);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        TLabel cell;
        MakeCell(cell, Text);
        cell.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cell.SetCaption(mark);
        cell.setEnabled(enabled);

        const QImage image = cell.grab().toImage();
        const int scale = qRound(image.devicePixelRatio());
        QCOMPARE(image.pixelColor(0, 0), Silver);
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), Silver);
        const Ink ink = InkOf(image);
        // At least a stroke's worth of dark pixels: a mark one can see.
        QVERIFY2(ink.Dark > 100 * scale * scale, qPrintable(QString::number(ink.Dark)));
        QCOMPARE(ink.Darkest, fill);
        if (enabled) {
            QCOMPARE(ink.Light, 0);
        } else {
            QVERIFY2(ink.Light > 20 * scale * scale, qPrintable(QString::number(ink.Light)));
            // Antialiased edges may tip either class by a pixel.
            const QPoint shift = ink.LightBox.bottomRight() - ink.DarkBox.bottomRight();
            QVERIFY2(qAbs(shift.x() - scale) <= 1 && qAbs(shift.y() - scale) <= 1,
                     qPrintable(u"%1,%2"_s.arg(shift.x()).arg(shift.y())));
            QVERIFY(ink.LightBox.top() >= ink.DarkBox.top());
            QVERIFY(ink.LightBox.left() >= ink.DarkBox.left());
        }
    }

    // A score label takes the width of its text as the number grows, its top-left corner fixed.
    void cellsOutlinedWhereNearTheWindow_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("silver on black") << QColor(Qt::black) << QColor(Qt::white) << false;
        QTest::newRow("silver on white") << QColor(Qt::white) << QColor(Qt::black) << true;
    }

    // In high contrast a silver cell gets a line round it on a white window, where it stands at
    // 1.8:1, and none on a black one, where it stands at 11.5:1.
    void cellsOutlinedWhereNearTheWindow() {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(bool, outlined);
        const QPalette before = QApplication::palette();
        QPalette desktop = before;
        desktop.setColor(QPalette::Window, window);
        desktop.setColor(QPalette::WindowText, text);
        QApplication::setPalette(desktop);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        TClassicStyle style;
        QWidget board;
        board.resize(80, 80);
        TLabel cell(&board);
        MakeCell(cell, Qt::black);
        cell.move(16, 16);
        cell.setStyle(&style);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));

        const QImage image = board.grab().toImage();
        const int scale = qRound(image.devicePixelRatio());
        const QColor edge = image.pixelColor(15 * scale, 40 * scale);
        QCOMPARE(image.pixelColor(16 * scale, 40 * scale), Silver);
        QCOMPARE(image.pixelColor(8 * scale, 40 * scale), window);
        QCOMPARE(edge != window, outlined);
    }

    void labelGrowsWithItsText() {
        TGroupBox box;
        box.resize(145, 81);
        TLabel label(&box);
        label.move(8, 37);
        int width = 0;
        for (const QString &caption :
             {u"Компьютер: 0"_s, u"Компьютер: 10"_s, u"Компьютер: 100"_s}) {
            label.SetCaption(caption);
            QCOMPARE(label.pos(), QPoint(8, 37));
            QVERIFY(label.width() >= label.fontMetrics().horizontalAdvance(caption));
            QVERIFY(label.height() >= label.fontMetrics().height());
            QVERIFY2(label.width() > width, qPrintable(caption));
            width = label.width();
        }
        label.SetAutoSize(false);
        label.SetCaption(u"Компьютер: 1000"_s);
        QCOMPARE(label.width(), width);
    }

    // The items stand one below the other inside the frame, under its caption, each whole.
    void radioItemsInsideTheFrame() {
        QWidget window;
        TRadioGroup group(&window);
        group.setTitle(u"Первый ход"_s);
        group.resize(145, 81);
        group.SetItemIndex(1); // before the items, as the form sets them
        group.SetItems({u"Человек"_s, u"Компьютер"_s});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(group.ItemIndex(), 1);

        const auto items = group.findChildren<QRadioButton *>();
        QCOMPARE(items.size(), 2);
        QVERIFY(items[1]->isChecked());
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QRect item = items[i]->geometry();
            QVERIFY2(group.contentsRect().contains(item), qPrintable(items[i]->text()));
            QVERIFY(item.width() >= items[i]->sizeHint().width());
            QVERIFY(item.height() >= items[i]->sizeHint().height());
            if (i > 0)
                QVERIFY(item.top() > items[i - 1]->geometry().bottom());
        }
        QTest::mouseClick(items[0], Qt::LeftButton);
        QCOMPARE(group.ItemIndex(), 0);
    }

    void accelerator_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("onRadio"); // else the focus is on the button
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("presses");
        const QString game = u"&Новая игра"_s;
        const Qt::KeyboardModifiers none;
        QTest::newRow("letter alone") << game << false << QChar(u'н') << none << true;
        QTest::newRow("capital") << game << false << QChar(u'Н')
                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("with Alt") << game << false << QChar(u'н')
                                  << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::newRow("alone on the radio") << game << true << QChar(u'н') << none << true;
        QTest::newRow("with Alt on the radio")
            << game << true << QChar(u'н') << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::newRow("another letter") << game << false << QChar(u'о') << none << false;
        QTest::newRow("with Ctrl")
            << game << false << QChar(u'н') << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("after a plain ampersand")
            << u"Tom && &Jerry"_s << false << QChar(u'j') << none << true;
        QTest::newRow("not the ampersand's neighbour")
            << u"&&Save &As"_s << false << QChar(u's') << none << false;
        QTest::newRow("the marked one after it")
            << u"&&Save &As"_s << false << QChar(u'a') << none << true;
        QTest::newRow("only plain ampersands")
            << u"Tom && Jerry"_s << false << QChar(u'j') << none << false;
    }

    // A button's accelerator: its letter with Alt, or alone while the focus is on a button or a
    // radio button of the form.
    void accelerator() {
        QFETCH(QString, caption);
        QFETCH(bool, onRadio);
        QFETCH(QChar, letter);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, presses);
        TForm form;
        auto *button = new TButton(caption, &form);
        button->setGeometry(8, 8, 129, 33);
        auto *radio = new QRadioButton(u"Человек"_s, &form);
        radio->setGeometry(8, 48, 129, 30);
        form.SetOuterGeometry({100, 100, 200, 100});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        (onRadio ? static_cast<QWidget *>(radio) : button)->setFocus();
        QSignalSpy clicked(button, &QAbstractButton::clicked);

        TypeLetter(&form, letter, modifiers);
        QCOMPARE(button->isDown(), presses); // pressed at once, released a moment later
        if (presses)
            QVERIFY(clicked.wait());
        QCOMPARE(clicked.size(), presses ? 1 : 0);
    }

    void messageBox_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("the program's") << u"Крестики-нолики"_s;
        QTest::newRow("the program's, in English") << u"Noughts and Crosses"_s;
        QTest::newRow("a long one") << u"Крестики-нолики, партия"_s;
    }

    // The box is captioned with the program's title, whole: title bars draw it in a bold face up
    // to half as wide again as the box's text, centred over the whole bar, with up to 96 pixels
    // of buttons on either side. Its one button is OK, without the icon that the style would
    // give it. It shows its text, and a screen reader is told the words said for it.
    void messageBox() {
        QFETCH(QString, title);
        Application->SetTitle(title);
        QString caption;
        QString shown;
        QStringList told;
        QStringList buttons;
        int width = 0;
        int room = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            caption = box->windowTitle();
            shown = box->text();
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box);
            for (int child = 0; child < read->childCount(); ++child) {
                const QAccessibleInterface *text = read->child(child);
                if (text->role() == QAccessible::StaticText && !text->state().invisible)
                    told << text->text(QAccessible::Name);
            }
            for (const QAbstractButton *button : box->buttons())
                buttons << button->text() + (button->icon().isNull() ? u""_s : u" with an icon"_s);
            width = box->width();
            // No wider than the screen, which at twice the density is 400 pixels here.
            room = std::min(box->fontMetrics().horizontalAdvance(title) * 3 / 2 + 2 * 96,
                            box->screen()->availableGeometry().width());
            box->accept();
        });
        ShowMessage(u"!!! НИЧЬЯ !!!"_s, u"Ничья."_s);
        QCOMPARE(caption, title);
        QCOMPARE(shown, u"!!! НИЧЬЯ !!!"_s);
        QCOMPARE(told, QStringList{u"Ничья."_s});
        QCOMPARE(buttons, QStringList{u"OK"_s});
        QVERIFY2(width >= room, qPrintable(u"%1 wide for %2"_s.arg(width).arg(room)));
    }

    // What Qt says before the window can be shown is held back, then told in order; what its
    // screen-reader bridge says of the reader stays off the output, held or not, and everything
    // else still reaches it. Once the messages go, the output before them is Qt's again.
    void messagesAreHeldThenFiltered() {
        static QStringList reached;
        reached.clear();
        const QtMessageHandler output = [](QtMsgType, const QMessageLogContext &,
                                           const QString &message) { reached << message; };
        const QtMessageHandler before = qInstallMessageHandler(output);
        const auto restore = qScopeGuard([before] { qInstallMessageHandler(before); });
        const QLoggingCategory bridge("qt.accessibility.atspi");
        {
            TMessages messages([] { return QString(); }, ScreenReaderNotes());
            qWarning("held, first");
            qCWarning(bridge) << "Subscription string not handled:"
                              << "Object:StateChanged:";
            qWarning("held, second");
            QCOMPARE(reached, QStringList());
            messages.Release();
            QCOMPARE(reached, (QStringList{u"held, first"_s, u"held, second"_s}));
            reached.clear();
            qCWarning(bridge) << "Subscription string not handled:"
                              << "Window:Destroy:";
            qWarning() << "QSpiApplication::keyEventError "
                       << "org.freedesktop.DBus.Error.NoReply";
            qCWarning(bridge) << "Could not find accessible on path";
            qWarning("a fault of the program's own");
            QCOMPARE(reached, (QStringList{u"Could not find accessible on path"_s,
                                           u"a fault of the program's own"_s}));
        }
        reached.clear();
        qCWarning(bridge) << "Subscription string not handled:"
                          << "Window:Destroy:";
        QCOMPARE(reached.size(), 1);
    }

    void controlsMakeRoomForTheirTexts_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("scrolled"); // the controls in a scroll area, or on the form
        const QString longer = u"Новая игра, и ещё одна, и ещё"_s;
        QTest::newRow("short") << u"Новая игра"_s << Qt::LeftToRight << true;
        QTest::newRow("long") << longer << Qt::LeftToRight << true;
        QTest::newRow("long, right to left") << longer << Qt::RightToLeft << true;
        QTest::newRow("long, on the form itself") << longer << Qt::LeftToRight << false;
        QTest::newRow("long, on the form itself, right to left")
            << longer << Qt::RightToLeft << false;
    }

    // A button whose text needs more than its designed width grows by just that; the group box
    // right of it moves right by as much, the label below it stays, and the window grows by the
    // same, its outer size too. Right to left, every place is mirrored inside its parent.
    void controlsMakeRoomForTheirTexts() {
        QFETCH(QString, caption);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, scrolled);
        QGuiApplication::setLayoutDirection(direction);
        const auto restore =
            qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        TForm form;
        QWidget *contents = &form;
        if (scrolled) {
            auto *column = new QVBoxLayout(&form);
            column->setContentsMargins(0, 0, 0, 0);
            auto *area = new QScrollArea(&form);
            area->setFrameShape(QFrame::NoFrame);
            area->setWidgetResizable(true);
            column->addWidget(area);
            contents = new QWidget;
            contents->setMinimumSize(200, 100);
            area->setWidget(contents);
        }
        auto *button = new TButton(caption, contents);
        button->setGeometry(8, 8, 100, 30);
        auto *box = new TGroupBox(u"Счет"_s, contents);
        box->setGeometry(116, 8, 84, 50);
        auto *label = new TLabel(contents);
        label->setGeometry(8, 70, 40, 30);
        form.SetOuterGeometry({100, 100, 216, 116});
        emit form.Create();
        label->SetCaption(u"Ничья: 0"_s);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const int margin = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        const int width = std::max(100, button->sizeHint().width() + margin);
        const int growth = width - 100;
        QCOMPARE(caption.size() > 20, growth > 0);
        const auto mirrored = [&](const QRect &place) {
            return direction == Qt::LeftToRight
                       ? place
                       : QRect(contents->width() - place.x() - place.width(), place.y(),
                               place.width(), place.height());
        };
        QCOMPARE(button->geometry(), mirrored(QRect(8, 8, width, 30)));
        QCOMPARE(box->geometry(), mirrored(QRect(116 + growth, 8, 84, 50)));
        QCOMPARE(label->geometry(), mirrored(QRect(QPoint(8, 70), label->sizeHint())));
        if (scrolled)
            QCOMPARE(contents->minimumSize(), QSize(200 + growth, 100));
        QCOMPARE(form.OuterGeometry(), QRect(100, 100, 216 + growth, 116));
        QCOMPARE(form.frameGeometry().size(), QSize(216 + growth, 116));
    }

    // The form created names itself in the reference; Run shows it and returns 0 once it is
    // closed, the form still the application's until the application ends.
    void mainFormRunsUntilClosed() {
        TForm *form = nullptr;
        Application->CreateForm(form);
        QVERIFY(form);
        QVERIFY(!form->isVisible());
        const QPointer<TForm> created(form);
        bool shown = false;
        QTimer::singleShot(0, form, [&] {
            shown = form->isVisible();
            form->close();
        });
        QCOMPARE(Application->Run(), 0);
        QVERIFY(shown);
        QVERIFY(created);
    }
};

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    Application = &application;
    QApplication::setStyle(new ButtonIconsStyle);
    ControlsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "controls_test.moc"
