// SPDX-License-Identifier: MIT
// The tests' scenario, tests/scenario.json, with the games it picks from tests/games/: what the
// window shows and says, where its controls are, and the games to play in it. It reads the
// fixture as tests/program/scenario.py does for the checks of the real program, in the language
// KN_SCENARIO_LANGUAGE names, ru unless set: the scenario's Russian texts as the game's built
// catalogue of that language translates them.
#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// A recorded game: the computer's opening, when it opens, each click of the person with the
// computer's answer (0 on a full board), and how it ended: "won", "lost" or "draw".
struct RecordedGame {
    int Opening = 0;
    QList<std::pair<int, int>> Turns;
    QString Result;

    QList<int> Clicks() const;
    // The cells after the opening and that many turns, "X", "0" or ".", row by row.
    QString Shown(int turns) const;
    // A cell still empty at the end of the game, 0 on a full board.
    int FreeCell() const;
};

// A screen too small for the outer geometry: its size in its own pixels, the scale the game
// runs at there, and the frame's outer rectangle the window opens at, in the form's pixels.
struct SmallScreen {
    QSize Screen;
    int Scale = 1;
    QRect Outer;
};

class Scenario {
public:
    static const Scenario &Get();

    QString Title() const { return Text(u"title"); }
    QString NewGame() const { return Text(u"new game"); } // with its & before the accelerator
    // What a screen reader hears the button as: its text without the accelerator.
    QString NewGameHeard() const;
    QChar Accelerator() const;
    QString FirstMove() const { return Text(u"first move"); }
    QString ScoreBox() const { return Text(u"score"); }
    QStringList Items() const;
    QStringList Score(int humanWins, int computerWins, int draws) const;
    QString Mark(QChar shown) const;                            // the caption for "X", "0" or "."
    QString CellName(int cell, const QString &mark = {}) const; // empty: the empty cell's
    QString Message(const QString &result) const;
    QString MessageButton() const { return QtWords[u"message button"].toString(); } // Qt's own
    QString PressAction() const { return QtWords[u"press action"].toString(); }     // Qt's own word
    QRect CellRect(int cell) const;
    QRect ControlRect(const QString &control) const;
    // Whether the form's places were drawn for the texts of this language: they then hold
    // exactly, elsewhere controls may grow.
    bool FormDrawnForLanguage() const;
    // Where the face this language is drawn in, if not the form's (KN_FACE, from
    // app/languages/languages.txt, whose Debian package KN_FACE_PACKAGE names), is not installed:
    // why the window cannot be seen here as its players see it. Empty where it is.
    QString MissingFaces() const;
    QPoint ScoreLinePosition(int line) const; // 0 to 2, inside the score's box
    QPoint OuterPosition() const;
    QSize OuterSize() const;
    QSize ControlsRoom() const; // from the corner to the far edges of the controls
    QList<SmallScreen> SmallScreens() const;
    QStringList TabStops() const; // what a screen reader hears at each, the first item chosen
    int BoardStart() const;       // the cell the board's cursor starts on
    bool RightToLeft() const { return Mirrored; }
    // What the About box tells besides the program's name and version, in every language.
    QString Licence() const { return About[u"licence"].toString(); }
    QString LicenceAddress() const { return About[u"licence address"].toString(); }
    // The least contrast a player needs: "marks", "text" or "high contrast"; the cells' colour.
    double Contrast(QStringView need) const { return Contrasts[need].toDouble(); }
    QColor CellColour() const;

    QString Then(const QString &first, const QString &next) const;
    QString SaidAtNewGame(const RecordedGame &game) const;
    QString SaidAfter(int click, int answer) const;
    QString SaidOfMessage(const RecordedGame &game) const; // the box's text, for a screen reader
    QString SaidAtEnd(const RecordedGame &game, int humanWins, int computerWins, int draws) const;

    RecordedGame Won, Lost, Draw, ComputerOpens;

private:
    Scenario();
    QString Text(QStringView key) const;

    QString Language;
    QStringList CellNames; // each cell's name, as the window gives it to a screen reader
    QJsonObject Window, Layout, Speech, TabOrder, QtWords, Contrasts, Screens, About;
    bool Mirrored = false;
};
