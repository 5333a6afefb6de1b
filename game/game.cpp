// SPDX-License-Identifier: MIT
#include "game.h"

TBoard Board;
std::int32_t HumanWins = 0;
std::int32_t ComputerWins = 0;
std::int32_t Draws = 0;

namespace {

// Two cells of a line and the line's third cell. Every pair of cells that share a line stands
// here once; the order decides between two wins, or between two threats to block.
struct CompletionRule {
    int Pair1;
    int Pair2;
    int Target;
};

constexpr CompletionRule CompletionRules[] = {
    {1, 2, 3}, {1, 4, 7}, {1, 5, 9}, {1, 7, 4}, {1, 9, 5}, {1, 3, 2}, {2, 5, 8}, {2, 3, 1},
    {2, 8, 5}, {3, 5, 7}, {3, 6, 9}, {3, 7, 5}, {3, 9, 6}, {4, 5, 6}, {4, 7, 1}, {4, 6, 5},
    {5, 7, 3}, {5, 8, 2}, {5, 6, 4}, {6, 9, 3}, {7, 8, 9}, {7, 9, 8}, {8, 9, 7}, {5, 9, 1},
};

// A computer mark with the two other cells of its line still empty: take the named one. The
// table is uneven on purpose, and its gaps are part of the strategy: the centre and some lines
// have no row (9 extends along the bottom only), and the cell taken is sometimes the far one
// (from 7 up to 1). Where no row applies, the move falls through to the first free cell.
struct ExtensionRule {
    int Own;
    int Free1;
    int Free2;
    int Taken;
};

constexpr ExtensionRule ExtensionRules[] = {
    {1, 2, 3, 2}, {1, 4, 7, 4}, {2, 1, 3, 1}, {3, 1, 2, 2}, {3, 6, 9, 6}, {4, 1, 7, 1},
    {6, 3, 9, 9}, {7, 1, 4, 1}, {7, 8, 9, 8}, {8, 7, 9, 7}, {9, 7, 8, 8},
};

// The row-and-column neighbours of each outer cell; cell 5 is never scored.
constexpr int Neighbours[10][4] = {
    {}, {2, 3, 4, 7}, {1, 3, 5, 8}, {1, 2, 6, 9}, {5, 6, 1, 7},
    {}, {4, 5, 3, 9}, {8, 9, 1, 4}, {7, 9, 2, 5}, {7, 8, 3, 6},
};

// The target of the first row whose pair holds mark and whose target is empty.
int CompleteLine(const TBoard &board, Cell mark) {
    for (const CompletionRule &rule : CompletionRules) {
        if (board[rule.Pair1] == mark && board[rule.Pair2] == mark && board[rule.Target] == Empty)
            return rule.Target;
    }
    return 0;
}

// Each step names the cell it would take, or 0 when it does not apply.
int Win(const TBoard &board) { return CompleteLine(board, Computer); }

int Block(const TBoard &board) { return CompleteLine(board, Human); }

int Centre(const TBoard &board) { return board[5] == Empty ? 5 : 0; }

// An empty outer cell next to two of the computer's marks, with no human mark beside it, joins
// two of the computer's lines at once.
int ForkScore(const TBoard &board, int cell) {
    if (cell == 5 || board[cell] != Empty)
        return 0;
    int computerNeighbours = 0;
    for (int neighbour : Neighbours[cell]) {
        if (board[neighbour] == Human)
            return 0;
        if (board[neighbour] == Computer)
            ++computerNeighbours;
    }
    return computerNeighbours;
}

// No game a person can play reaches a board where this step decides: the two fork cells play
// reaches ("0X.|.0.|..X" and "0..|X0.|..X") are the cells the extension takes there too.
int Fork(const TBoard &board) {
    int best = 0;
    int bestScore = 0;
    for (int cell = 1; cell <= 9; ++cell) {
        if (const int score = ForkScore(board, cell); score > bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    return bestScore < 2 ? 0 : best;
}

int Extension(const TBoard &board) {
    for (const ExtensionRule &rule : ExtensionRules) {
        if (board[rule.Own] == Computer && board[rule.Free1] == Empty && board[rule.Free2] == Empty)
            return rule.Taken;
    }
    return 0;
}

int FirstFreeCell(const TBoard &board) {
    for (int cell = 1; cell <= 9; ++cell) {
        if (board[cell] == Empty)
            return cell;
    }
    return 0;
}

// The eight lines; a line of three is a line of three whichever is walked first.
constexpr int CheckedLines[8][3] = {
    {1, 4, 7}, {1, 5, 9}, {1, 2, 3}, {2, 5, 8}, {3, 5, 7}, {4, 5, 6}, {6, 3, 9}, {7, 8, 9},
};

bool HoldsLine(const TBoard &board, Cell player) {
    for (const auto &line : CheckedLines) {
        if (board[line[0]] == player && board[line[1]] == player && board[line[2]] == player)
            return true;
    }
    return false;
}

bool IsFull(const TBoard &board) {
    for (int cell = 1; cell <= 9; ++cell) {
        if (board[cell] == Empty)
            return false;
    }
    return true;
}

} // namespace

int ComputerCell(const TBoard &board) {
    for (int (*step)(const TBoard &) : {Win, Block, Centre, Fork, Extension, FirstFreeCell}) {
        if (const int cell = step(board))
            return cell;
    }
    return 0;
}

void ComputerMove() {
    if (const int cell = ComputerCell(Board); cell != 0)
        Board[cell] = Computer;
}

GameResult CheckGameEnd() {
    if (HoldsLine(Board, Human))
        return GameResult::HumanWon;
    if (HoldsLine(Board, Computer))
        return GameResult::ComputerWon;
    return IsFull(Board) ? GameResult::Draw : GameResult::NotOver;
}
