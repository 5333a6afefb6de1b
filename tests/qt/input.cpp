// SPDX-License-Identifier: MIT
#include "input.h"

#include <QAccessible>
#include <QTest>

void Click(QWidget *widget, QPoint at) {
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

void Click(QWidget *widget) { Click(widget, widget->rect().center()); }

void Key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

void TypeLetter(QWidget *window, QChar letter, Qt::KeyboardModifiers modifiers) {
    const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, window->windowHandle(), key, QString(letter), modifiers);
    QTest::sendKeyEvent(QTest::Release, window->windowHandle(), key, QString(letter), modifiers);
}

void Press(QWidget *widget) {
    QAccessible::queryAccessibleInterface(widget)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}
