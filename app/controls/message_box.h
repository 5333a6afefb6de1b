// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

// A modal box with the application title as caption, no icon and one "OK" button; a screen
// reader is told the spoken words of its text.
void ShowMessage(const QString &text, const QString &spoken);

// Whether a modal box stands over the widget's window, or is about to open over it, which then
// takes no input from any source: a screen reader's actions and a button's delayed click must be
// held back as the mouse and the keys are.
bool BlockedByModalBox(const QWidget *widget);
