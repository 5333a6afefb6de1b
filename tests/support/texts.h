// SPDX-License-Identifier: MIT
// What a player reads and hears, in the language a test expects, from the fixture tests/texts.json:
// KN_TEXTS names the language, ru unless set.
#pragma once

#include <QString>
#include <QStringList>

QString Text(const char *key);
QStringList TextList(const char *key);
