#include "game.h"
#include "play.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The cell that ComputerMove took, or 0 when it took none.
int MoveOn(std::string_view position) {
    SetBoard(position);
    const std::string before = BoardText();
    ComputerMove();
    const std::string after = BoardText();
    for (int cell = 1; cell <= 9; ++cell) {
        if (before[cell - 1] != after[cell - 1])
            return cell;
    }
    return 0;
}

TEST(ComputerMove, TakesTheCellTheRulesName) {
    struct Case {
        const char *Why;
        const char *Position;
        int Expected; // 0: no cell taken
    };
    const Case cases[] = {
        {"empty board takes the centre", ".........", 5},
        {"human in a corner, centre", "X........", 5},
        {"human on a side, centre", ".X.......", 5},
        {"human in the centre, first free cell", "....X....", 1},
        {"no extension from the centre, first free cell", "X...0....", 2},
        {"win beats block", "00.XX....", 3},
        {"first winning row counts", "00.0XX.X.", 3},
        {"first threat is blocked", "XX.X00...", 3},
        {"block on the right column", "..X.0X...", 9},
        {"cells sharing no line are no threat", "..XX0....", 1},
        {"last completion row wins the diagonal", "..XX0X..0", 1},
        {"last completion row blocks the diagonal", "..0.X...X", 1},
        {"taken target, extension from a corner", "0...X...X", 2},
        {"extension along the top row", "0...X....", 2},
        {"reply after the human completed a line", "X0.00.XXX", 6},
        {"fork joining two computer lines, not the extension to 1", ".X.0X..0.", 7},
        {"one empty cell", "X0X00XX.X", 8},
        {"full board, no line", "X0XX000XX", 0},
        {"full board with a line", "XXX00X00X", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MoveOn(c.Position), c.Expected) << c.Why << ": " << c.Position;
}

struct ResultCase {
    const char *Position;
    GameResult Expected;
};

TEST(CheckGameEnd, Positions) {
    const ResultCase cases[] = {
        {".........", GameResult::NotOver},
        {"XXX000...", GameResult::HumanWon}, // both hold a line: the human is tested first
        {"000XXX...", GameResult::HumanWon},
        {"..0.0.0..", GameResult::ComputerWon}, // cells still empty
        {"XXXX..X..", GameResult::HumanWon},    // two lines through one cell
        {"X0XX000XX", GameResult::Draw},
        {"XXX00X00X", GameResult::HumanWon}, // full board with a line is no draw
        {"000XX00XX", GameResult::ComputerWon},
        {"X0XX00.XX", GameResult::NotOver}, // one empty cell, no line
    };
    for (const ResultCase &c : cases) {
        SetBoard(c.Position);
        EXPECT_EQ(CheckGameEnd(), c.Expected) << c.Position;
    }
}

TEST(CheckGameEnd, EveryLineWinsForEitherPlayer) {
    const int lines[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                             {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};
    for (const auto &line : lines) {
        for (Cell player : {Human, Computer}) {
            Board = {};
            for (int cell : line)
                Board[cell] = player;
            EXPECT_EQ(CheckGameEnd(),
                      player == Human ? GameResult::HumanWon : GameResult::ComputerWon)
                << BoardText();
        }
    }
}

// Every content the nine cells can hold, whether play reaches it or not.
TEST(EveryBoard, MoveAndCheckKeepTheirContracts) {
    HumanWins = 3, ComputerWins = 5, Draws = 7;
    for (int code = 0; code < 19683; ++code) {
        int rest = code;
        for (int cell = 1; cell <= 9; ++cell, rest /= 3)
            Board[cell] = rest % 3;
        const TBoard position = Board;
        const bool anyEmpty = BoardText().find('.') != std::string::npos;

        const GameResult first = CheckGameEnd();
        EXPECT_EQ(CheckGameEnd(), first);
        ASSERT_EQ(Board, position) << "CheckGameEnd changed the board";

        ComputerMove();
        int changed = 0;
        for (int cell = 1; cell <= 9; ++cell) {
            if (Board[cell] != position[cell]) {
                ++changed;
                EXPECT_EQ(position[cell], Empty);
                EXPECT_EQ(Board[cell], Computer);
            }
        }
        ASSERT_EQ(changed, anyEmpty ? 1 : 0) << BoardText();
    }
    EXPECT_EQ(HumanWins, 3);
    EXPECT_EQ(ComputerWins, 5);
    EXPECT_EQ(Draws, 7);
}

TEST(WholeGames, EverySequenceOfClicks) {
    const struct {
        bool ComputerFirst;
        std::size_t Games;
        int ComputerWins, Draws, HumanWins;
    } cases[] = {{false, 505, 375, 115, 15}, {true, 92, 84, 7, 1}};
    for (const auto &c : cases) {
        const std::vector<PlayedGame> games = PlayAllGames(c.ComputerFirst);
        std::map<GameResult, int> counts;
        std::set<std::vector<int>> distinct;
        for (const PlayedGame &game : games) {
            ++counts[game.Result];
            distinct.insert(game.Clicks);
        }
        SCOPED_TRACE(c.ComputerFirst ? "computer first" : "human first");
        EXPECT_EQ(games.size(), c.Games);
        EXPECT_EQ(distinct.size(), games.size());
        EXPECT_EQ(counts[GameResult::ComputerWon], c.ComputerWins);
        EXPECT_EQ(counts[GameResult::Draw], c.Draws);
        EXPECT_EQ(counts[GameResult::HumanWon], c.HumanWins);
    }
}

// The person clicks 1, 8, 7, 9; the board after each computer reply.
TEST(WholeGames, OneEightSevenNine) {
    struct Step {
        int Click;
        const char *After;
        GameResult Result;
    };
    const Step humanFirst[] = {
        {1, "X...0....", GameResult::NotOver},
        {8, "X0..0..X.", GameResult::NotOver},
        {7, "X0.00.XX.", GameResult::NotOver},
        {9, "X0.000XXX", GameResult::HumanWon},
    };
    const Step computerFirst[] = {
        {1, "X0..0....", GameResult::NotOver},
        {8, "X00.0..X.", GameResult::NotOver},
        {7, "X0000.XX.", GameResult::NotOver},
        {9, "X00000XXX", GameResult::HumanWon}, // both hold a line on a full board
    };
    for (bool computerOpens : {false, true}) {
        Board = {};
        if (computerOpens) {
            ComputerMove();
            EXPECT_EQ(BoardText(), "....0....");
        }
        for (const Step &step : computerOpens ? computerFirst : humanFirst) {
            Board[step.Click] = Human;
            ComputerMove();
            EXPECT_EQ(BoardText(), step.After);
            EXPECT_EQ(CheckGameEnd(), step.Result);
        }
    }
}

} // namespace
