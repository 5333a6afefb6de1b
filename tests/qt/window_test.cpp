// SPDX-License-Identifier: MIT
// The window as a person meets it: every input goes through the window system, as a real
// click or key press would; the driver is in support/window_driver.h.
#include "application.h"
#include "languages/language.h"
#include "play.h"
#include "scenario.h"
#include "window_driver.h"

#include <QAccessible>
#include <QFontInfo>
#include <QHash>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {

QStringList Warnings;
QtMessageHandler PreviousHandler = nullptr;

void RecordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    // The offscreen platform cannot pass a message box's fixed size on; the window system can.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg)
        Warnings << message;
    PreviousHandler(type, context, message);
}

// The texts, the layout and the games the window is checked by.
const Scenario &Expected = Scenario::Get();
const RecordedGame &Won = Expected.Won;
const RecordedGame &Opened = Expected.ComputerOpens;
const int WonTurns = static_cast<int>(Won.Turns.size());
const QString Title = Expected.Title();
// Not the form's caption, so that the boxes show to take the program's title, not the window's.
const QString ProgramTitle = u"Заголовок программы"_s;

// A radio item takes clicks on its circle and its text only, which may end well short of its
// middle: it is clicked on the circle.
void ClickItem(QRadioButton *item) {
    QStyleOptionButton option;
    option.initFrom(item);
    Click(item,
          item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item).center());
}

// What else tries to reach the window while its message box is open.
enum class UnderTheBox { CellPress, CursorPress, NewGamePress, FirstMoveChoice, Accelerator };

// What reaches the window once its message box has closed, before the box's handler has returned.
enum class AfterTheBox {
    CellClick,
    DigitKey,
    CellPress,
    BoardEnter,
    NewGame,
    NewGameThenClick,
    NewGameThenDigit,
    NewGameThenEnter
};

class WindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<MessageBoxes> Boxes;
    std::unique_ptr<Notifications> ScreenReader;

    TLabel *Cell(int k) const { return CellLabels(*Form).at(static_cast<std::size_t>(k - 1)); }

    // The board's one stop of Tab.
    QWidget *BoardStop() const { return Form->findChild<TCellCursor *>(); }

    QString Shown() const {
        QString text;
        for (int k = 1; k <= 9; ++k)
            text += Cell(k)->text().isEmpty() ? u"."_s : Cell(k)->text();
        return text;
    }

    // What Enabled() shows during a game on a board that Shown() gives.
    static QString EnabledOn(const QString &shown) {
        QString cells;
        for (QChar cell : shown)
            cells += cell == u'.' ? u'E' : u'-';
        return cells;
    }

    void Play(const QList<int> &clicks) {
        for (int cell : clicks)
            Click(Cell(cell));
    }

    QString Enabled() const {
        QString cells;
        for (int k = 1; k <= 9; ++k)
            cells += Cell(k)->isEnabled() ? u"E"_s : u"-"_s;
        return cells;
    }

    QStringList Score() const {
        return {Form->Label10->text(), Form->Label11->text(), Form->Label12->text()};
    }

    void ChooseFirst(int item) {
        ClickItem(Form->RadioGroup1->findChildren<QRadioButton *>().at(item));
        QCOMPARE(Form->RadioGroup1->ItemIndex(), item);
    }

    // Every cell label shows its cell; during a game exactly the empty cells can be clicked.
    void CheckCells(bool playing) const {
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(Cell(k)->text(), Mark(Board[k]));
            QCOMPARE(Cell(k)->isEnabled(), playing && Board[k] == Empty);
        }
    }

    // The cell that shows the board's cursor, 0 for none.
    int Framed() const {
        for (int k = 1; k <= 9; ++k)
            if (Cell(k)->Framed())
                return k;
        return 0;
    }

    // The arrow that moves the cursor on to the next cell as the language reads them.
    static Qt::Key Ahead() { return Expected.RightToLeft() ? Qt::Key_Left : Qt::Key_Right; }
    static Qt::Key Back() { return Expected.RightToLeft() ? Qt::Key_Right : Qt::Key_Left; }

    // The board's cursor moved to the cell by the arrows, from wherever it is: back to the
    // first cell against the edges, which stop it, then down and along.
    void CursorTo(int cell) {
        for (int k = 0; k < 3; ++k) {
            Key(Form.get(), Qt::Key_Up);
            Key(Form.get(), Back());
        }
        for (int row = 0; row < (cell - 1) / 3; ++row)
            Key(Form.get(), Qt::Key_Down);
        for (int column = 0; column < (cell - 1) % 3; ++column)
            Key(Form.get(), Ahead());
    }

    bool HeardFocused(QObject *object) const {
        return QAccessible::queryAccessibleInterface(object)->state().focused;
    }

    // A digit key, once the window the box stood over is active again.
    void Digit(int cell) { BoardKey(static_cast<Qt::Key>(Qt::Key_0 + cell)); }

    // A key, once the window the box stood over is active again, with the focus where it was.
    void BoardKey(Qt::Key key) {
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
        Key(Form.get(), key);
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
        PreviousHandler = qInstallMessageHandler(RecordWarnings);
    }

    void init() {
        Warnings.clear();
        Board = {}; // as at the start of the program
        Form = std::make_unique<TForm1>();
        Boxes = std::make_unique<MessageBoxes>(*Form);
        ScreenReader = std::make_unique<Notifications>(*Form);
        Form->show();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    void cleanup() {
        ScreenReader.reset();
        Boxes.reset();
        Form.reset();
        QVERIFY2(Warnings.isEmpty(), qPrintable(Warnings.join(u'\n')));
    }

    void opensWithItsForm() {
        struct Control {
            QWidget *Widget;
            QWidget *Parent;
            QRect Geometry;
            QString Text;
            bool Enabled;
        };
        QWidget *client = Form->ClientContents;
        const QString none;
        const Control controls[] = {
            {Form->Label1, client, Expected.CellRect(1), none, false},
            {Form->Label2, client, Expected.CellRect(2), none, false},
            {Form->Label3, client, Expected.CellRect(3), none, false},
            {Form->Label4, client, Expected.CellRect(4), none, false},
            {Form->Label5, client, Expected.CellRect(5), none, false},
            {Form->Label6, client, Expected.CellRect(6), none, false},
            {Form->Label7, client, Expected.CellRect(7), none, false},
            {Form->Label8, client, Expected.CellRect(8), none, false},
            {Form->Label9, client, Expected.CellRect(9), none, false},
            {Form->Button1, client, Expected.ControlRect(u"new game"_s), Expected.NewGame(), true},
            {Form->RadioGroup1, client, Expected.ControlRect(u"first move"_s), Expected.FirstMove(),
             true},
            {Form->GroupBox1, client, Expected.ControlRect(u"score"_s), Expected.ScoreBox(), true},
            // Score labels take the size of their text, their left edge fixed.
            {Form->Label10,
             Form->GroupBox1,
             {Expected.ScoreLinePosition(0), QSize(-1, -1)},
             ScoreText(0, 0, 0)[0],
             true},
            {Form->Label11,
             Form->GroupBox1,
             {Expected.ScoreLinePosition(1), QSize(-1, -1)},
             ScoreText(0, 0, 0)[1],
             true},
            {Form->Label12,
             Form->GroupBox1,
             {Expected.ScoreLinePosition(2), QSize(-1, -1)},
             ScoreText(0, 0, 0)[2],
             true},
        };
        // In a language the form was not drawn for, controls may have grown or, right to left,
        // be mirrored: room_test holds those to their texts.
        const bool drawn = Expected.FormDrawnForLanguage();
        for (const Control &c : controls) {
            QCOMPARE(c.Widget->parentWidget(), c.Parent);
            if (!drawn) {
                QVERIFY(c.Widget->width() >= c.Geometry.width());
            } else {
                QCOMPARE(c.Widget->pos(), c.Geometry.topLeft());
                if (c.Geometry.width() > 0)
                    QCOMPARE(c.Widget->size(), c.Geometry.size());
                else
                    QCOMPARE(c.Widget->size(), c.Widget->sizeHint());
            }
            QCOMPARE(c.Widget->isEnabled(), c.Enabled);
            QCOMPARE(
                c.Widget->property(c.Widget->inherits("QGroupBox") ? "title" : "text").toString(),
                c.Text);
        }

        QCOMPARE(Form->windowTitle(), Title);
        QVERIFY(Form->windowIcon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(QApplication::applicationVersion(), u"1.0.0.0"_s);
        QCOMPARE(Form->frameGeometry(), QRect(Expected.OuterPosition(), Expected.OuterSize()));
        const Qt::WindowFlags flags = Form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

        for (int k = 1; k <= 9; ++k) {
            const QFontInfo font(Cell(k)->font());
            QCOMPARE(font.family(), u"FreeMono"_s);
            QVERIFY(font.bold());
            QCOMPARE(font.pixelSize(), 47);
            QCOMPARE(Cell(k)->palette().color(QPalette::Disabled, QPalette::Window),
                     QColor(192, 192, 192));
            QCOMPARE(Cell(k)->palette().color(QPalette::Active, QPalette::Window),
                     QColor(192, 192, 192));
            QVERIFY(Cell(k)->autoFillBackground());
            QCOMPARE(Cell(k)->alignment(), Qt::AlignHCenter | Qt::AlignTop);
            QCOMPARE(Cell(k)->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(Cell(k)->focusPolicy(), Qt::NoFocus);
        }
        for (QWidget *control :
             std::initializer_list<QWidget *>{Form->Button1, Form->Label10, Form->RadioGroup1}) {
            const QFontInfo font(control->font());
            QVERIFY(!font.fixedPitch());
            QCOMPARE(font.pixelSize(), 11);
        }
        QCOMPARE(Form->RadioGroup1->Items(), Expected.Items());
        QCOMPARE(Form->RadioGroup1->ItemIndex(), 0);
        QCOMPARE(Form->focusWidget(), Form->Button1);
        QCOMPARE(Form->GroupBox1->focusPolicy(), Qt::NoFocus);
    }

    void playsEveryGame_data() {
        QTest::addColumn<bool>("computerFirst");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("computerWins");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("humanWins");
        for (const WholeGameCounts &c : EveryGame)
            QTest::newRow(c.ComputerFirst ? "computer first" : "human first")
                << c.ComputerFirst << c.Games << c.ComputerWins << c.Draws << c.HumanWins;
    }

    void playsEveryGame() {
        QFETCH(bool, computerFirst);
        QFETCH(int, games);
        QFETCH(int, computerWins);
        QFETCH(int, draws);
        QFETCH(int, humanWins);

        const std::vector<PlayedGame> all = PlayAllGames(computerFirst);
        QCOMPARE(static_cast<int>(all.size()), games);
        ChooseFirst(computerFirst ? 1 : 0);
        int tally[3] = {0, 0, 0}; // human, computer, draws
        for (const PlayedGame &game : all) {
            Click(Form->Button1);
            const QStringList scoreBefore = Score();
            for (int cell : game.Clicks) {
                QVERIFY(Boxes->Shown.isEmpty());
                Click(Cell(cell));
            }
            QCOMPARE(Boxes->Shown.size(), 1);
            const ShownMessage shown = Boxes->Shown.takeFirst();
            QCOMPARE(shown.Title, ProgramTitle);
            QCOMPARE(shown.Icon, QMessageBox::NoIcon);
            QCOMPARE(shown.Buttons, QStringList{Expected.MessageButton()});
            // The box stands over the final board and the old score.
            QCOMPARE(shown.Score, scoreBefore);
            QCOMPARE(shown.Tallies, QList<int>({tally[0], tally[1], tally[2]}));
            QCOMPARE(shown.Cells.join(QString()), Shown().remove(u'.'));

            const QString expected =
                Expected.Message(game.Result == GameResult::HumanWon      ? u"won"_s
                                 : game.Result == GameResult::ComputerWon ? u"lost"_s
                                                                          : u"draw"_s);
            QCOMPARE(shown.Text, expected);
            ++tally[game.Result == GameResult::HumanWon      ? 0
                    : game.Result == GameResult::ComputerWon ? 1
                                                             : 2];
            QCOMPARE(Score(), ScoreText(tally[0], tally[1], tally[2]));
            CheckCells(false);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(tally[0], humanWins);
        QCOMPARE(tally[1], computerWins);
        QCOMPARE(tally[2], draws);
        QCOMPARE(HumanWins, humanWins);
        QCOMPARE(ComputerWins, computerWins);
        QCOMPARE(Draws, draws);
    }

    void wonGame() {
        Click(Form->Button1);
        QCOMPARE(Enabled(), u"EEEEEEEEE"_s);
        for (int turn = 1; turn < WonTurns; ++turn) {
            Click(Cell(Won.Turns[turn - 1].first));
            QCOMPARE(Shown(), Won.Shown(turn));
            QCOMPARE(Enabled(), EnabledOn(Won.Shown(turn)));
            QVERIFY(Boxes->Shown.isEmpty());
        }
        Click(Cell(Won.Clicks().last()));
        QCOMPARE(Boxes->Shown.size(), 1);
        QCOMPARE(Boxes->Shown[0].Text, Expected.Message(u"won"_s));
        QStringList cells;
        for (QChar shown : Won.Shown(WonTurns))
            cells << Expected.Mark(shown);
        QCOMPARE(Boxes->Shown[0].Cells, cells);
        QCOMPARE(Boxes->Shown[0].Score, ScoreText(0, 0, 0));
        QCOMPARE(Shown(), Won.Shown(WonTurns));
        QCOMPARE(Enabled(), u"---------"_s);
        QCOMPARE(Score(), ScoreText(1, 0, 0));
    }

    void newGameAndTheFirstMoveChoice() {
        Click(Form->Button1);
        Click(Cell(Won.Clicks()[0]));
        ChooseFirst(1); // counts only from the next new game
        Click(Cell(Won.Clicks()[1]));
        QCOMPARE(Shown(), Won.Shown(2));

        Click(Form->Button1);
        QCOMPARE(Shown(), Opened.Shown(0));
        QCOMPARE(Enabled(), EnabledOn(Opened.Shown(0)));
        ChooseFirst(0);
        Click(Cell(Opened.Clicks()[0]));
        QCOMPARE(Shown(), Opened.Shown(1));

        Click(Form->Button1);
        QCOMPARE(Shown(), u"........."_s);
        QCOMPARE(Enabled(), u"EEEEEEEEE"_s);
        QCOMPARE(Score(), ScoreText(0, 0, 0));
        QVERIFY(Boxes->Shown.isEmpty());
    }

    void disabledCellsTakeNoClicks() {
        for (int k = 1; k <= 9; ++k)
            Click(Cell(k));
        QCOMPARE(Shown(), u"........."_s);
        QCOMPARE(Board, TBoard{});

        Click(Form->Button1);
        const auto [first, answer] = Won.Turns[0];
        Click(Cell(first));
        Click(Cell(first), {2, 2});
        Click(Cell(answer));
        QCOMPARE(Shown(), Won.Shown(1));

        // Only the left button clicks.
        const int free = static_cast<int>(Won.Shown(1).indexOf(u'.')) + 1;
        const int otherFree = static_cast<int>(Won.Shown(1).indexOf(u'.', free)) + 1;
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
            QTest::mouseClick(Form->windowHandle(), button, {},
                              Cell(free)->mapTo(Form.get(), Cell(free)->rect().center()));
        QCOMPARE(Shown(), Won.Shown(1));
        QCOMPARE(Enabled(), EnabledOn(Won.Shown(1)));

        // A press on one cell and a release on another is no click.
        QWidget *window = Form.get();
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {},
                          Cell(free)->mapTo(window, Cell(free)->rect().center()));
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {},
                            Cell(otherFree)->mapTo(window, Cell(otherFree)->rect().center()));
        QCOMPARE(Shown(), Won.Shown(1));

        Play(Won.Clicks().mid(1));
        QCOMPARE(Boxes->Shown.size(), 1);
        Click(Cell(Won.FreeCell())); // empty, but the game is over
        QCOMPARE(Shown(), Won.Shown(WonTurns));
        QCOMPARE(Boxes->Shown.size(), 1);
        QCOMPARE(Form->focusWidget(), Form->Button1);
    }

    void keyboard() {
        QCOMPARE(Form->focusWidget(), Form->Button1);
        Key(Form.get(), Qt::Key_Return);
        QCOMPARE(Enabled(), u"EEEEEEEEE"_s);

        Click(Cell(Won.Clicks()[0]));
        Key(Form.get(), Qt::Key_Enter);
        QCOMPARE(Shown(), u"........."_s);

        auto *human = Form->RadioGroup1->findChildren<QRadioButton *>().at(0);
        auto *computer = Form->RadioGroup1->findChildren<QRadioButton *>().at(1);
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), human);
        Key(Form.get(), Qt::Key_Down);
        QCOMPARE(Form->RadioGroup1->ItemIndex(), 1);
        QCOMPARE(Form->focusWidget(), computer);
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), BoardStop());
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), Form->Button1);
        Key(Form.get(), Qt::Key_Backtab);
        QCOMPARE(Form->focusWidget(), BoardStop());
        Key(Form.get(), Qt::Key_Backtab);
        QCOMPARE(Form->focusWidget(), computer);

        // The accelerator alone, with the focus in the radio group, then with Alt.
        const QChar letter = Expected.Accelerator();
        TypeLetter(Form.get(), letter.toLower());
        QTRY_COMPARE(Shown(), Opened.Shown(0));
        Click(Cell(Opened.Clicks()[0]));
        QCOMPARE(Form->focusWidget(), computer);
        TypeLetter(Form.get(), letter.toUpper(), Qt::AltModifier);
        QTRY_COMPARE(Shown(), Opened.Shown(0));
        // On the board too.
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), BoardStop());
        Click(Cell(Opened.Clicks()[0]));
        // Another letter starts nothing; which letter is the accelerator differs by language.
        TypeLetter(Form.get(), letter.toUpper() == u'Y' ? u'Q' : u'Y');
        QTest::qWait(150);
        QCOMPARE(Shown(), Opened.Shown(1));
        TypeLetter(Form.get(), letter.toUpper());
        QTRY_COMPARE(Enabled(), EnabledOn(Opened.Shown(0)));
        QCOMPARE(Form->RadioGroup1->ItemIndex(), 1);

        // Either way round, the focus goes to the selected item only.
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), Form->Button1);
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), computer);
        Key(Form.get(), Qt::Key_Up);
        QCOMPARE(Form->RadioGroup1->ItemIndex(), 0);
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), BoardStop());
        Key(Form.get(), Qt::Key_Backtab);
        QCOMPARE(Form->focusWidget(), human);
    }

    // Tab goes round the stops in their order, each heard by its name, and back to the first.
    void tabOrder() {
        const QStringList stops = Expected.TabStops();
        for (qsizetype i = 0; i <= stops.size(); ++i) {
            QCOMPARE(
                QAccessible::queryAccessibleInterface(Form->focusWidget())->text(QAccessible::Name),
                stops[i % stops.size()]);
            Key(Form.get(), Qt::Key_Tab);
        }
    }

    // The digits play the cell of that number, on the main row or the keypad, wherever the focus
    // is; a cell that cannot be clicked cannot be played by its digit either.
    void digitKeys_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("row");
        QTest::newRow("main row") << Qt::KeyboardModifiers{};
        QTest::newRow("keypad") << Qt::KeyboardModifiers{Qt::KeypadModifier};
    }

    void digitKeys() {
        QFETCH(Qt::KeyboardModifiers, row);
        auto digit = [this, row](int k) { Key(Form.get(), Qt::Key(Qt::Key_0 + k), row); };
        const QList<int> clicks = Won.Clicks();
        digit(clicks[0]); // no game yet
        QCOMPARE(Shown(), u"........."_s);
        Click(Form->Button1);
        digit(clicks[0]);
        QCOMPARE(Shown(), Won.Shown(1));
        digit(clicks[0]);
        digit(Won.Turns[0].second);
        QCOMPARE(Shown(), Won.Shown(1));
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), Form->RadioGroup1->findChildren<QRadioButton *>().at(0));
        digit(clicks[1]);
        QCOMPARE(Shown(), Won.Shown(2));
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), BoardStop());
        digit(clicks[2]);
        QCOMPARE(Shown(), Won.Shown(3));
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), Form->Button1);
        for (int turn = 3; turn < WonTurns - 1; ++turn)
            digit(clicks[turn]);
        QVERIFY(Boxes->Shown.isEmpty());
        digit(clicks.last());
        QCOMPARE(Boxes->Shown.size(), 1);
        QCOMPARE(Shown(), Won.Shown(WonTurns));
        QCOMPARE(Score(), ScoreText(1, 0, 0));
        digit(Won.FreeCell()); // empty, but the game is over
        QCOMPARE(Shown(), Won.Shown(WonTurns));
        QCOMPARE(Form->focusWidget(), Form->Button1);
        Key(Form.get(), Qt::Key_0);
        QCOMPARE(Shown(), Won.Shown(WonTurns));
    }

    // A whole game by Tab, the arrows and a key that plays the cell under the cursor, as a click
    // would. The cursor shows on the board only while the board has the focus, and a screen
    // reader hears the cell under it as the focused control.
    void boardByKeys_data() {
        QTest::addColumn<Qt::Key>("play");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers{};
        QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers{Qt::KeypadModifier};
        QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers{};
    }

    void boardByKeys() {
        QFETCH(Qt::Key, play);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        const QList<int> clicks = Won.Clicks();
        QCOMPARE(Framed(), 0);
        Key(Form.get(), Qt::Key_Return); // on the new-game button, which has the focus at start
        QCOMPARE(Enabled(), u"EEEEEEEEE"_s);
        Key(Form.get(), Qt::Key_Tab);
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), BoardStop());
        QCOMPARE(Framed(), Expected.BoardStart());
        QAccessibleInterface *board = QAccessible::queryAccessibleInterface(BoardStop());
        QCOMPARE(board->text(QAccessible::Name), Expected.CellName(Expected.BoardStart()));
        QVERIFY(board->state().focused);
        QVERIFY(HeardFocused(Cell(Expected.BoardStart())));
        for (int turn = 0; turn < WonTurns; ++turn) {
            if (turn > 0) {
                // A cell taken takes no key.
                CursorTo(clicks[turn - 1]);
                Key(Form.get(), play, modifiers);
                QCOMPARE(Shown(), Won.Shown(turn));
            }
            CursorTo(clicks[turn]);
            QCOMPARE(Framed(), clicks[turn]);
            QVERIFY(HeardFocused(Cell(clicks[turn])));
            QCOMPARE(board->text(QAccessible::Name), Expected.CellName(clicks[turn]));
            Key(Form.get(), play, modifiers);
            QCOMPARE(Shown(), Won.Shown(turn + 1));
        }
        QCOMPARE(Boxes->Shown.size(), 1);
        QCOMPARE(Score(), ScoreText(1, 0, 0));
        // Nor a free one once the game is over.
        CursorTo(Won.FreeCell());
        Key(Form.get(), play, modifiers);
        QCOMPARE(Shown(), Won.Shown(WonTurns));
        QCOMPARE(Boxes->Shown.size(), 1);
        // The edges stop the cursor.
        CursorTo(9);
        Key(Form.get(), Qt::Key_Down);
        Key(Form.get(), Ahead());
        QCOMPARE(Framed(), 9);
        // Away from the board, the frame goes; a click on a cell leaves the focus where it is.
        Key(Form.get(), Qt::Key_Tab);
        QCOMPARE(Form->focusWidget(), Form->Button1);
        QCOMPARE(Framed(), 0);
        QVERIFY(!HeardFocused(Cell(9)));
        Key(Form.get(), Qt::Key_Return);
        Click(Cell(clicks[0]));
        QCOMPARE(Shown(), Won.Shown(1));
        QCOMPARE(Form->focusWidget(), Form->Button1);
        QCOMPARE(Framed(), 0);
        // Back on the board, the cursor is where it was left.
        Key(Form.get(), Qt::Key_Backtab);
        QCOMPARE(Form->focusWidget(), BoardStop());
        QCOMPARE(Framed(), 9);
    }

    // The About box tells the program's name, its version and its licence, in the player's
    // language; the window takes no input while it is open.
    void aboutBox() {
        Click(Form->Button1);
        Boxes->WhileOpen = [this] {
            Click(Cell(Won.Clicks()[0]));
            Key(Form.get(), Qt::Key(Qt::Key_0 + Won.Clicks()[0]));
            Press(Cell(Won.Clicks()[0]));
            Press(Form->Button1);
            Key(Form.get(), Qt::Key_Q, Qt::ControlModifier);
            QTest::qWait(200); // long enough for a click that comes from a timer
        };
        Key(Form.get(), Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(Boxes->Shown.size(), 1);
        QCoreApplication::sendPostedEvents();
        const ShownMessage &about = Boxes->Shown.first();
        QCOMPARE(about.Title, ProgramTitle);
        for (const QString &told : {ProgramTitle, QApplication::applicationVersion(),
                                    Expected.Licence(), Expected.LicenceAddress()})
            QVERIFY2(about.Text.contains(told), qPrintable(about.Text + u" lacks "_s + told));
        // Russian is the source's language: elsewhere, no word of it is left.
        static const QRegularExpression cyrillic(u"\\p{Cyrillic}"_s);
        if (!Expected.Title().contains(cyrillic))
            QVERIFY2(!QString(about.Text).remove(ProgramTitle).contains(cyrillic),
                     qPrintable(about.Text));
        QCOMPARE(about.Buttons, QStringList{Expected.MessageButton()});
        QCOMPARE(Shown(), u"........."_s);
        QCOMPARE(Enabled(), u"EEEEEEEEE"_s);
        QVERIFY(Form->isVisible());
        Boxes->WhileOpen = nullptr;
    }

    // Ctrl+Q closes the window, as its close box does.
    void ctrlQ() {
        Key(Form.get(), Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(!Form->isVisible());
    }

    void messageBoxClosesEveryWay_data() {
        QTest::addColumn<CloseBy>("how");
        QTest::newRow("OK") << CloseBy::OkButton;
        QTest::newRow("Enter") << CloseBy::Enter;
        QTest::newRow("Escape") << CloseBy::Escape;
        QTest::newRow("close box") << CloseBy::CloseBox;
    }

    void messageBoxClosesEveryWay() {
        QFETCH(CloseBy, how);
        Boxes->How = how;
        Click(Form->Button1);
        Play(Won.Clicks());
        QCOMPARE(Boxes->Shown.size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Score(), ScoreText(1, 0, 0));
    }

    // The box stops every input to the window, whatever its source; each game counts once.
    void nothingActsUnderTheBox_data() {
        QTest::addColumn<UnderTheBox>("source");
        QTest::newRow("a screen reader presses a free cell") << UnderTheBox::CellPress;
        QTest::newRow("a screen reader presses the cursor on a free cell")
            << UnderTheBox::CursorPress;
        QTest::newRow("a screen reader presses the button") << UnderTheBox::NewGamePress;
        QTest::newRow("a screen reader chooses who opens") << UnderTheBox::FirstMoveChoice;
        QTest::newRow("the accelerator's delayed click") << UnderTheBox::Accelerator;
    }

    void nothingActsUnderTheBox() {
        QFETCH(UnderTheBox, source);
        Click(Form->Button1);
        Play(Won.Clicks().first(WonTurns - 1));
        // The button's click comes a moment after its press, from a timer: wait for it.
        QSignalSpy buttonClicks(Form->Button1, &QAbstractButton::clicked);
        auto delayedClickDone = [&buttonClicks] { QTRY_COMPARE(buttonClicks.count(), 1); };
        switch (source) {
        case UnderTheBox::CellPress:
            Boxes->WhileOpen = [this] { Press(Cell(Won.FreeCell())); };
            break;
        case UnderTheBox::CursorPress:
            Key(Form.get(), Qt::Key_Backtab);
            CursorTo(Won.FreeCell());
            Boxes->WhileOpen = [this] {
                QAccessibleInterface *cursor = QAccessible::queryAccessibleInterface(BoardStop());
                QVERIFY(cursor->actionInterface()->actionNames().isEmpty());
                Press(BoardStop());
                QTest::qWait(50); // a screen reader's press comes from the event loop
            };
            break;
        case UnderTheBox::NewGamePress:
            Boxes->WhileOpen = [this, delayedClickDone] {
                Press(Form->Button1);
                delayedClickDone();
            };
            break;
        case UnderTheBox::FirstMoveChoice:
            Boxes->WhileOpen = [this] {
                auto *item = QAccessible::queryAccessibleInterface(
                    Form->RadioGroup1->findChildren<QRadioButton *>().at(1));
                QVERIFY(item->actionInterface()->actionNames().isEmpty());
                item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                QTest::qWait(200); // long enough for a click that comes from a timer
            };
            break;
        case UnderTheBox::Accelerator:
            Boxes->WhileOpen = delayedClickDone;
            TypeLetter(Form.get(), Expected.Accelerator().toUpper(), Qt::AltModifier);
            break;
        }
        Click(Cell(Won.Clicks().last()));
        QTRY_COMPARE(Boxes->Shown.size(), 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Boxes->Shown.size(), 1);
        QCOMPARE(Shown(), Won.Shown(WonTurns));
        QCOMPARE(Enabled(), u"---------"_s);
        QCOMPARE(Score(), ScoreText(1, 0, 0));
        QCOMPARE(Form->RadioGroup1->ItemIndex(), 0);
        Boxes->WhileOpen = nullptr;
    }

    void inputAfterTheBoxWaits_data() {
        QTest::addColumn<AfterTheBox>("source");
        QTest::newRow("a click on a free cell") << AfterTheBox::CellClick;
        QTest::newRow("the digit of a free cell") << AfterTheBox::DigitKey;
        QTest::newRow("a screen reader presses a free cell") << AfterTheBox::CellPress;
        QTest::newRow("Enter on the cursor on a free cell") << AfterTheBox::BoardEnter;
        QTest::newRow("a new game") << AfterTheBox::NewGame;
        QTest::newRow("a new game, then its first click") << AfterTheBox::NewGameThenClick;
        QTest::newRow("a new game, then its first digit") << AfterTheBox::NewGameThenDigit;
        QTest::newRow("a new game, then Enter on its first cell") << AfterTheBox::NewGameThenEnter;
    }

    // It waits until the finished game has been counted and its cells disabled, then counts as it
    // would then: the finished game takes no more marks, and a new game stays alive.
    void inputAfterTheBoxWaits() {
        QFETCH(AfterTheBox, source);
        Click(Form->Button1);
        Play(Won.Clicks().first(WonTurns - 1));
        const int free = Won.FreeCell();
        if (source == AfterTheBox::BoardEnter || source == AfterTheBox::NewGameThenEnter) {
            Key(Form.get(), Qt::Key_Backtab);
            CursorTo(source == AfterTheBox::BoardEnter ? free : Won.Clicks().first());
        }
        Boxes->AfterClose = [this, source, free] {
            switch (source) {
            case AfterTheBox::CellClick: Click(Cell(free)); break;
            case AfterTheBox::DigitKey: Digit(free); break;
            case AfterTheBox::CellPress: Press(Cell(free)); break;
            case AfterTheBox::BoardEnter: BoardKey(Qt::Key_Return); break;
            case AfterTheBox::NewGame: Click(Form->Button1); break;
            case AfterTheBox::NewGameThenClick:
                Click(Form->Button1);
                Click(Cell(Won.Clicks().first()));
                break;
            case AfterTheBox::NewGameThenDigit:
                Click(Form->Button1);
                Digit(Won.Clicks().first());
                break;
            case AfterTheBox::NewGameThenEnter:
                Click(Form->Button1);
                BoardKey(Qt::Key_Return);
                break;
            }
        };
        Click(Cell(Won.Clicks().last()));
        QTRY_COMPARE(Score(), ScoreText(1, 0, 0));
        QTest::qWait(50); // for a screen reader's press, which comes from the event loop
        QCOMPARE(Boxes->Shown.size(), 1);
        QCOMPARE(HumanWins, 1);
        QCOMPARE(Score(), ScoreText(1, 0, 0));
        switch (source) {
        case AfterTheBox::CellClick:
        case AfterTheBox::DigitKey:
        case AfterTheBox::CellPress:
        case AfterTheBox::BoardEnter:
            QCOMPARE(Shown(), Won.Shown(WonTurns));
            QCOMPARE(Enabled(), u"---------"_s);
            break;
        case AfterTheBox::NewGame:
            QCOMPARE(Shown(), u"........."_s);
            QCOMPARE(Enabled(), u"EEEEEEEEE"_s);
            break;
        case AfterTheBox::NewGameThenClick:
        case AfterTheBox::NewGameThenDigit:
        case AfterTheBox::NewGameThenEnter:
            QCOMPARE(Shown(), Won.Shown(1));
            QCOMPARE(Enabled(), EnabledOn(Won.Shown(1)));
            break;
        }
        Boxes->AfterClose = nullptr;
    }

    // A press answers its caller at once; the turn, and a box that ends it, come afterwards.
    void screenReaderPressReturnsAtOnce() {
        Click(Form->Button1);
        Play(Won.Clicks().first(WonTurns - 1));
        Press(Cell(Won.Clicks().last()));
        QVERIFY(Boxes->Shown.isEmpty());
        QCOMPARE(Shown(), Won.Shown(WonTurns - 1));
        QTRY_COMPARE(Boxes->Shown.size(), 1);
        QStringList cells;
        for (QChar shown : Won.Shown(WonTurns))
            cells << Expected.Mark(shown);
        QCOMPARE(Boxes->Shown[0].Cells, cells);
        QCOMPARE(Score(), ScoreText(1, 0, 0));

        // Two presses before the turn runs play the cell once.
        Click(Form->Button1);
        Press(Cell(Won.Clicks()[0]));
        Press(Cell(Won.Clicks()[0]));
        QTRY_COMPARE(Shown(), Won.Shown(1));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Shown(), Won.Shown(1));
        QCOMPARE(Enabled(), EnabledOn(Won.Shown(1)));
    }

    void screenReader() {
        const QStringList names =
            AccessibleNames(QAccessible::queryAccessibleInterface(Form.get()));
        QVERIFY2(!names.contains(QString()), qPrintable(names.join(u'|')));
        QCOMPARE(QAccessible::queryAccessibleInterface(Form.get())->text(QAccessible::Name), Title);
        for (const QString &name : QStringList{Expected.NewGameHeard(), Expected.FirstMove()} +
                                       Expected.Items() + QStringList{Expected.ScoreBox()} +
                                       ScoreText(0, 0, 0) +
                                       QStringList{Expected.CellName(1), Expected.CellName(9)})
            QVERIFY2(names.contains(name), qPrintable(name));

        auto cell = [](TLabel *label) { return QAccessible::queryAccessibleInterface(label); };
        const auto [first, answer] = Won.Turns[0];
        auto press = [](QAccessibleInterface *object) {
            QVERIFY(object->actionInterface());
            QVERIFY2(object->actionInterface()->actionNames().contains(
                         QAccessibleActionInterface::pressAction()),
                     qPrintable(object->text(QAccessible::Name) + u':' +
                                object->actionInterface()->actionNames().join(u',')));
            object->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        // Qt's own words, from its catalogue, in the game's language.
        QCOMPARE(cell(Cell(first))
                     ->actionInterface()
                     ->localizedActionName(QAccessibleActionInterface::pressAction()),
                 Expected.PressAction());
        QCOMPARE(cell(Cell(first))->role(), QAccessible::Button);
        QVERIFY(cell(Cell(first))->state().disabled);
        QVERIFY(cell(Cell(first))->actionInterface()->actionNames().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(Form->Label10)->role(),
                 QAccessible::StaticText);

        press(QAccessible::queryAccessibleInterface(Form->Button1));
        QTRY_VERIFY(!cell(Cell(first))->state().disabled);
        press(cell(Cell(first)));
        QTRY_COMPARE(cell(Cell(first))->text(QAccessible::Name),
                     Expected.CellName(first, Expected.Mark(u'X')));
        QCOMPARE(cell(Cell(answer))->text(QAccessible::Name),
                 Expected.CellName(answer, Expected.Mark(u'0')));
        QVERIFY(cell(Cell(first))->actionInterface()->actionNames().isEmpty());
        cell(Cell(first))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Shown(), Won.Shown(1));

        for (int k : Won.Clicks().mid(1)) {
            TLabel *label = Cell(k);
            press(cell(label));
            QTRY_VERIFY(!label->isEnabled());
        }
        QTRY_COMPARE(Boxes->Shown.size(), 1);
        // Named by the result, which a reader says whatever its number of words.
        QCOMPARE(Boxes->Shown[0].ReadAloud.value(0), Expected.SaidOfMessage(Won));
        // The box's text is read as the result in words, not its marks and faces.
        QVERIFY(Boxes->Shown[0].ReadAloud.contains(Expected.SaidOfMessage(Won)));
        QVERIFY(!Boxes->Shown[0].ReadAloud.contains(Boxes->Shown[0].Text));
        QVERIFY(Boxes->Shown[0].ReadAloud.contains(Expected.MessageButton()));
        QCOMPARE(QAccessible::queryAccessibleInterface(Form->Label10)->text(QAccessible::Name),
                 ScoreText(1, 0, 0)[0]);

        // Who opens is chosen as with a click, once no box stands over the window.
        auto *computerFirst = QAccessible::queryAccessibleInterface(
            Form->RadioGroup1->findChildren<QRadioButton *>().at(1));
        QCOMPARE(computerFirst->role(), QAccessible::RadioButton);
        QCOMPARE(computerFirst->text(QAccessible::Name), Expected.Items().at(1));
        computerFirst->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QTRY_COMPARE(Form->RadioGroup1->ItemIndex(), 1);
        QVERIFY(computerFirst->state().checked);
    }

    // A person who plays with the keys hears each turn, the result and the new score, and who
    // opens each new game.
    void screenReaderHearsTheGame() {
        struct Step {
            Qt::Key Key;
            QStringList Spoken;
        };
        QList<Step> steps = {{Qt::Key_Return, {Expected.SaidAtNewGame(Won)}}};
        for (const auto &[click, answer] : Won.Turns.first(WonTurns - 1))
            steps.append({Qt::Key(Qt::Key_0 + click), {Expected.SaidAfter(click, answer)}});
        // The box cuts the turn short, so it is said again with the result and the score, once
        // the window is active again.
        const auto [last, lastAnswer] = Won.Turns.last();
        steps.append({Qt::Key(Qt::Key_0 + last),
                      {Expected.SaidAfter(last, lastAnswer), Expected.SaidAtEnd(Won, 1, 0, 0)}});
        for (const auto &step : steps) {
            ScreenReader->Spoken.clear();
            Key(Form.get(), step.Key);
            QTRY_COMPARE(ScreenReader->Spoken, step.Spoken);
        }
        QCOMPARE(Boxes->Shown.size(), 1);
        QCOMPARE(ScreenReader->ActiveWhenSpoken.last(), Form.get());

        ChooseFirst(1);
        ScreenReader->Spoken.clear();
        Click(Form->Button1);
        QCOMPARE(ScreenReader->Spoken, QStringList{Expected.SaidAtNewGame(Opened)});

        // The notification is never seen, and the window is a frame to a screen reader.
        auto *notice = Form->findChild<TAnnouncement *>();
        QVERIFY(notice->isVisible());
        QVERIFY(notice->size().isEmpty());
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        QCOMPARE(QAccessible::queryAccessibleInterface(Form.get())->role(), QAccessible::Window);
    }

    void screenReaderHearsTheEnd_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("won") << Won.Clicks() << Expected.SaidAtEnd(Won, 1, 0, 0);
        QTest::newRow("lost") << Expected.Lost.Clicks()
                              << Expected.SaidAtEnd(Expected.Lost, 0, 1, 0);
        // The last X fills the board: no answer.
        QTest::newRow("drawn") << Expected.Draw.Clicks()
                               << Expected.SaidAtEnd(Expected.Draw, 0, 0, 1);
    }

    void screenReaderHearsTheEnd() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, spoken);
        Click(Form->Button1);
        for (int cell : clicks)
            Click(Cell(cell));
        QCOMPARE(Boxes->Shown.size(), 1);
        QTRY_COMPARE(ScreenReader->Spoken.last(), spoken);
        QCOMPARE(ScreenReader->ActiveWhenSpoken.last(), Form.get());
    }

    // In every language the form keeps its sizes, and each text has room in its control without
    // running into another.
    void textsHaveRoom() {
        const auto apart = [](const QList<QWidget *> &widgets) {
            for (qsizetype i = 0; i < widgets.size(); ++i)
                for (qsizetype j = i + 1; j < widgets.size(); ++j)
                    QVERIFY2(!widgets[i]->geometry().intersects(widgets[j]->geometry()),
                             qPrintable(widgets[i]->objectName() + u" and "_s +
                                        widgets[j]->objectName()));
        };
        apart({Form->Button1, Form->RadioGroup1, Form->GroupBox1, Form->Label1, Form->Label3,
               Form->Label7, Form->Label9});
        QVERIFY(Form->Button1->sizeHint().width() <= Form->Button1->width());
        for (QGroupBox *box :
             std::initializer_list<QGroupBox *>{Form->RadioGroup1, Form->GroupBox1}) {
            // The caption starts 8 pixels in and must end before the frame's right corner.
            QVERIFY2(8 + box->fontMetrics().horizontalAdvance(box->title()) <= box->width() - 8,
                     qPrintable(box->title()));
            QList<QWidget *> inside;
            for (QWidget *item : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(box->contentsRect().contains(item->geometry()),
                         qPrintable(item->objectName()));
                QVERIFY2(item->width() >= item->sizeHint().width(), qPrintable(item->objectName()));
                inside << item;
            }
            QCOMPARE(inside.size(), box == Form->GroupBox1 ? 3 : 2);
            apart(inside);
        }
        QCOMPARE(Form->frameGeometry(), QRect(Expected.OuterPosition(), Expected.OuterSize()));
        QCOMPARE(Form->ClientContents->minimumSize(), Expected.ControlsRoom());
    }

    // At any scale the squares land on device pixels scaled evenly, with nothing cut off.
    void drawnAtScale() {
        const qreal scale = Form->devicePixelRatioF();
        const QImage image = Form->grab().toImage();
        QCOMPARE(image.size(), Form->size() * scale);
        const QColor silver(192, 192, 192);
        for (int k = 1; k <= 9; ++k) {
            const QRect square(Cell(k)->mapTo(Form.get(), QPoint(0, 0)), Cell(k)->size());
            const QRect device(square.topLeft() * scale, square.size() * scale);
            QCOMPARE(device.size(), QSize(49, 49) * scale);
            for (const QPoint inside :
                 {device.topLeft(), device.bottomRight(), device.topRight(), device.bottomLeft()})
                QCOMPARE(image.pixelColor(inside), silver);
            for (const QPoint outside :
                 {device.topLeft() - QPoint(1, 0), device.bottomRight() + QPoint(1, 0)})
                QVERIFY(image.pixelColor(outside) != silver);
        }
        for (QWidget *control :
             std::initializer_list<QWidget *>{Form->Button1, Form->RadioGroup1, Form->GroupBox1,
                                              Form->Label10, Form->Label11, Form->Label12})
            QVERIFY(Form->ClientContents->rect().contains(control->geometry().translated(
                control->parentWidget()->mapTo(Form->ClientContents, QPoint(0, 0)))));
        for (QRadioButton *item : Form->RadioGroup1->findChildren<QRadioButton *>())
            QVERIFY(item->width() >= item->sizeHint().width());
    }

    // The group captions stand on the frame's top line, which is broken behind them: the line
    // runs through the caption's height, beside it but not under it.
    void captionsOnFrameLine() {
        for (QGroupBox *box :
             std::initializer_list<QGroupBox *>{Form->RadioGroup1, Form->GroupBox1}) {
            const QImage image = box->grab().toImage();
            const qreal scale = image.devicePixelRatio();
            const auto at = [&](int x, int y) { return image.pixelColor(QPoint(x, y) * scale); };
            // Right to left, the caption stands at the right end of the line.
            const bool mirrored = box->isRightToLeft();
            const int advance = box->fontMetrics().horizontalAdvance(box->title());
            // Beside the caption, short of the frame's edge.
            const int clear = mirrored ? 20 : box->width() - 20;
            const QColor background = at(box->width() - 4, box->height() / 2);
            int line = -1;
            for (int y = 0; y < box->height() / 2 && line < 0; ++y)
                if (at(clear, y) != background)
                    line = y;
            const int left = mirrored ? box->width() - 8 - advance : 8;
            const int right = left + advance;
            int textTop = -1;
            int textBottom = -1;
            for (int y = 0; y < box->height() / 2; ++y)
                for (int x = left; x < right; ++x)
                    if (at(x, y).lightness() < 100) {
                        textTop = textTop < 0 ? y : textTop;
                        textBottom = y;
                    }
            const QString name = box->objectName();
            QVERIFY2(textTop < line && line < textBottom, qPrintable(name));
            const int before = mirrored ? (right + box->width()) / 2 : left / 2;
            QVERIFY2(at(before, line) == at(clear, line), qPrintable(name));
            QVERIFY2(at(left - 1, line) == background, qPrintable(name));
            QVERIFY2(at(right + 1, line) == background, qPrintable(name));
        }
    }

    void shrunkWindowScrolls() {
        const QRect cell = Form->Label9->geometry();
        const QRect choice = Form->RadioGroup1->geometry();
        Form->resize(200, 150);
        QTRY_VERIFY(Form->ClientArea->horizontalScrollBar()->isVisible());
        QVERIFY(Form->ClientArea->verticalScrollBar()->isVisible());
        // Nothing squeezed; right to left, the controls keep to the right edge as it moves.
        QCOMPARE(Form->Label9->size(), cell.size());
        QCOMPARE(Form->RadioGroup1->size(), choice.size());
        QCOMPARE(Form->Label9->pos() - Form->RadioGroup1->pos(), cell.topLeft() - choice.topLeft());
        if (Expected.FormDrawnForLanguage()) {
            QCOMPARE(Form->Label9->geometry(), Expected.CellRect(9));
            QCOMPARE(Form->RadioGroup1->geometry(), Expected.ControlRect(u"first move"_s));
        }
    }

    // Random people: any mix of clicks, new games, first-move choices and keys.
    void randomPlay() {
        std::mt19937 random(20261222);
        bool playing = false;
        int finished = 0;
        QHash<QString, int> results; // boxes shown, by their text
        const auto radios = Form->RadioGroup1->findChildren<QRadioButton *>();
        for (int action = 0; action < 4000; ++action) {
            const int what = std::uniform_int_distribution<int>(0, 99)(random);
            if (what < 60) {
                Click(Cell(std::uniform_int_distribution<int>(1, 9)(random)));
            } else if (what < 70) {
                Key(Form.get(),
                    Qt::Key(Qt::Key_0 + std::uniform_int_distribution<int>(1, 9)(random)));
            } else if (what < 80) {
                Click(Form->Button1);
                playing = true;
            } else if (what < 88) {
                ClickItem(radios.at(std::uniform_int_distribution<int>(0, 1)(random)));
            } else if (what < 94) {
                Key(Form.get(), Qt::Key_Tab);
            } else if (what < 99) {
                const bool onButton = Form->focusWidget() == Form->Button1;
                Key(Form.get(), Qt::Key_Space);
                if (onButton)
                    playing = true;
            } else {
                // The accelerator clicks the button a moment later, from a timer.
                QSignalSpy newGame(Form->Button1, &QAbstractButton::clicked);
                TypeLetter(Form.get(), Expected.Accelerator().toUpper(), Qt::AltModifier);
                QTRY_COMPARE(newGame.count(), 1);
                playing = true;
            }
            if (!Boxes->Shown.isEmpty()) {
                finished += static_cast<int>(Boxes->Shown.size());
                for (const ShownMessage &shown : Boxes->Shown)
                    ++results[shown.Text];
                Boxes->Shown.clear();
                playing = false;
                // Active again without a window manager, so the digits reach it.
                QVERIFY(QTest::qWaitForWindowActive(Form.get()));
            }
            CheckCells(playing);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(u"after action %1 (%2)"_s.arg(action).arg(what)));
            QCOMPARE(HumanWins + ComputerWins + Draws, finished);
            // The score counts the boxes the person has seen, one for each game.
            QCOMPARE(Score(), ScoreText(results[Expected.Message(u"won"_s)],
                                        results[Expected.Message(u"lost"_s)],
                                        results[Expected.Message(u"draw"_s)]));
        }
        QVERIFY(finished > 100);
    }
};

} // namespace

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    application.Initialize();
    InstallLanguage(u"krestiki-noliki"_s, u"ru"_s, u"en"_s);
    application.SetTitle(ProgramTitle);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
