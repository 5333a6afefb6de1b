// SPDX-License-Identifier: MIT
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The catalogue and the language it was found in, or none and the source language.
std::pair<std::unique_ptr<QTranslator>, QLocale> FindCatalogue(const QString &catalogue,
                                                               QLocale::Language source) {
    // uiLanguages() is the person's list, LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == source)
            break;
        auto program = std::make_unique<QTranslator>();
        if (program->load(language, catalogue, u"_"_s, u":/i18n"_s))
            return {std::move(program), language};
    }
    return {nullptr, QLocale(source)};
}

} // namespace

std::unique_ptr<QTranslator> ProgramCatalogue(const QString &catalogue, QLocale::Language source) {
    return FindCatalogue(catalogue, source).first;
}

void InstallLanguage(const QString &catalogue, QLocale::Language source) {
    auto [program, chosen] = FindCatalogue(catalogue, source);
    if (program) {
        program->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(program.release());
    }
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(chosen, u"qtbase"_s, u"_"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
