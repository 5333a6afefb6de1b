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

// A computer mark with the two other cells of its line still empty: take the named one.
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

// The first row whose pair holds mark and whose target is empty: the target becomes Computer.
bool CompleteLine(TBoard &board, Cell mark) {
    for (const CompletionRule &rule : CompletionRules) {
        if (board[rule.Pair1] == mark && board[rule.Pair2] == mark && board[rule.Target] == Empty) {
            board[rule.Target] = Computer;
            return true;
        }
    }
    return false;
}

bool Win(TBoard &board) { return CompleteLine(board, Computer); }

bool Block(TBoard &board) { return CompleteLine(board, Human); }

bool Centre(TBoard &board) {
    if (board[5] != Empty)
        return false;
    board[5] = Computer;
    return true;
}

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

bool Fork(TBoard &board) {
    int best = 0;
    int bestScore = 0;
    for (int cell = 1; cell <= 9; ++cell) {
        if (const int score = ForkScore(board, cell); score > bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    if (bestScore < 2)
        return false;
    board[best] = Computer;
    return true;
}

bool Extension(TBoard &board) {
    for (const ExtensionRule &rule : ExtensionRules) {
        if (board[rule.Own] == Computer && board[rule.Free1] == Empty &&
            board[rule.Free2] == Empty) {
            board[rule.Taken] = Computer;
            return true;
        }
    }
    return false;
}

bool FirstFreeCell(TBoard &board) {
    for (int cell = 1; cell <= 9; ++cell) {
        if (board[cell] == Empty) {
            board[cell] = Computer;
            return true;
        }
    }
    return false;
}

// The cells of each line in the order the result check walks them.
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

void ComputerMove() {
    // Each step either places the mark or hands the board on unchanged to the next one.
    if (Win(Board) || Block(Board) || Centre(Board) || Fork(Board) || Extension(Board))
        return;
    FirstFreeCell(Board);
}

GameResult CheckGameEnd() {
    if (HoldsLine(Board, Human))
        return GameResult::HumanWon;
    if (HoldsLine(Board, Computer))
        return GameResult::ComputerWon;
    return IsFull(Board) ? GameResult::Draw : GameResult::NotOver;
}
