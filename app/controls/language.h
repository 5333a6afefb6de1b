// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

// The program's catalogue, :/i18n/<catalogue>_<language>.qm, in the first of the person's
// languages that has one; none where the search reaches the source language first, which needs
// no catalogue, as the program speaks it by itself. It needs no application object.
std::unique_ptr<QTranslator> ProgramCatalogue(const QString &catalogue, QLocale::Language source);

// Installs the program's catalogue, and Qt's own catalogue in the same language, for its
// buttons and for what it tells a screen reader of actions and roles.
void InstallLanguage(const QString &catalogue, QLocale::Language source);
