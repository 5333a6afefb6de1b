// SPDX-License-Identifier: MIT
// Every text of the window whole, in the language the locale gives or in the catalogue that
// KN_CATALOGUE names (the tests' pseudo-translations, longer than English): each fits its
// control's room, no two controls overlap, all stand inside the window's margins, and the window
// grew only as much as they need; with KN_WINDOW_GROWS set, it must have grown. Right to left,
// the form is mirrored as a whole.
#include "application.h"
#include "form_classes/message_box.h"
#include "languages/language.h"
#include "scenario.h"
#include "window_driver.h"

#include <QMessageBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const Scenario &Expected = Scenario::Get();
// A catalogue other than the locale's: a pseudo-translation.
const QString Catalogue = qEnvironmentVariable("KN_CATALOGUE");
const bool WindowGrows = qEnvironmentVariableIsSet("KN_WINDOW_GROWS");
// The languages whose texts the form was drawn for: its designed places hold exactly.
const bool DesignedFor = Catalogue.isEmpty() && Expected.FormDrawnForLanguage();
// How much more room than its text a grown control may take: the style's own rounding.
constexpr int Slack = 4;
// The games each score line counts up to: two digits.
constexpr int GamesOfEach = 10;

QSize TextSize(const QWidget *control, const QString &text) {
    return QFontMetrics(control->font()).size(Qt::TextShowMnemonic, text);
}

QRect ButtonContents(const QPushButton *button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

QRect RadioPart(const QRadioButton *item, QStyle::SubElement part) {
    QStyleOptionButton option;
    option.initFrom(item);
    option.text = item->text();
    return item->style()->subElementRect(part, &option, item);
}

QString Named(const QWidget *a, const QWidget *b = nullptr) {
    return a->objectName() + (b ? u" and "_s + b->objectName() : QString()) + u": "_s +
           (a->property("text").isValid() ? a->property("text").toString()
                                          : a->property("title").toString());
}

QList<QWidget *> Children(const QWidget *parent) {
    return parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

// The leftmost and topmost place of the layout's controls: the form's margins there.
QPoint LayoutCorner() {
    QRect all = Expected.CellRect(1);
    for (const QString &control : {u"new game"_s, u"first move"_s, u"score"_s})
        all |= Expected.ControlRect(control);
    return all.topLeft();
}

struct MessagePlaces {
    int TextParentWidth = 0;
    QRect Text;
    int ButtonParentWidth = 0;
    QRect Button;
};

// Where a message box shows its text and its button, each inside its parent.
MessagePlaces ShownMessagePlaces() {
    MessagePlaces places;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        const auto *text = box->findChild<QLabel *>(u"qt_msgbox_label"_s);
        const QAbstractButton *button = box->buttons().at(0);
        places = {text->parentWidget()->width(), text->geometry(), button->parentWidget()->width(),
                  button->geometry()};
        box->accept();
    });
    ShowMessage(Expected.Message(u"won"_s), Expected.SaidOfMessage(Expected.Won));
    return places;
}

class RoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<MessageBoxes> Boxes;

    void Open(Qt::LayoutDirection direction) {
        QGuiApplication::setLayoutDirection(direction);
        Board = {};
        Form = std::make_unique<TForm1>();
        Boxes = std::make_unique<MessageBoxes>(*Form);
        // A box as wide as its long title may stand partly off the tests' small screen, out of
        // the mouse's reach.
        Boxes->How = CloseBy::Enter;
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void PlayToTwoDigits() {
        for (const RecordedGame *game : {&Expected.Won, &Expected.Lost, &Expected.Draw}) {
            for (int played = 0; played < GamesOfEach; ++played) {
                Click(Form->Button1);
                for (int cell : game->Clicks())
                    Click(CellLabels(*Form).at(static_cast<std::size_t>(cell - 1)));
            }
        }
        QCOMPARE(Boxes->Shown.size(), 3 * GamesOfEach);
        QCOMPARE(QList<int>({HumanWins, ComputerWins, Draws}),
                 QList<int>({GamesOfEach, GamesOfEach, GamesOfEach}));
    }

    // Each text fits the room its control gives it, and a control that grew is no larger than
    // its text needs.
    void CheckTextsWhole() const {
        const QSize newGame = TextSize(Form->Button1, Form->Button1->text());
        const QRect contents = ButtonContents(Form->Button1);
        QVERIFY2(contents.width() >= newGame.width() && contents.height() >= newGame.height(),
                 qPrintable(Named(Form->Button1)));
        // A grown button keeps the style's margin either side of its text, and as much again.
        const int margin = Form->Button1->style()->pixelMetric(QStyle::PM_ButtonMargin);
        if (Form->Button1->width() > Expected.ControlRect(u"new game"_s).width())
            QVERIFY2(contents.width() <= newGame.width() + 4 * margin + Slack,
                     qPrintable(Named(Form->Button1)));

        for (QGroupBox *box :
             std::initializer_list<QGroupBox *>{Form->RadioGroup1, Form->GroupBox1}) {
            // The caption starts 8 pixels in from one end of the frame's line, and ends 8
            // pixels before the other.
            const QSize caption = TextSize(box, box->title());
            QVERIFY2(8 + caption.width() + 8 <= box->width(), qPrintable(Named(box)));
            int need = 8 + caption.width() + 8;
            for (QWidget *inside : Children(box)) {
                QVERIFY2(inside->y() >= caption.height(), qPrintable(Named(box, inside)));
                QVERIFY2(box->contentsRect().contains(inside->geometry()),
                         qPrintable(Named(box, inside)));
                const int left = std::min(inside->x(), box->width() - inside->geometry().right());
                QSize text;
                int textLeft = 0;
                if (auto *item = qobject_cast<QRadioButton *>(inside)) {
                    text = TextSize(item, item->text());
                    const QRect room = RadioPart(item, QStyle::SE_RadioButtonContents);
                    QVERIFY2(room.width() >= text.width() && item->height() >= text.height(),
                             qPrintable(Named(item)));
                    textLeft = RadioPart(item, QStyle::SE_RadioButtonIndicator).width();
                } else {
                    auto *line = qobject_cast<QLabel *>(inside);
                    text = QFontMetrics(line->font()).size(0, line->text());
                    QVERIFY2(line->contentsRect().width() >= text.width() &&
                                 line->contentsRect().height() >= text.height(),
                             qPrintable(Named(line)));
                }
                need = std::max(need, 2 * left + textLeft + text.width());
            }
            const QRect designed =
                Expected.ControlRect(box == Form->GroupBox1 ? u"score"_s : u"first move"_s);
            if (box->width() > designed.width())
                QVERIFY2(box->width() <= need + 2 * Slack + 12,
                         qPrintable(Named(box) + u" %1 for %2"_s.arg(box->width()).arg(need)));
        }
    }

    // No two controls overlap, and all stand inside the window with the form's margins: the
    // window is larger than the controls' room by just the designed margins.
    void CheckNothingOverlaps() const {
        const auto apart = [](const QList<QWidget *> &controls) {
            for (qsizetype i = 0; i < controls.size(); ++i)
                for (qsizetype j = i + 1; j < controls.size(); ++j)
                    QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                             qPrintable(Named(controls[i], controls[j])));
        };
        QWidget *client = Form->ClientContents;
        apart(Children(client));
        apart(Children(Form->RadioGroup1));
        apart(Children(Form->GroupBox1));
        QRect taken;
        for (QWidget *control : Children(client))
            taken |= control->geometry();
        const QPoint corner = LayoutCorner();
        const QSize room = client->minimumSize();
        const QRect inside = client->layoutDirection() == Qt::LeftToRight
                                 ? QRect(corner, room - QSize(corner.x(), corner.y()))
                                 : QRect(QPoint(client->width() - room.width(), corner.y()),
                                         room - QSize(corner.x(), corner.y()));
        QVERIFY2(inside.contains(taken), qPrintable(u"%1,%2 %3x%4"_s.arg(taken.x())
                                                        .arg(taken.y())
                                                        .arg(taken.width())
                                                        .arg(taken.height())));
        QCOMPARE(taken.size(), inside.size());
        QCOMPARE(Form->frameGeometry().size() - room,
                 Expected.OuterSize() - Expected.ControlsRoom());
        QCOMPARE(client->size(), Form->size());
    }

    // The first and last columns of a group box's caption that hold ink.
    static std::pair<int, int> CaptionInk(QGroupBox *box) {
        const QImage image = box->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        const int captionHeight = TextSize(box, box->title()).height();
        int inkLeft = box->width();
        int inkRight = 0;
        for (int y = 0; y < captionHeight * scale; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() < 100) {
                    inkLeft = std::min(inkLeft, qFloor(x / scale));
                    inkRight = std::max(inkRight, qFloor(x / scale));
                }
        return {inkLeft, inkRight};
    }

