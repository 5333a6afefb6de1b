// SPDX-License-Identifier: MIT
#include "scenario.h"

#include "play.h"

#include <QFile>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTranslator>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QJsonObject ReadFixture() {
    QFile file(QStringLiteral(KN_TESTS_DIR "/scenario.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("tests/scenario.json cannot be read");
    return QJsonDocument::fromJson(file.readAll()).object();
}

QString ResultName(const QString &word) {
    return word == u"HumanWon"_s ? u"won"_s : word == u"ComputerWon"_s ? u"lost"_s : u"draw"_s;
}

// The first game of the rule's file with its result, and with a cell left free where asked.
RecordedGame Pick(const QJsonObject &rule) {
    const QString name = rule[u"file"].toString();
    const bool computerFirst = name == QString::fromLatin1(RecordedGamesFile(true));
    for (const RecordedMarks &recorded :
         ReadRecordedGames(KN_TESTS_DIR "/games/" + name.toStdString())) {
        const QString result = ResultName(QString::fromLatin1(ResultWord(recorded.Result)));
        if (rule.contains(u"result") && ResultName(rule[u"result"].toString()) != result)
            continue;
        if (rule[u"cell left free"].toBool() && recorded.Marks.size() == 9)
            continue;
        RecordedGame game;
        game.Result = result;
        std::size_t next = 0;
        if (computerFirst)
            game.Opening = recorded.Marks.at(next++);
        for (; next < recorded.Marks.size(); next += 2) {
            game.Turns.append({recorded.Marks[next],
                               next + 1 < recorded.Marks.size() ? recorded.Marks[next + 1] : 0});
        }
        return game;
    }
    throw std::runtime_error("no recorded game matches a rule of tests/scenario.json");
}

// The scenario's Russian texts as the game's built catalogue of the language translates them.
class Catalogue {
public:
    explicit Catalogue(const QString &language) : Language(language) {
        if (Language != u"ru"_s &&
            !Translator.load(u"krestiki-noliki_"_s + Language, QStringLiteral(KN_CATALOGUES_DIR)))
            throw std::runtime_error("the game has no catalogue of KN_SCENARIO_LANGUAGE");
    }

    QJsonValue Translated(const QJsonValue &value, const char *context) const {
        if (value.isObject()) {
            QJsonObject texts;
            const QJsonObject object = value.toObject();
            for (auto text = object.begin(); text != object.end(); ++text)
                texts.insert(text.key(), Translated(text.value(), context));
            return texts;
        }
        if (value.isArray()) {
            QJsonArray texts;
            for (const QJsonValue text : value.toArray())
                texts.append(Translated(text, context));
            return texts;
        }
        return Translated(value.toString(), context);
    }

    QString Translated(const QString &source, const char *context = "TForm1") const {
        if (Language == u"ru"_s)
            return source;
        const QString text = Translator.translate(context, source.toUtf8().constData());
        if (text.isEmpty()) {
            throw std::runtime_error("the catalogue of KN_SCENARIO_LANGUAGE does not translate " +
                                     source.toStdString());
        }
        return text;
    }

private:
    QString Language;
    QTranslator Translator;
};

} // namespace

QList<int> RecordedGame::Clicks() const {
    QList<int> clicks;
    for (const auto &[click, answer] : Turns)
        clicks << click;
    return clicks;
}

QString RecordedGame::Shown(int turns) const {
    QString shown(9, u'.');
    if (Opening)
        shown[Opening - 1] = u'0';
    for (const auto &[click, answer] : Turns.first(turns)) {
        shown[click - 1] = u'X';
        if (answer)
            shown[answer - 1] = u'0';
    }
    return shown;
}

int RecordedGame::FreeCell() const {
    return static_cast<int>(Shown(static_cast<int>(Turns.size())).indexOf(u'.')) + 1;
}

const Scenario &Scenario::Get() {
    static const Scenario scenario;
    return scenario;
}

