// SPDX-License-Identifier: MIT
// The game of noughts and crosses without any window: the board, the score of the run, the
// computer's choice of move and the check for a finished game.
#pragma once

#include <array>
#include <cstdint>

// A cell's content, and also the code of a player.
using Cell = std::int32_t;
inline constexpr Cell Empty = 0;
inline constexpr Cell Human = 1;
inline constexpr Cell Computer = 2;

// Nine cells, numbered 1 to 9 row by row from the top-left corner.
struct TBoard {
    std::array<Cell, 9> Cells{};

    Cell &operator[](int k) { return Cells.at(static_cast<std::size_t>(k - 1)); }
    Cell operator[](int k) const { return Cells.at(static_cast<std::size_t>(k - 1)); }

    bool operator==(const TBoard &) const = default;
};

enum class GameResult { NotOver, HumanWon, ComputerWon, Draw };

// The game in progress and the games finished since the window was created.
extern TBoard Board;
extern std::int32_t HumanWins;
extern std::int32_t ComputerWins;
extern std::int32_t Draws;

// The Empty cell the computer takes on this board, by the first of these steps that applies:
// Win, Block, Centre, Fork, Extension, FirstFreeCell; 0 on a full board.
int ComputerCell(const TBoard &board);

// Places the Computer mark on Board's ComputerCell; nothing on a full board.
void ComputerMove();

// Reads Board only. The human's lines are tested before the computer's.
GameResult CheckGameEnd();
