// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "controls/int_to_str.h"
#include "controls/message_box.h"

#include <QApplication>
#include <QShortcut>
#include <QWindow>

using namespace Qt::StringLiterals;

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent) : TForm(parent) {
    setupUi(this);
    // The digits 1 to 9, on the main row or the keypad, play the cell of that number as a click
    // on its label would, wherever the focus is in the window.
    for (int cell = 1; cell <= 9; ++cell) {
        auto *key = new QShortcut(QKeySequence(Qt::Key_0 + cell), this);
        connect(key, &QShortcut::activated, CellLabel(cell), &TLabel::Press);
        // To a screen reader, an empty cell is its number and this word.
        CellLabel(cell)->SetEmptyCaptionName(u"пусто"_s);
    }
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

// Every handler starts by asking whether the message box stands over the window: the mouse and
// the keys are held back by the box, but an accelerator's delayed click is not.
void TForm1::Button1Click() {
    if (BlockedByModalBox(this))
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
        ComputerReply(u"Новая игра, первый ход компьютера."_s);
    else
        Announcement->Announce(u"Новая игра, первый ход ваш."_s);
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
    if (BlockedByModalBox(this))
        return;
    Board[cell] = Human;
    CellLabel(cell)->SetCaption(u"X"_s);
    CellLabel(cell)->setEnabled(false);
    ComputerReply(u"Вы: клетка %1."_s.arg(cell));
}

// The computer answers even a click that completed the person's line; the result is asked
// for only afterwards. A screen reader hears the news of the turn and the computer's cell.
void TForm1::ComputerReply(QString news) {
    const int cell = ComputerCell(Board);
    ComputerMove();
    ShowComputerMarks();
    if (cell != 0)
        news += u" Компьютер: клетка %1."_s.arg(cell);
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

// The score changes only once the person has closed the message.
void TForm1::DeclareWinner(Cell winner) {
    if (winner == Human) {
        ShowMessage(u"!!! Ты выиграл :( !!!"_s);
        ++HumanWins;
    } else {
        ShowMessage(u"!!! КОМП выиграл :) !!!"_s);
        ++ComputerWins;
    }
    for (int cell = 1; cell <= 9; ++cell)
        CellLabel(cell)->setEnabled(false);
    ShowHumanWins();
    ShowComputerWins();
    AnnounceOnceActive((winner == Human ? u"Ты выиграл."_s : u"Компьютер выиграл."_s) +
                       ScoreNews());
}

void TForm1::DeclareDraw() {
    ShowMessage(u"!!! НИЧЬЯ !!!"_s);
    ++Draws;
    ShowDraws();
    AnnounceOnceActive(u"Ничья."_s + ScoreNews());
}

// The box may have cut the news of the last turn short: it is said again with the result.
void TForm1::AnnounceOnceActive(const QString &news) {
    const QString all = Announcement->Text() + u' ' + news;
    if (isActiveWindow())
        Announcement->Announce(all);
    else
        PendingNews = all;
}

QString TForm1::ScoreNews() const {
    return u" Счет: %1, %2, %3."_s.arg(Label10->Caption(), Label11->Caption(), Label12->Caption());
}

void TForm1::ShowHumanWins() { Label10->SetCaption(u"Человек: "_s + IntToStr(HumanWins)); }

void TForm1::ShowComputerWins() { Label11->SetCaption(u"Компьютер: "_s + IntToStr(ComputerWins)); }

void TForm1::ShowDraws() { Label12->SetCaption(u"Ничья: "_s + IntToStr(Draws)); }
