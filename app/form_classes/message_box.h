// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;

// A modal box with the application title as caption, no icon and one "OK" button; a screen
// reader is told the spoken words of its text.
void ShowMessage(const QString &text, const QString &spoken);

// Whether a modal box stands over the widget's window, or is about to open over it, which then
// takes no input from any source: a screen reader's actions and a button's delayed click must be
// held back as the mouse and the keys are.
bool BlockedByModalBox(const QWidget *widget);

// Whether a handler's input is held back: while a modal box stands over the widget's window, or
// is about to open, it is dropped, as above; after the box has closed and before the handler that
// showed it has returned, it waits, and `input` runs once that handler has returned, as it would
// on the form's platform, whose message loop runs again only then.
bool HeldBackByMessageBox(QWidget *widget, std::function<void()> input);
