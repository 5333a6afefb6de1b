// SPDX-License-Identifier: MIT
#include "texts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// Looks up a key in the texts of one language. File and language are read on the first call and
// kept, so changing KN_TEXTS later in the process has no effect.
QJsonValue Expected(const char *key) {
    static const QJsonObject texts = [] {
        QFile file(QString::fromUtf8(KN_TEXTS_FILE));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", KN_TEXTS_FILE);
        const QString language = qEnvironmentVariable("KN_TEXTS", u"ru"_s);
        const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
        // Malformed JSON gives an empty object and so stops here too.
        if (!all.contains(language))
            qFatal("%s has no texts in %s", KN_TEXTS_FILE, qPrintable(language));
        return all.value(language).toObject();
    }();
    const QJsonValue value = texts.value(QLatin1StringView(key));
    // A missing key ends the run rather than passing as an empty text.
    if (value.isUndefined())
        qFatal("%s has no text %s", KN_TEXTS_FILE, key);
    return value;
}

} // namespace

QString Text(const char *key) { return Expected(key).toString(); }

QStringList TextList(const char *key) { return Expected(key).toVariant().toStringList(); }
