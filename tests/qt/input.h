// SPDX-License-Identifier: MIT
// A person's clicks and keys, sent through the window system so that disabled widgets and modal
// boxes stop them as on screen; and a screen reader's press.
#pragma once

#include <QPoint>
#include <QWidget>

void Click(QWidget *widget, QPoint at);
void Click(QWidget *widget);
void Key(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// A letter with its text, Cyrillic too, which QTest::keyClick cannot spell.
void TypeLetter(QWidget *window, QChar letter, Qt::KeyboardModifiers modifiers = {});
// A screen reader's press, as AT-SPI passes it on.
void Press(QWidget *widget);
