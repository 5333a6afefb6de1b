// Test helpers: boards written as text, and every game a person can play.
#pragma once

#include "game.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Nine characters, cells 1 to 9: 'X' the human, '0' the computer, '.' empty.
void SetBoard(std::string_view text);
std::string BoardText();

// How GoogleTest shows a board in a failed check.
void PrintTo(const TBoard &board, std::ostream *out);

struct PlayedGame {
    std::vector<int> Clicks;
    GameResult Result;
};

// Every sequence of the person's clicks from a new game to its end, each click answered by the
// computer and followed by the result check, as the window plays it. Leaves Board empty.
std::vector<PlayedGame> PlayAllGames(bool computerFirst);
