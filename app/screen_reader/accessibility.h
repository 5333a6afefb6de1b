// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/messages.h"

#include <QAccessibleInterface>
#include <QString>

class QObject;

// The interfaces that screen readers get for the form's own kinds of control; for a factory of
// QAccessible.
QAccessibleInterface *AccessibleControl(const QString &className, QObject *object);

// A control's text as a screen reader is to say it: without its accelerator, "&" or, as Chinese,
// Japanese and Arabic write it, "(&N)" after the text, whose brackets a reader would name.
QString WithoutAccelerator(const QString &text);

// Of the program's messages: keeps the notes of Qt's screen-reader bridge that are no fault of the
// program off stderr.
TMessageFilter ScreenReaderNotes();
