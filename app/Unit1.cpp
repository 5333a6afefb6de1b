// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "desktop/help_viewer.h"
#include "form_classes/application_title.h"
#include "form_classes/cell_cursor.h"
#include "form_classes/int_to_str.h"
#include "form_classes/message_box.h"
#include "screen_reader/accessibility.h"

#include <QApplication>
#include <QShortcut>
#include <QWindow>

using namespace Qt::StringLiterals;

TForm1 *Form1 = nullptr;

namespace {

const QString LicenceAddress = u"https://opensource.org/license/mit"_s;

} // namespace

TForm1::TForm1(QWidget *parent) : TForm(parent) {
    setupUi(this);
    Button1->setAccessibleName(WithoutAccelerator(Button1->text()));
    // The digits 1 to 9, on the main row or the keypad, play the cell of that number as a click
    // on its label would, wherever the focus is in the window.
    for (int cell = 1; cell <= 9; ++cell) {
        auto *key = new QShortcut(QKeySequence(Qt::Key_0 + cell), this);
        connect(key, &QShortcut::activated, CellLabel(cell), &TLabel::Press);
        // To a screen reader, a cell is its number and a word for its mark: a reader would
        // say "X" as a letter and "0" as a number.
        //: a cell to a screen reader, one phrase: %1 its name ("Клетка 1"), %2 what it holds
        //: ("пусто", "крестик", "нолик")
        CellLabel(cell)->SetNamePattern(tr("%1, %2"));
        //: what a screen reader says of an empty cell, as %2 of "%1, %2"
        CellLabel(cell)->SetCaptionName(QString(), tr("пусто"));
        //: what a screen reader says of a cell that holds the person's "X", as %2 of "%1, %2"
        CellLabel(cell)->SetCaptionName(u"X"_s, tr("крестик"));
        //: what a screen reader says of a cell that holds the computer's "0", as %2 of "%1, %2"
        CellLabel(cell)->SetCaptionName(u"0"_s, tr("нолик"));
    }
    // The keys every desktop program answers: F1 for the manual, Ctrl+Q to close the window as
    // its close button does; and Ctrl+Shift+F1, which no desktop gives a meaning of its own, for
    // what the game is (Shift+F1 is What's This, Ctrl+F1 a tooltip under GNOME and the first
    // desktop under KDE, Alt+F1 the desktops' launcher).
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &TForm1::HelpClick);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), this),
            &QShortcut::activated, this, &TForm1::AboutClick);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
            &TForm1::QuitClick);
    Announcement = new TAnnouncement(this);
    // A screen reader drops what it is saying when a window is activated, so news for the
    // moment the message box has gone waits until this window is active again.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window == windowHandle() && !PendingNews.isEmpty()) {
            Announcement->Announce(PendingNews);
            PendingNews.clear();
        }
    });
    emit Create();
    // The window's, not one of the form's controls, as the news is.
    CellCursor = new TCellCursor(
        {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9}, 3, this);
    setTabOrder(RadioGroup1, CellCursor);
}

TLabel *TForm1::CellLabel(int cell) const {
    const std::array<TLabel *, 9> labels = {Label1, Label2, Label3, Label4, Label5,
                                            Label6, Label7, Label8, Label9};
    return labels.at(static_cast<std::size_t>(cell - 1));
}

void TForm1::FormCreate() {
    HumanWins = 0;
    ComputerWins = 0;
    Draws = 0;
    ShowHumanWins();
    ShowComputerWins();
    ShowDraws();
}

// Every handler starts by asking whether the message box holds its input back: the mouse and the
// keys are held back by the box itself, but an accelerator's delayed click is not, nor what comes
// after the box has closed, before its handler has returned. A cell's input is held back as it is
// pressed.
void TForm1::Button1Click() {
    if (HeldBackByMessageBox(this, [this] { Button1Click(); }))
        return;
    for (int cell = 1; cell <= 9; ++cell)
        Board[cell] = Empty;
    for (int cell = 1; cell <= 9; ++cell)
        CellLabel(cell)->setEnabled(true);
    for (int cell = 1; cell <= 9; ++cell)
        CellLabel(cell)->SetCaption(QString());
    PendingNews.clear();
    // The choice of who opens counts only here, at the start of a game.
    if (RadioGroup1->ItemIndex() == 1)
        ComputerReply(tr("Новая игра, первый ход компьютера."));
    else
        Announcement->Announce(tr("Новая игра, первый ход ваш."));
}

void TForm1::HelpClick() {
    if (!HeldBackByMessageBox(this, [this] { HelpClick(); }))
        ShowManual();
}

void TForm1::AboutClick() {
    if (HeldBackByMessageBox(this, [this] { AboutClick(); }))
        return;
    const QString version = QCoreApplication::applicationVersion();
    //: the About box: %1 the game's name, %2 its version, %3 the address of the licence's text
    ShowMessage(tr("%1\nВерсия %2\n\nЛицензия MIT\n%3")
                    .arg(QApplication::applicationDisplayName(), version, LicenceAddress),
                //: the About box to a screen reader, as one sentence: %1 the game's name as a
                //: reader says it, %2 its version, %3 the address of the licence's text
                tr("%1, версия %2, лицензия MIT, %3").arg(SpokenTitle(), version, LicenceAddress));
}

