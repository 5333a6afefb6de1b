// SPDX-License-Identifier: MIT
// Test helpers: boards written as text, and every game a person can play.
#pragma once

#include "game.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Three rows from the top, cells left to right: 'X' the human, '0' the computer, '.' empty;
// "X.0|.X.|..0" has the human on 1 and 5, the computer on 3 and 9.
TBoard ParseBoard(std::string_view text);
std::string BoardText(const TBoard &board);

// How GoogleTest shows a board in a failed check.
void PrintTo(const TBoard &board, std::ostream *out);

struct PlayedGame {
    std::vector<int> Clicks;
    // The cells in the order they were marked, the first mover's first: as tests/games has them.
    std::vector<int> Marks;
    // The board after each computer reply, starting with its opening mark when it moves first.
    std::vector<TBoard> Boards;
    GameResult Result;
};

// Every sequence of the person's clicks from a new game to its end, each click answered by the
// computer and followed by the result check, as the window plays it. Leaves Board empty.
std::vector<PlayedGame> PlayAllGames(bool computerFirst);

// The files of tests/games, which record_games writes from PlayAllGames, and the word that ends
// each game's line there.
std::string_view RecordedGamesFile(bool computerFirst);
std::string_view ResultWord(GameResult result);

// A game as a file of tests/games records it, on a line of its own: the cells in the order
// they were marked, the first mover's first, then the result.
struct RecordedMarks {
    std::string Line;
    std::vector<int> Marks;
    GameResult Result;
};
// Every game of the file at path, in its order; throws where it cannot be read.
std::vector<RecordedMarks> ReadRecordedGames(const std::string &path);

// How the games of PlayAllGames end. A change to the computer's strategy changes these.
struct WholeGameCounts {
    bool ComputerFirst;
    int Games;
    int ComputerWins;
    int Draws;
    int HumanWins;
};
inline constexpr WholeGameCounts EveryGame[] = {
    {.ComputerFirst = false, .Games = 505, .ComputerWins = 375, .Draws = 115, .HumanWins = 15},
    {.ComputerFirst = true, .Games = 92, .ComputerWins = 84, .Draws = 7, .HumanWins = 1},
};
