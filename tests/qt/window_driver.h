// SPDX-License-Identifier: MIT
// Drives the game window as a person does, through the window system, so that disabled widgets
// and the modal message box behave as on screen; and watches what the window shows and says.
#pragma once

#include "Unit1.h"
#include "input.h"

#include <QAccessible>
#include <QMessageBox>

#include <array>
#include <functional>

// The labels of cells 1 to 9.
std::array<TLabel *, 9> CellLabels(const TForm1 &form);

// The caption that shows a cell's content.
QString Mark(Cell cell);

// The captions of the three score labels for these tallies.
QStringList ScoreText(int humanWins, int computerWins, int draws);

// The names a screen reader finds on the way down from an accessible object, where shown.
// Bare containers, which screen readers pass through, go unnamed: a client area, and the status
// bar that holds the news.
QStringList AccessibleNames(QAccessibleInterface *object);

// What a message box showed, and what the window showed behind it.
struct ShownMessage {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon;
    QStringList Buttons;
    QStringList Score;
    QList<int> Tallies;
    QStringList Cells;
    QStringList ReadAloud;
};

enum class CloseBy { OkButton, Enter, Escape, CloseBox };

// Watches for message boxes and closes each one as a person would, after trying clicks, keys
// and a screen reader's presses on the window behind it.
class MessageBoxes : public QObject {
public:
    explicit MessageBoxes(TForm1 &form);
    ~MessageBoxes() override;

    CloseBy How = CloseBy::OkButton;
    // Runs while each box is open, before it is closed.
    std::function<void()> WhileOpen;
    // Runs as each box has closed, before the handler that showed it has returned: as input
    // queued behind the click that closed it comes.
    std::function<void()> AfterClose;
    QList<ShownMessage> Shown;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void Close(QMessageBox &box);

    TForm1 &Form;
};

// What a screen reader would speak: each of the window's announcements, with the window that
// was active then.
class Notifications : public QObject {
public:
    explicit Notifications(TForm1 &form);

    QStringList Spoken;
    QList<QWidget *> ActiveWhenSpoken;
};
