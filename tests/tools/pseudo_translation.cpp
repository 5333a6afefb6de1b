// SPDX-License-Identifier: MIT
// Writes a pseudo-translation of a catalogue: each translation with every letter repeated, as
// many times as long, its accelerators' "&" and its placeholders ("%1") kept as they are, so that
// a window in it shows where a longer language would find no room.
//   pseudo_translation TIMES IN.ts OUT.ts
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

QString Stretched(const QString &text, int times) {
    QString stretched;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'&' || c == u'\n') {
            stretched += c;
        } else if (c == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            stretched += c;
            while (i + 1 < text.size() && text[i + 1].isDigit())
                stretched += text[++i];
        } else {
            stretched += QString(times, c);
        }
    }
    return stretched;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int times = arguments.value(1).toInt();
    if (arguments.size() != 4 || times < 1) {
        std::fprintf(stderr, "usage: pseudo_translation TIMES IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(arguments[2]);
    QFile out(arguments[3]);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pseudo_translation: %s or %s cannot be opened\n",
                     qPrintable(arguments[2]), qPrintable(arguments[3]));
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    bool inTranslation = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            inTranslation = reader.name() == u"translation";
        else if (reader.isEndElement())
            inTranslation = false;
        if (inTranslation && reader.isCharacters())
            writer.writeCharacters(Stretched(reader.text().toString(), times));
        else
            writer.writeCurrentToken(reader);
    }
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudo_translation: %s: %s\n", qPrintable(arguments[2]),
                     qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