Scenario::Scenario() {
    const QJsonObject fixture = ReadFixture();
    Language = qEnvironmentVariable("KN_SCENARIO_LANGUAGE", u"ru"_s);
    const QJsonObject languages = fixture[u"languages"].toObject();
    const QJsonObject own = languages[Language].toObject();
    if (own.isEmpty())
        throw std::runtime_error("tests/scenario.json has no texts in KN_SCENARIO_LANGUAGE");
    const Catalogue catalogue(Language);
    const QJsonArray untranslated = languages[u"not in the catalogues"].toArray();
    const QJsonObject russian = languages[u"ru"].toObject();
    const QJsonObject window = russian[u"window"].toObject();
    for (auto text = window.begin(); text != window.end(); ++text) {
        if (text.key() == u"cell"_s)
            continue; // a name for each cell, below
        Window.insert(text.key(), untranslated.contains(QJsonValue(text.key()))
                                      ? text.value()
                                      : catalogue.Translated(text.value(), "TForm1"));
    }
    for (int cell = 1; cell <= 9; ++cell)
        CellNames << catalogue.Translated(window[u"cell"].toString().arg(cell));
    // The game's name, as a reader hears it, is the program's text; the others the form's.
    const QJsonObject speech = russian[u"screen reader"].toObject();
    for (auto text = speech.begin(); text != speech.end(); ++text) {
        Speech.insert(
            text.key(),
            catalogue.Translated(text.value(), text.key() == u"title"_s ? "Project1" : "TForm1"));
    }
    const QJsonObject heard = own[u"screen reader"].toObject();
    for (auto text = heard.begin(); text != heard.end(); ++text)
        Speech.insert(text.key(), text.value());
    QtWords = own[u"Qt"].toObject();
    Mirrored = own[u"direction"].toString() == u"right to left"_s;
    About = fixture[u"about box"].toObject();
    Layout = fixture[u"layout"].toObject();
    TabOrder = fixture[u"tab order"].toObject();
    Contrasts = fixture[u"contrast"].toObject();
    Screens = fixture[u"small screens"].toObject();
    const QJsonObject games = fixture[u"games"].toObject();
    Won = Pick(games[u"won"].toObject());
    Lost = Pick(games[u"lost"].toObject());
    Draw = Pick(games[u"draw"].toObject());
    ComputerOpens = Pick(games[u"computer opens"].toObject());
}

bool Scenario::FormDrawnForLanguage() const {
    return Layout[u"drawn for"].toArray().contains(QJsonValue(Language));
}

QString Scenario::MissingFaces() const {
    const QString family = qEnvironmentVariable("KN_FACE");
    if (family.isEmpty() || QFontDatabase::hasFamily(family))
        return {};
    return u"the faces %1 is drawn in (%2) are not installed: they come with the Debian package %3"_s
        .arg(QLocale::languageToString(QLocale(Language).language()), family,
             qEnvironmentVariable("KN_FACE_PACKAGE"));
}

QString Scenario::Text(QStringView key) const { return Window[key].toString(); }

QChar Scenario::Accelerator() const {
    const QString caption = NewGame();
    return caption.at(caption.indexOf(u'&') + 1);
}

QStringList Scenario::Items() const {
    QStringList items;
    for (const QJsonValue item : Window[u"first move items"].toArray())
        items << item.toString();
    return items;
}

QStringList Scenario::Score(int humanWins, int computerWins, int draws) const {
    const QJsonArray lines = Window[u"score lines"].toArray();
    return {lines[0].toString().arg(humanWins), lines[1].toString().arg(computerWins),
            lines[2].toString().arg(draws)};
}

QString Scenario::Mark(QChar shown) const {
    return shown == u'X'   ? Text(u"person's mark")
           : shown == u'0' ? Text(u"computer's mark")
                           : QString();
}

QString Scenario::CellName(int cell, const QString &mark) const {
    return Text(u"cell and mark")
        .arg(CellNames.at(cell - 1),
             mark.isEmpty() ? Text(u"empty cell") : Speech[u"cell marks"][mark].toString());
}