void TForm1::QuitClick() {
    if (!HeldBackByMessageBox(this, [this] { QuitClick(); }))
        close();
}

void TForm1::Label1Click() { HumanMove(1); }
void TForm1::Label2Click() { HumanMove(2); }
void TForm1::Label3Click() { HumanMove(3); }
void TForm1::Label4Click() { HumanMove(4); }
void TForm1::Label5Click() { HumanMove(5); }
void TForm1::Label6Click() { HumanMove(6); }
void TForm1::Label7Click() { HumanMove(7); }
void TForm1::Label8Click() { HumanMove(8); }
void TForm1::Label9Click() { HumanMove(9); }

// Only an enabled label can be clicked, and a label is enabled only while its cell is empty
// during a game.
void TForm1::HumanMove(int cell) {
    Board[cell] = Human;
    CellLabel(cell)->SetCaption(u"X"_s);
    CellLabel(cell)->setEnabled(false);
    //: the person's move, for a screen reader; %1 is the cell's number
    ComputerReply(tr("Вы заняли клетку %1.").arg(cell));
}

// The computer answers even a click that completed the person's line; the result is asked
// for only afterwards. A screen reader hears the news of the turn and the computer's cell.
void TForm1::ComputerReply(QString news) {
    const int cell = ComputerCell(Board);
    ComputerMove();
    ShowComputerMarks();
    if (cell != 0) {
        //: the computer's move, said after the person's
        news = Then(news, tr("Компьютер занял клетку %1.").arg(cell));
    }
    Announcement->Announce(news);
    switch (CheckGameEnd()) {
    case GameResult::HumanWon: DeclareWinner(Human); break;
    case GameResult::ComputerWon: DeclareWinner(Computer); break;
    case GameResult::Draw: DeclareDraw(); break;
    case GameResult::NotOver: break;
    }
}

void TForm1::ShowComputerMarks() {
    for (int cell = 1; cell <= 9; ++cell) {
        if (Board[cell] == Computer) {
            CellLabel(cell)->SetCaption(u"0"_s);
            CellLabel(cell)->setEnabled(false);
        }
    }
}

// The score changes only once the person has closed the message. A screen reader is told the
// result in words, as the box's name as in the news: it would read out the box's marks and
// faces.
void TForm1::DeclareWinner(Cell winner) {
    //: the result, for a screen reader, also the message box's name
    const QString result =
        winner == Human ? tr("Вы выиграли партию.") : tr("Компьютер выиграл партию.");
    if (winner == Human) {
        ShowMessage(tr("!!! Ты выиграл :( !!!"), result);
        ++HumanWins;
    } else {
        ShowMessage(tr("!!! КОМП выиграл :) !!!"), result);
        ++ComputerWins;
    }
    for (int cell = 1; cell <= 9; ++cell)
        CellLabel(cell)->setEnabled(false);
    ShowHumanWins();
    ShowComputerWins();
    AnnounceOnceActive(Then(result, ScoreNews()));
}

void TForm1::DeclareDraw() {
    //: the result, for a screen reader, also the message box's name
    const QString result = tr("Партия сыграна вничью.");
    ShowMessage(tr("!!! НИЧЬЯ !!!"), result);
    ++Draws;
    ShowDraws();
    AnnounceOnceActive(Then(result, ScoreNews()));
}

// The box may have cut the news of the last turn short: it is said again with the result.
void TForm1::AnnounceOnceActive(const QString &news) {
    const QString all = Then(Announcement->Text(), news);
    if (isActiveWindow())
        Announcement->Announce(all);
    else
        PendingNews = all;
}

// Two pieces of news, said one after the other, as the language writes two sentences.
QString TForm1::Then(const QString &first, const QString &next) {
    //: two sentences of news for a screen reader, one after the other: how the language
    //: separates them, with nothing a reader would read out as a symbol
    return tr("%1 %2").arg(first, next);
}

QString TForm1::ScoreNews() const {
    //: the score, for a screen reader: the person's wins, the computer's wins, the draws
    return tr("Побед у вас %1, у компьютера %2, ничьих %3.")
        .arg(IntToStr(HumanWins), IntToStr(ComputerWins), IntToStr(Draws));
}

// The score lines, whole sentences for a translator: %1 counts the games.
void TForm1::ShowHumanWins() {
    //: a score line: the games the person has won
    Label10->SetCaption(tr("Человек: %1").arg(IntToStr(HumanWins)));
}

void TForm1::ShowComputerWins() {
    //: a score line: the games the computer has won
    Label11->SetCaption(tr("Компьютер: %1").arg(IntToStr(ComputerWins)));
}

void TForm1::ShowDraws() {
    //: a score line: the games drawn
    Label12->SetCaption(tr("Ничья: %1").arg(IntToStr(Draws)));
}
