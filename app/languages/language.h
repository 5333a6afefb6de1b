// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

// The variables a program's language is read from, as glibc reads them.
struct TLocaleEnvironment {
    QByteArray LcAll;
    QByteArray LcMessages;
    QByteArray Lang;
    QByteArray Language;
};

// The language to speak, one of spoken (codes such as "de", "pt_BR", the source's among them),
// as the desktop's programs choose it: the messages' locale is the first set of LC_ALL,
// LC_MESSAGES and LANG; where it is C or POSIX (or none) the source, whatever LANGUAGE says.
// Else the entries of LANGUAGE, where the machine has that locale (glibc drops LANGUAGE where it
// cannot set it; a C or POSIX entry ends the search in the source), then the locale's own
// language: the first that is spoken, by its territory or by its language alone (de_AT finds
// de, zh_SG zh_CN). Under C.<codeset>, which states no language, LANGUAGE counts, and where
// none of it is spoken the source. Where none is, fallback.
QString ChooseLanguage(const TLocaleEnvironment &environment,
                       const std::function<bool(const QByteArray &)> &localeAvailable,
                       const QStringList &spoken, const QString &source, const QString &fallback);

// The program's catalogue, :/i18n/<catalogue>_<language>.qm, in the language chosen from this
// process's environment among the catalogues built in and the source language; none where that
// is the source, which the program speaks by itself. It needs no application object.
std::unique_ptr<QTranslator> ProgramCatalogue(const QString &catalogue, const QString &source,
                                              const QString &fallback);

// Installs the program's catalogue, and Qt's own in the same language, for its buttons and for
// what it tells a screen reader of actions and roles; the application's layout follows the
// language's direction, unless -reverse asked for right to left.
void InstallLanguage(const QString &catalogue, const QString &source, const QString &fallback);
