// SPDX-License-Identifier: MIT
// Which language a program speaks under each environment, against catalogues and locales of the
// test's own.
#include "languages/language.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The languages the test's program speaks: its source, Russian, and these catalogues.
const QStringList Spoken{u"ru"_s, u"en"_s, u"en_GB"_s, u"de"_s, u"pt_BR"_s, u"zh_CN"_s, u"ar"_s};
// The locales the test's machine has; glibc has C.UTF-8 built in.
const QList<QByteArray> Generated{"ru_RU.UTF-8", "en_US.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8",
                                  "de_AT.UTF-8", "fr_FR.UTF-8", "pt_PT.UTF-8", "zh_SG.UTF-8",
                                  "C.UTF-8",     "C.utf8"};

bool Available(const QByteArray &locale) { return Generated.contains(locale); }

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void chosen_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("chosen");
        auto row = [](const char *name, const char *lcAll, const char *lcMessages, const char *lang,
                      const char *language, const QString &chosen) {
            QTest::newRow(name) << QByteArray(lcAll) << QByteArray(lcMessages) << QByteArray(lang)
                                << QByteArray(language) << chosen;
        };
        row("nothing set", "", "", "", "", u"ru"_s);
        row("LANG alone", "", "", "en_US.UTF-8", "", u"en"_s);
        row("LANG, Russian", "", "", "ru_RU.UTF-8", "", u"ru"_s);
        row("LC_ALL over LANG", "de_DE.UTF-8", "", "en_US.UTF-8", "", u"de"_s);
        row("LC_ALL over LC_MESSAGES", "en_GB.UTF-8", "de_DE.UTF-8", "", "", u"en_GB"_s);
        row("LC_MESSAGES over LANG", "", "de_DE.UTF-8", "ru_RU.UTF-8", "", u"de"_s);
        row("LC_ALL C over LANG", "C", "", "de_DE.UTF-8", "", u"ru"_s);
        row("LANGUAGE first", "", "", "ru_RU.UTF-8", "de:en", u"de"_s);
        row("LANGUAGE, first unspoken", "", "", "ru_RU.UTF-8", "fr:it:en_GB", u"en_GB"_s);
        row("LANGUAGE, empty entries", "", "", "ru_RU.UTF-8", "::de:", u"de"_s);
        row("LANGUAGE, none spoken", "", "", "de_DE.UTF-8", "fr:it", u"de"_s);
        row("LANGUAGE, ru ahead of en", "", "", "en_US.UTF-8", "ru:en", u"ru"_s);
        row("LANGUAGE under C", "C", "", "", "en", u"ru"_s);
        row("LANGUAGE under POSIX", "", "", "POSIX", "en", u"ru"_s);
        // As `LANG=C.UTF-8 LANGUAGE=de ls --help` speaks German.
        row("LANGUAGE under C.UTF-8", "C.UTF-8", "", "", "de", u"de"_s);
        row("LANGUAGE under C.utf8", "", "", "C.utf8", "en", u"en"_s);
        row("LANGUAGE under C.UTF-8, none spoken", "", "", "C.UTF-8", "fr:it", u"ru"_s);
        row("C.UTF-8 alone", "", "", "C.UTF-8", "", u"ru"_s);
        row("LANGUAGE under LC_MESSAGES C.UTF-8", "", "C.UTF-8", "de_DE.UTF-8", "en_GB",
            u"en_GB"_s);
        row("LANGUAGE under LC_MESSAGES POSIX", "", "POSIX", "de_DE.UTF-8", "en", u"ru"_s);
        row("LANGUAGE, a C.UTF-8 entry goes on", "", "", "en_US.UTF-8", "C.UTF-8:de", u"de"_s);
        row("LANGUAGE ending at POSIX", "", "", "en_US.UTF-8", "fr:POSIX:de", u"ru"_s);
        row("LANGUAGE ending at C", "", "", "en_US.UTF-8", "fr:C:de", u"ru"_s);
        row("LANGUAGE, C after a spoken one", "", "", "en_US.UTF-8", "de:C", u"de"_s);
        row("LANGUAGE under no locale", "", "", "", "en", u"ru"_s);
        row("LANGUAGE under a garbage LANG", "", "", "xyz", "de", u"en"_s);
        row("LANGUAGE under a locale not generated", "", "", "de_CH.UTF-8", "en_GB", u"de"_s);
        row("locale not generated, nothing spoken", "", "", "fr_CA.UTF-8", "de", u"en"_s);
        row("language without catalogue", "", "", "fr_FR.UTF-8", "", u"en"_s);
        row("garbage LANG", "", "", "xyz", "", u"en"_s);
        row("de_AT finds de", "", "", "de_AT.UTF-8", "", u"de"_s);
        row("en_AU finds en, not en_GB", "", "", "en_AU.UTF-8", "", u"en"_s);
        row("en_AU in LANGUAGE", "", "", "de_DE.UTF-8", "en_AU:de", u"en"_s);
        row("pt_BR finds pt_BR", "", "", "de_DE.UTF-8", "pt_BR", u"pt_BR"_s);
        // Brazilian Portuguese reads better to a Portuguese player than English would.
        row("pt_PT finds pt_BR", "", "", "pt_PT.UTF-8", "", u"pt_BR"_s);
        row("zh_SG finds zh_CN", "", "", "zh_SG.UTF-8", "", u"zh_CN"_s);
        row("zh_TW, other script", "", "", "en_GB.UTF-8", "zh_TW", u"en_GB"_s);
        row("a modifier", "", "", "de_DE.UTF-8@euro", "", u"de"_s);
        row("Arabic", "", "", "en_US.UTF-8", "ar_EG:en", u"ar"_s);
    }

    void chosen() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, language);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseLanguage({lcAll, lcMessages, lang, language}, Available, Spoken, u"ru"_s,
                                u"en"_s),
                 chosen);
    }

    // In this process's environment, with the machine's locales at LOCPATH and the test's own
    // catalogues, language_test_<code>.qm: Arabic and English.
    void installed_data() {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("Arabic") << QByteArray("ar_EG.UTF-8") << QByteArray() << u"نعم"_s
                                << Qt::RightToLeft;
        QTest::newRow("Arabic from LANGUAGE")
            << QByteArray("ru_RU.UTF-8") << QByteArray("ar") << u"نعم"_s << Qt::RightToLeft;
        QTest::newRow("Russian") << QByteArray("ru_RU.UTF-8") << QByteArray() << u"Да"_s
                                 << Qt::LeftToRight;
        QTest::newRow("LANGUAGE under C.UTF-8")
            << QByteArray("C.UTF-8") << QByteArray("ar") << u"نعم"_s << Qt::RightToLeft;
        QTest::newRow("LANGUAGE under C")
            << QByteArray("C") << QByteArray("ar") << u"Да"_s << Qt::LeftToRight;
        QTest::newRow("no catalogue")
            << QByteArray("de_DE.UTF-8") << QByteArray("ar_EG") << u"نعم"_s << Qt::RightToLeft;
        QTest::newRow("no catalogue, English")
            << QByteArray("de_DE.UTF-8") << QByteArray() << u"Yes"_s << Qt::LeftToRight;
        // Not generated here: LANGUAGE is dropped, and the name still states Arabic.
        QTest::newRow("locale not generated")
            << QByteArray("ar_SA.UTF-8") << QByteArray("en") << u"نعم"_s << Qt::RightToLeft;
    }

    void installed() {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, language);
        QFETCH(QString, yes);
        QFETCH(Qt::LayoutDirection, direction);
        qputenv("LC_ALL", lcAll);
        qputenv("LANGUAGE", language);
        const auto restore = qScopeGuard([] {
            qDeleteAll(qApp->findChildren<QTranslator *>());
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        const std::unique_ptr<QTranslator> early =
            ProgramCatalogue(u"language_test"_s, u"ru"_s, u"en"_s);
        QCOMPARE(early ? early->translate("LanguageTest", "Да") : u"Да"_s, yes);
        InstallLanguage(u"language_test"_s, u"ru"_s, u"en"_s);
        QCOMPARE(QCoreApplication::translate("LanguageTest", "Да"), yes);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
    }

    // Without a catalogue of the fallback, the source is spoken.
    void noFallbackCatalogue() {
        QCOMPARE(ChooseLanguage({"", "", "fr_FR.UTF-8", ""}, Available, {u"ru"_s, u"de"_s}, u"ru"_s,
                                u"en"_s),
                 u"ru"_s);
    }
};

QTEST_MAIN(LanguageTest)

#include "language_test.moc"
