// SPDX-License-Identifier: MIT
#pragma once

#include <QFocusFrame>
#include <QList>

class TLabel;

// The board's one stop of Tab. Its cells take no focus themselves (a disabled one could not):
// the focus stands here, on a cursor over them, which the arrow keys move from cell to cell in
// their reading order, stopping at the board's edges, and Enter and Space play the cell under it
// as a click would. The cell draws the frame while the board has the focus. Mouse clicks go
// through to the cells and leave the focus where it is; a focus frame is no control of its own
// to a screen reader, which is told of the cell under the cursor instead.
class TCellCursor : public QFocusFrame {
    Q_OBJECT

public:
    // The cells row by row, as they read in the form's language.
    TCellCursor(const QList<TLabel *> &cells, int columns, QWidget *parent);

    TLabel *Current() const { return Cells.at(At); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *) override {}

private:
    void Step(int key);
    void TellFocus();
    void MoveTo(qsizetype cell);

    QList<TLabel *> Cells;
    int Columns;
    qsizetype At = 0;
};
