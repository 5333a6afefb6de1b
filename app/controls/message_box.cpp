// SPDX-License-Identifier: MIT
#include "message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

void ShowMessage(const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // some styles put a tick on it
    // Wide enough that the title bar shows the whole title beside its buttons.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 3 / 2 + 96;
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
    // Not every window manager hands the focus back to the window the box stood over.
    if (QWidget *owner = box.parentWidget())
        owner->activateWindow();
}

bool BlockedByModalBox(const QWidget *widget) {
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != widget->window();
}
