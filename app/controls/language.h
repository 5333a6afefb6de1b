// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

// Installs the program's catalogue, :/i18n/<catalogue>_<language>.qm, in the first of the person's
// languages that has one; the search stops at the source language, which needs no catalogue, as
// the program speaks it by itself. Qt's own catalogue follows in the same language, for its
// buttons and for what it tells a screen reader of actions and roles.
void InstallLanguage(const QString &catalogue, QLocale::Language source);