private slots:
    void initTestCase() {
        // Without its faces a language is drawn in whatever stands in, or as boxes: measured
        // there, the window is not the one its players see.
        if (const QString missing = Expected.MissingFaces(); !missing.isEmpty()) {
            if (qEnvironmentVariableIsSet("KN_FACE_REQUIRED"))
                QFAIL(qPrintable(missing));
            QSKIP(qPrintable(missing));
        }
    }

    void cleanup() {
        Boxes.reset();
        Form.reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void everyTextWhole_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    // At the start and at two-digit scores, the score lines growing their room as they go.
    void everyTextWhole() {
        QFETCH(Qt::LayoutDirection, direction);
        Open(direction);
        CheckTextsWhole();
        CheckNothingOverlaps();
        if (WindowGrows)
            QVERIFY(Form->frameGeometry().width() > Expected.OuterSize().width());
        PlayToTwoDigits();
        CheckTextsWhole();
        CheckNothingOverlaps();
    }

    // Right to left, each control's place is the mirror of its place left to right, inside its
    // parent; the cells' numbers, the keys and the tab order go with the cells and controls.
    void mirroredRightToLeft() {
        Open(Qt::LeftToRight);
        QHash<QString, QRect> leftToRight;
        for (QWidget *control : Form->ClientContents->findChildren<QWidget *>())
            leftToRight.insert(control->objectName(), control->geometry());
        QHash<QString, std::pair<int, int>> captionsLeftToRight;
        for (QGroupBox *box :
             std::initializer_list<QGroupBox *>{Form->RadioGroup1, Form->GroupBox1})
            captionsLeftToRight.insert(box->objectName(), CaptionInk(box));
        const MessagePlaces boxLeftToRight = ShownMessagePlaces();
        const int width = Form->ClientContents->width();
        cleanup();

        Open(Qt::RightToLeft);
        QCOMPARE(Form->ClientContents->width(), width);
        for (QWidget *control : Form->ClientContents->findChildren<QWidget *>()) {
            if (!leftToRight.contains(control->objectName()) || control->objectName().isEmpty())
                continue;
            const QRect before = leftToRight[control->objectName()];
            const int parent = control->parentWidget()->width();
            QCOMPARE(control->geometry(), QRect(parent - before.x() - before.width(), before.y(),
                                                before.width(), before.height()));
        }
        if (DesignedFor) {
            const struct {
                QWidget *Control;
                QRect LeftToRight;
            } designed[] = {
                {Form->Label1, Expected.CellRect(1)},
                {Form->Label9, Expected.CellRect(9)},
                {Form->Button1, Expected.ControlRect(u"new game"_s)},
                {Form->RadioGroup1, Expected.ControlRect(u"first move"_s)},
                {Form->GroupBox1, Expected.ControlRect(u"score"_s)},
            };
            for (const auto &[control, r] : designed)
                QCOMPARE(control->geometry(),
                         QRect(width - r.x() - r.width(), r.y(), r.width(), r.height()));
            QCOMPARE(Form->frameGeometry().size(), Expected.OuterSize());
        }

        // Cell 1 at the top right, and its digit plays it.
        QCOMPARE(Form->Label1->y(), Form->Label3->y());
        QVERIFY(Form->Label1->x() > Form->Label3->x());
        QVERIFY(Form->Label7->x() > Form->Label9->x());
        QCOMPARE(Form->focusWidget(), Form->Button1);
        Key(Form.get(), Qt::Key_Return);
        Key(Form.get(), Qt::Key_1);
        QCOMPARE(Form->Label1->text(), Expected.Mark(u'X'));
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), Form->RadioGroup1->findChildren<QRadioButton *>().at(0));

        // The radio items' circles right of their texts, the score lines right in their box.
        for (QRadioButton *item : Form->RadioGroup1->findChildren<QRadioButton *>())
            QVERIFY2(RadioPart(item, QStyle::SE_RadioButtonIndicator).left() >=
                         RadioPart(item, QStyle::SE_RadioButtonContents).right(),
                     qPrintable(Named(item)));
        for (QLabel *line : {Form->Label10, Form->Label11, Form->Label12})
            QCOMPARE(line->geometry().right() + 1, Form->GroupBox1->width() - 8);

        // The captions stand at the right of their frames' lines: each one's ink where it was
        // left to right, moved from 8 pixels off the left edge to 8 off the right.
        for (QGroupBox *box :
             std::initializer_list<QGroupBox *>{Form->RadioGroup1, Form->GroupBox1}) {
            const auto [inkLeft, inkRight] = CaptionInk(box);
            const int moved = box->width() - 16 - TextSize(box, box->title()).width();
            const auto [wasLeft, wasRight] = captionsLeftToRight[box->objectName()];
            QVERIFY2(std::abs(inkLeft - wasLeft - moved) <= 2 &&
                         std::abs(inkRight - wasRight - moved) <= 2,
                     qPrintable(Named(box) + u" ink %1 to %2, left to right %3 to %4"_s.arg(inkLeft)
                                                 .arg(inkRight)
                                                 .arg(wasLeft)
                                                 .arg(wasRight)));
        }

        // The message box, mirrored too.
        const MessagePlaces box = ShownMessagePlaces();
        const auto mirrored = [](const QRect &place, int width) {
            return QRect(width - place.x() - place.width(), place.y(), place.width(),
                         place.height());
        };
        QCOMPARE(box.TextParentWidth, boxLeftToRight.TextParentWidth);
        QCOMPARE(box.Text, mirrored(boxLeftToRight.Text, box.TextParentWidth));
        QCOMPARE(box.ButtonParentWidth, boxLeftToRight.ButtonParentWidth);
        QCOMPARE(box.Button, mirrored(boxLeftToRight.Button, box.ButtonParentWidth));
    }
};

} // namespace

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    application.Initialize();
    if (Catalogue.isEmpty()) {
        InstallLanguage(u"krestiki-noliki"_s, u"ru"_s, u"en"_s);
    } else {
        auto *catalogue = new QTranslator(QCoreApplication::instance());
        if (!catalogue->load(Catalogue)) {
            std::fprintf(stderr, "room_test: the catalogue %s cannot be loaded\n",
                         qPrintable(Catalogue));
            return 1;
        }
        QCoreApplication::installTranslator(catalogue);
    }
    application.SetTitle(QCoreApplication::translate("Project1", "Крестики-нолики"));
    RoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "room_test.moc"
