// SPDX-License-Identifier: MIT
#include "languages/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>

#include <locale.h>

using namespace Qt::StringLiterals;

namespace {

// Which language was chosen, and why: QT_LOGGING_RULES="krestiki-noliki.language.debug=true".
Q_LOGGING_CATEGORY(Language, "krestiki-noliki.language", QtWarningMsg)

QString Chosen(const QString &language, const char *why, const QByteArray &from = {}) {
    qCDebug(Language).noquote() << language << "chosen:" << why << from;
    return language;
}

// The locales under which glibc ignores LANGUAGE, and the entries of LANGUAGE that end its
// search: C and POSIX alone. C.UTF-8 states a codeset, and LANGUAGE counts under it.
bool PlainC(const QByteArray &locale) {
    return locale.isEmpty() || locale == "C" || locale == "POSIX";
}

// C.UTF-8 as glibc has it: a codeset, and no language of its own.
bool StatesNoLanguage(const QByteArray &locale) {
    return PlainC(locale) || locale.startsWith("C.");
}

// "de_AT.UTF-8@euro" is de_AT; a name that is no locale is the C locale, which nothing speaks.
QLocale LocaleOf(const QByteArray &name) {
    QByteArray language = name;
    for (const char end : {'.', '@'}) {
        if (const qsizetype at = language.indexOf(end); at >= 0)
            language.truncate(at);
    }
    return QLocale(QString::fromLatin1(language));
}

QString SpokenFor(const QLocale &wanted, const QStringList &spoken) {
    if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
        return QString();
    auto find = [&](QLocale::Territory territory) {
        for (const QString &code : spoken) {
            const QLocale language(code);
            if (language.language() == wanted.language() && language.script() == wanted.script() &&
                language.territory() == territory)
                return code;
        }
        return QString();
    };
    if (const QString own = find(wanted.territory()); !own.isEmpty())
        return own;
    // The one the language alone stands for: de_DE for de_AT, zh_CN for zh_SG.
    return find(QLocale(wanted.language(), wanted.script(), QLocale::AnyTerritory).territory());
}

bool LocaleAvailable(const QByteArray &name) {
    const locale_t locale = newlocale(LC_MESSAGES_MASK, name.constData(), locale_t(nullptr));
    if (locale == locale_t(nullptr))
        return false;
    freelocale(locale);
    return true;
}

QString ChosenLanguage(const QString &catalogue, const QString &source, const QString &fallback) {
    const QString prefix = catalogue + u'_';
    QStringList spoken{source};
    // Picked out by hand: a name filter would compile a regular expression before the first frame.
    for (const QString &file : QDir(u":/i18n"_s).entryList(QDir::Files)) {
        if (file.startsWith(prefix) && file.endsWith(u".qm"_s))
            spoken.append(file.mid(prefix.size()).chopped(3));
    }
    const TLocaleEnvironment environment{qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"),
                                         qgetenv("LANGUAGE")};
    return ChooseLanguage(environment, LocaleAvailable, spoken, source, fallback);
}

std::unique_ptr<QTranslator> CatalogueIn(const QString &catalogue, const QString &language,
                                         const QString &source) {
    if (language == source)
        return nullptr;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(u":/i18n/"_s + catalogue + u'_' + language))
        return nullptr;
    return program;
}

} // namespace

QString ChooseLanguage(const TLocaleEnvironment &environment,
                       const std::function<bool(const QByteArray &)> &localeAvailable,
                       const QStringList &spoken, const QString &source, const QString &fallback) {
    QByteArray messages = environment.LcAll;
    for (const QByteArray &next : {environment.LcMessages, environment.Lang}) {
        if (messages.isEmpty())
            messages = next;
    }
    if (PlainC(messages))
        return Chosen(source, "the locale is C", messages);
    if (localeAvailable(messages)) {
        for (const QByteArray &name : environment.Language.split(':')) {
            if (name.isEmpty())
                continue;
            // glibc's search ends at a C or POSIX entry, in the untranslated texts.
            if (PlainC(name))
                return Chosen(source, "LANGUAGE ends its search at", name);
            if (const QString found = SpokenFor(LocaleOf(name), spoken); !found.isEmpty())
                return Chosen(found, "LANGUAGE names", name);
        }
    }
    // Under C.UTF-8 nothing found is the untranslated texts, as in glibc: no language was asked
    // for that the game lacks.
    if (StatesNoLanguage(messages))
        return Chosen(source, "the locale names no language", messages);
    if (const QString found = SpokenFor(LocaleOf(messages), spoken); !found.isEmpty())
        return Chosen(found, "the locale's own language", messages);
    if (spoken.contains(fallback))
        return Chosen(fallback, "the fallback: no catalogue speaks the locale", messages);
    return Chosen(source, "no catalogue speaks the locale, nor the fallback", messages);
}

std::unique_ptr<QTranslator> ProgramCatalogue(const QString &catalogue, const QString &source,
                                              const QString &fallback) {
    return CatalogueIn(catalogue, ChosenLanguage(catalogue, source, fallback), source);
}

void InstallLanguage(const QString &catalogue, const QString &source, const QString &fallback) {
    const QString chosen = ChosenLanguage(catalogue, source, fallback);
    // Before any catalogue is installed, only -reverse can have turned the layout around.
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        QGuiApplication::setLayoutDirection(QLocale(chosen).textDirection());
    if (std::unique_ptr<QTranslator> program = CatalogueIn(catalogue, chosen, source)) {
        program->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(program.release());
    }
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(chosen), u"qtbase"_s, u"_"_s,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