QString Scenario::Message(const QString &result) const {
    return Window[u"messages"][result].toString();
}

static QRect RectOf(const QJsonValue &value) {
    const QJsonArray r = value.toArray();
    return {r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()};
}

QRect Scenario::CellRect(int cell) const { return RectOf(Layout[u"cells"][cell - 1]); }

QColor Scenario::CellColour() const {
    const QJsonArray rgb = Contrasts[u"cell"].toArray();
    return QColor(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt());
}

QRect Scenario::ControlRect(const QString &control) const { return RectOf(Layout[control]); }

QPoint Scenario::ScoreLinePosition(int line) const {
    const QJsonArray position = Layout[u"score lines"][line].toArray();
    return {position[0].toInt(), position[1].toInt()};
}

QPoint Scenario::OuterPosition() const {
    const QJsonArray position = Layout[u"outer position"].toArray();
    return {position[0].toInt(), position[1].toInt()};
}

QSize Scenario::OuterSize() const {
    const QJsonArray size = Layout[u"outer size"].toArray();
    return {size[0].toInt(), size[1].toInt()};
}

// The controls are the layout's rectangles: the cells and each value of four numbers.
QSize Scenario::ControlsRoom() const {
    QRect room;
    for (int cell = 1; cell <= 9; ++cell)
        room |= CellRect(cell);
    for (const QJsonValue &value : Layout) {
        const QJsonArray numbers = value.toArray();
        if (numbers.size() == 4 && numbers[0].isDouble())
            room |= RectOf(value);
    }
    return {room.right() + 1, room.bottom() + 1};
}

QStringList Scenario::TabStops() const {
    QStringList heard;
    for (const QJsonValue stop : TabOrder[u"stops"].toArray()) {
        if (stop.toString() == u"first move"_s)
            heard << Items().at(0);
        else if (stop.toString() == u"board"_s)
            heard << CellName(BoardStart());
        else
            heard << NewGameHeard();
    }
    return heard;
}

int Scenario::BoardStart() const { return TabOrder[u"board starts on"].toInt(); }

QString Scenario::NewGameHeard() const {
    return Speech.contains(u"new game") ? Speech[u"new game"].toString()
                                        : QString(NewGame()).remove(u'&');
}

// Two sentences of news one after the other, as the language writes them.
QString Scenario::Then(const QString &first, const QString &next) const {
    return Speech[u"then"].toString().arg(first, next);
}

QString Scenario::SaidAtNewGame(const RecordedGame &game) const {
    if (!game.Opening)
        return Speech[u"new game, person opens"].toString();
    return Then(Speech[u"new game, computer opens"].toString(),
                Speech[u"computer's cell"].toString().arg(game.Opening));
}

QString Scenario::SaidAfter(int click, int answer) const {
    QString said = Speech[u"person's cell"].toString().arg(click);
    if (answer)
        said = Then(said, Speech[u"computer's cell"].toString().arg(answer));
    return said;
}

QString Scenario::SaidOfMessage(const RecordedGame &game) const {
    return Speech[u"results"][game.Result].toString();
}

QString Scenario::SaidAtEnd(const RecordedGame &game, int humanWins, int computerWins,
                            int draws) const {
    return Then(SaidAfter(game.Turns.last().first, game.Turns.last().second),
                Then(Speech[u"results"][game.Result].toString(),
                     Speech[u"score"].toString().arg(humanWins).arg(computerWins).arg(draws)));
}

QList<SmallScreen> Scenario::SmallScreens() const {
    QList<SmallScreen> screens;
    for (const QJsonValue small : Screens[u"cases"].toArray()) {
        const QJsonArray size = small[u"screen"].toArray();
        screens.append({QSize(size[0].toInt(), size[1].toInt()), small[u"scale"].toInt(),
                        RectOf(small[u"outer"])});
    }
    return screens;
}
