// SPDX-License-Identifier: MIT
#include "form_classes/cell_cursor.h"

#include "form_classes/label.h"
#include "form_classes/message_box.h"

#include <QAccessible>
#include <QKeyEvent>

#include <algorithm>

TCellCursor::TCellCursor(const QList<TLabel *> &cells, int columns, QWidget *parent)
    : QFocusFrame(parent), Cells(cells), Columns(columns) {
    setFocusPolicy(Qt::TabFocus);
    // Nothing of it shows, and it takes no room among the form's controls.
    setGeometry(0, 0, 0, 0);
}

// Qt tells a screen reader of the focus here once this has returned; Orca 43 (Debian 12, with
// Qt 6.4) says nothing of a focused object that is not among its parent's children, as a focus
// frame is not: orca_check hears nothing at the board without this. The cell's focus is told
// after Qt's.
void TCellCursor::focusInEvent(QFocusEvent *event) {
    Current()->SetFramed(true);
    QFocusFrame::focusInEvent(event);
    QMetaObject::invokeMethod(this, &TCellCursor::TellFocus, Qt::QueuedConnection);
}

void TCellCursor::TellFocus() {
    if (!hasFocus())
        return;
    QAccessibleEvent focus(Current(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TCellCursor::focusOutEvent(QFocusEvent *event) {
    Current()->SetFramed(false);
    QFocusFrame::focusOutEvent(event);
}

void TCellCursor::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (plain ? key : Qt::Key_unknown) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // In turn with the cells' clicks, which a message box may hold back.
        if (!HeldBackByMessageBox(this, [this, key] { Step(key); }))
            Step(key);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: Current()->Press(); break;
    default: QFocusFrame::keyPressEvent(event); return;
    }
    event->accept();
}

// Right to left the cells read from the right: Left goes to the cell after.
void TCellCursor::Step(int key) {
    const int rows = static_cast<int>(Cells.size()) / Columns;
    int row = static_cast<int>(At) / Columns;
    int column = static_cast<int>(At) % Columns;
    const int ahead = isRightToLeft() ? -1 : 1;
    switch (key) {
    case Qt::Key_Left: column -= ahead; break;
    case Qt::Key_Right: column += ahead; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    default: return;
    }
    MoveTo(std::clamp(row, 0, rows - 1) * Columns + std::clamp(column, 0, Columns - 1));
}

void TCellCursor::MoveTo(qsizetype cell) {
    if (cell == At)
        return;
    Current()->SetFramed(false);
    At = cell;
    if (!hasFocus())
        return;
    Current()->SetFramed(true);
    // The focus stays here; a screen reader follows the cell.
    TellFocus();
}
