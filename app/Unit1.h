// SPDX-License-Identifier: MIT
// The game's one window and the flow of a turn, from a click to the next position.
//
// The names are the classic form designer's, kept as the form was first drawn: each control is
// found by one name in this file, in the form description beside it (Unit1.ui) and in the tests,
// and the handlers keep the <Control><Event> names by which the form description binds them.
//   Form1 (TForm1)         the window, "Крестики-нолики"
//   Label1 … Label9        the nine cells, left to right and top to bottom; a click plays one
//   Button1                «Новая игра»
//   RadioGroup1            «Первый ход»: who moves first, the person or the computer
//   GroupBox1              «Счет», the score, holding
//   Label10, Label11, Label12  "Человек: ", "Компьютер: ", "Ничья: " and their counts
#pragma once

#include "form_classes/cell_cursor.h"
#include "form_classes/form.h"
#include "form_classes/label.h"
#include "game.h"
#include "screen_reader/announcement.h"
#include "ui_Unit1.h"

#include <array>

class TForm1 : public TForm, public Ui_TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

public slots:
    void Button1Click();
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Label6Click();
    void Label7Click();
    void Label8Click();
    void Label9Click();
    void FormCreate();
    void HelpClick();
    void AboutClick();
    void QuitClick();

private:
    TLabel *CellLabel(int cell) const;
    void HumanMove(int cell);
    void ComputerReply(QString news);
    void ShowComputerMarks();
    void DeclareWinner(Cell winner);
    void DeclareDraw();
    void ShowHumanWins();
    void ShowComputerWins();
    void ShowDraws();
    void AnnounceOnceActive(const QString &news);
    static QString Then(const QString &first, const QString &next);
    QString ScoreNews() const;

    TCellCursor *CellCursor;
    TAnnouncement *Announcement;
    // Result text kept while the window is inactive; regaining focus speaks it, a new game
    // discards it.
    QString PendingNews;
};

extern TForm1 *Form1;
