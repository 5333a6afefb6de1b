// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The program's title, on its windows and boxes, and the same name as a screen reader is to say
// it: a reader would name a hyphen of "Крестики-нолики" as a word.
void SetApplicationTitle(const QString &title, const QString &spoken = QString());

// What a screen reader is told the program's windows are called.
QString SpokenTitle();
