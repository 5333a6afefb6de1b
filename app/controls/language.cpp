// SPDX-License-Identifier: MIT
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

void InstallLanguage(const QString &catalogue, QLocale::Language source) {
    QLocale chosen(source);
    // uiLanguages() is the person's list, LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == source)
            break;
        auto *program = new QTranslator(QCoreApplication::instance());
        if (program->load(language, catalogue, u"_"_s, u":/i18n"_s)) {
            QCoreApplication::installTranslator(program);
            chosen = language;
            break;
        }
        delete program;
    }
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(chosen, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
