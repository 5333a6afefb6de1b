// SPDX-License-Identifier: MIT
#include "message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include <algorithm>

void ShowMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    ok->setIcon(QIcon()); // some styles put a tick on it
    // Wide enough that the title bar shows the whole title beside its buttons, in a face up to
    // half as wide again as the box's own: the row of buttons runs across the whole box.
    QWidget *buttons = ok->parentWidget();
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 3 / 2 + 96;
    buttons->setMinimumWidth(std::max(width, buttons->minimumSizeHint().width()));
    box.exec();
    // Not every window manager hands the focus back to the window the box stood over.
    if (QWidget *owner = box.parentWidget())
        owner->activateWindow();
}

bool BlockedByModalBox(const QWidget *widget) {
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != widget->window();
}
