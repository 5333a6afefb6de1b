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

bool TakeCompletionTarget(Cell mark) {
    for (const CompletionRule &rule : CompletionRules) {
        if (Board[rule.Pair1] == mark && Board[rule.Pair2] == mark && Board[rule.Target] == Empty) {
            Board[rule.Target] = Computer;
            return true;
        }
    }
    return false;
}

bool TakeCentre() {
    if (Board[5] != Empty)
        return false;
    Board[5] = Computer;
    return true;
}

// An empty outer cell next to two of the computer's marks, with no human mark beside it, joins
// two of the computer's lines at once.
int Score(int cell) {
    if (cell == 5 || Board[cell] != Empty)
        return 0;
    int computerNeighbours = 0;
    for (int neighbour : Neighbours[cell]) {
        if (Board[neighbour] == Human)
            return 0;
        if (Board[neighbour] == Computer)
            ++computerNeighbours;
    }
    return computerNeighbours;
}

bool TakeBestScore() {
    int best = 0;
    int bestScore = 0;
    for (int cell = 1; cell <= 9; ++cell) {
        if (const int score = Score(cell); score > bestScore) {
            best = cell;
            bestScore = score;
        }
    }
    if (bestScore < 2)
        return false;
    Board[best] = Computer;
    return true;
}

bool Extend() {
    for (const ExtensionRule &rule : ExtensionRules) {
        if (Board[rule.Own] == Computer && Board[rule.Free1] == Empty &&
            Board[rule.Free2] == Empty) {
            Board[rule.Taken] = Computer;
            return true;
        }
    }
    return false;
}

bool TakeFirstFree() {
    for (int cell = 1; cell <= 9; ++cell) {
        if (Board[cell] == Empty) {
            Board[cell] = Computer;
            return true;
        }
    }
    return false;
}

// The cells of each line in the order the result check walks them.
constexpr int CheckedLines[8][3] = {
    {1, 4, 7}, {1, 5, 9}, {1, 2, 3}, {2, 5, 8}, {3, 5, 7}, {4, 5, 6}, {6, 3, 9}, {7, 8, 9},
};

bool HoldsLine(Cell player) {
    for (const auto &line : CheckedLines) {
        if (Board[line[0]] == player && Board[line[1]] == player && Board[line[2]] == player)
            return true;
    }
    return false;
}

} // namespace

void ComputerMove() {
    // Each step either places the mark or hands the board on unchanged to the next one.
    if (TakeCompletionTarget(Computer))
        return;
    if (TakeCompletionTarget(Human))
        return;
    if (TakeCentre())
        return;
    if (TakeBestScore())
        return;
    if (Extend())
        return;
    TakeFirstFree();
}

GameResult CheckGameEnd() {
    if (HoldsLine(Human))
        return GameResult::HumanWon;
    if (HoldsLine(Computer))
        return GameResult::ComputerWon;
    for (int cell = 1; cell <= 9; ++cell) {
        if (Board[cell] == Empty)
            return GameResult::NotOver;
    }
    return GameResult::Draw;
}
