// SPDX-License-Identifier: MIT
#include "game.h"
#include "play.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

// The cell the computer takes, or 0 when it takes none.
int MoveOn(std::string_view position) { return ComputerCell(ParseBoard(position)); }

TEST(ComputerMove, TakesTheCellTheRulesName) {
    struct Case {
        const char *Why;
        const char *Position;
        int Expected; // 0: no cell taken
    };
    const Case cases[] = {
        {"empty board takes the centre", "...|...|...", 5},
        {"human in a corner, centre", "X..|...|...", 5},
        {"human on a side, centre", ".X.|...|...", 5},
        {"human in the centre, first free cell", "...|.X.|...", 1},
        {"no extension from the centre, first free cell", "X..|.0.|...", 2},
        {"win beats block", "00.|XX.|...", 3},
        {"first winning row counts", "00.|0XX|.X.", 3},
        {"first threat is blocked", "XX.|X00|...", 3},
        {"block on the right column", "..X|.0X|...", 9},
        {"cells sharing no line are no threat", "..X|X0.|...", 1},
        {"last completion row wins the diagonal", "..X|X0X|..0", 1},
        {"last completion row blocks the diagonal", "..0|.X.|..X", 1},
        {"taken target, extension from a corner", "0..|.X.|..X", 2},
        {"extension along the top row", "0..|.X.|...", 2},
        {"no extension from 9 up the right column, first free cell", "X0.|.X.|.X0", 3},
        {"reply after the human completed a line", "X0.|00.|XXX", 6},
        {"fork joining two computer lines, not the extension to 1", ".X.|0X.|.0.", 7},
        {"centre before a fork", ".0.|0.X|.X.", 5},
        // Two rows of one table apply and the earlier decides, on boards that play does not
        // reach: the computer would have blocked, or the human already holds a line.
        {"block 2, 3 before 2, 8", ".XX|..0|0X.", 1},
        {"block 3, 5 before 4, 5", "00X|XX.|...", 7},
        {"block 4, 7 before 4, 6", "..0|X.X|X0.", 1},
        {"block 5, 8 before 5, 6", "..0|.XX|0X.", 2},
        {"extension from 1 down before 3 down", "0X0|.X.|.X.", 4},
        {"extension from 2 before 8", ".0.|XXX|.0.", 1},
        {"extension from 3 before 4", ".X0|0X.|.X.", 6},
        {"extension from 4 before 6", ".X.|0X0|.X.", 1},
        {"extension from 6 before 7", ".X.|.X0|0X.", 9},
        {"one empty cell", "X0X|00X|X.X", 8},
        {"full board, no line", "X0X|X00|0XX", 0},
        {"full board with a line", "XXX|00X|00X", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MoveOn(c.Position), c.Expected) << c.Why << ": " << c.Position;
}

// The completion rows in the order the computer tries them, each with a position where the
// computer wins by that row and one where it blocks by it. In neither does an earlier row apply,
// and where the board allows, a later row applies too that would take another cell: so a row
// with a wrong cell, a missing row or two rows out of order takes the wrong cell somewhere.
struct CompletionRow {
    int Pair1, Pair2, Target;
    const char *WinBy;   // the computer holds the pair
    const char *BlockBy; // the human holds the pair, the computer has nothing to win
};

const CompletionRow CompletionRows[] = {
    {1, 2, 3, "00.|X0X|X..", "XX.|0X0|..."}, {1, 4, 7, "0XX|00.|.X.", "X00|XX.|..."},
    {1, 5, 9, "0X.|.0X|0X.", "X0.|.X0|X.."}, {1, 7, 4, "0XX|..X|0.0", "X00|...|X.X"},
    {1, 9, 5, "0.0|X..|XX0", "X.X|0..|0.X"}, {1, 3, 2, "0.0|XX0|X..", "X.X|0X.|..0"},
    {2, 5, 8, ".00|X0X|..X", ".XX|0X0|..."}, {2, 3, 1, ".00|XX0|X..", ".XX|0X.|.0."},
    {2, 8, 5, "X0X|X..|00.", "0X0|...|XX."}, {3, 5, 7, "XX0|.00|.X.", "00X|.XX|..."},
    {3, 6, 9, "XX0|X.0|0..", "00X|X.X|..."}, {3, 7, 5, "XX0|X..|0.0", "00X|...|X.X"},
    {3, 9, 6, "XX0|X..|.00", "0.X|.0.|X.X"}, {4, 5, 6, ".X.|00.|0XX", ".0.|XX.|X0."},
    {4, 7, 1, ".XX|0X.|00.", ".0.|XX0|X.."}, {4, 6, 5, "XX.|0.0|X.0", "0..|X.X|0.X"},
    {5, 7, 3, "X..|X0X|00.", "0..|0X.|XX."}, {5, 8, 2, "..X|X0X|.00", "..0|0X.|.XX"},
    {5, 6, 4, ".X.|.00|XX0", ".0.|.XX|0.X"}, {6, 9, 3, "XX.|X.0|0.0", "0..|.0X|X.X"},
    {7, 8, 9, "0XX|XX.|00.", "...|.0.|XX."}, {7, 9, 8, ".XX|X0.|0.0", "..0|0X.|X.X"},
    {8, 9, 7, ".XX|X0.|.00", ".0.|0X.|.XX"}, {5, 9, 1, "..X|.0X|..0", ".0.|.X.|..X"},
};

TEST(ComputerMove, EveryCompletionRowWinsAndBlocks) {
    int number = 0;
    for (const CompletionRow &row : CompletionRows) {
        SCOPED_TRACE(testing::Message() << "row " << ++number << ": " << row.Pair1 << ", "
                                        << row.Pair2 << " -> " << row.Target);
        for (const auto &[position, holder] :
             {std::pair{row.WinBy, Computer}, std::pair{row.BlockBy, Human}}) {
            // The position is about this row: the pair held by one player, the target empty.
            const TBoard board = ParseBoard(position);
            ASSERT_TRUE(board[row.Pair1] == holder && board[row.Pair2] == holder &&
                        board[row.Target] == Empty)
                << position;
            EXPECT_EQ(MoveOn(position), row.Target) << position;
        }
    }
}

// The extension rows in order, each with a position that reaches the extension step (nothing to
// win or block, the centre taken, no fork) where that row and no earlier one applies.
struct ExtensionRow {
    int Own, Free1, Free2, Taken;
    const char *Position;
};

const ExtensionRow ExtensionRows[] = {
    {1, 2, 3, 2, "0..|.X.|..."}, {1, 4, 7, 4, "0X.|.X.|.0X"}, {2, 1, 3, 1, ".0.|.X.|..."},
    {3, 1, 2, 2, "..0|.X.|..."}, {3, 6, 9, 6, "0X0|.X.|X0."}, {4, 1, 7, 1, "...|0X.|..."},
    {6, 3, 9, 9, "...|.X0|..."}, {7, 1, 4, 1, "...|.X.|0.."}, {7, 8, 9, 8, "0.X|XX0|0.."},
    {8, 7, 9, 7, "...|.X.|.0."}, {9, 7, 8, 8, "...|.X.|..0"},
};

TEST(ComputerMove, EveryExtensionRow) {
    int number = 0;
    for (const ExtensionRow &row : ExtensionRows) {
        SCOPED_TRACE(testing::Message() << "row " << ++number << ": " << row.Position);
        const TBoard board = ParseBoard(row.Position);
        ASSERT_TRUE(board[row.Own] == Computer && board[row.Free1] == Empty &&
                    board[row.Free2] == Empty);
        EXPECT_EQ(MoveOn(row.Position), row.Taken);
    }
}

struct ResultCase {
    const char *Position;
    GameResult Expected;
};

TEST(CheckGameEnd, Positions) {
    const ResultCase cases[] = {
        {"...|...|...", GameResult::NotOver},
        {"XXX|000|...", GameResult::HumanWon}, // both hold a line: the human is tested first
        {"000|XXX|...", GameResult::HumanWon},
        {"..0|.0.|0..", GameResult::ComputerWon}, // cells still empty
        {"XXX|X..|X..", GameResult::HumanWon},    // two lines through one cell
        {"X0X|X00|0XX", GameResult::Draw},
        {"XXX|00X|00X", GameResult::HumanWon}, // full board with a line is no draw
        {"000|XX0|0XX", GameResult::ComputerWon},
        {"X0X|X00|.XX", GameResult::NotOver}, // one empty cell, no line
    };
    for (const ResultCase &c : cases) {
        Board = ParseBoard(c.Position);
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
                << BoardText(Board);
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
        bool anyEmpty = false;
        for (int cell = 1; cell <= 9; ++cell)
            anyEmpty = anyEmpty || position[cell] == Empty;

        CheckGameEnd();
        ASSERT_EQ(Board, position) << "CheckGameEnd changed the board";

        const int named = ComputerCell(position);
        ComputerMove();
        int changed = 0;
        for (int cell = 1; cell <= 9; ++cell) {
            if (Board[cell] != position[cell]) {
                ++changed;
                EXPECT_EQ(cell, named);
                EXPECT_EQ(position[cell], Empty);
                EXPECT_EQ(Board[cell], Computer);
            }
        }
        ASSERT_EQ(changed, anyEmpty ? 1 : 0) << BoardText(position);
    }
    EXPECT_EQ(HumanWins, 3);
    EXPECT_EQ(ComputerWins, 5);
    EXPECT_EQ(Draws, 7);
}

// A game as recorded in tests/games: the cells in the order they were marked, the first mover's
// first, then the result. scripts/record-games.sh writes the files from PlayAllGames; a change of
// strategy shows there as a diff to review, and the new counts go into EveryGame. Their first
// version came from a separate plain program, sharing no code with game/, that follows the two
// rule tables, the order of the steps and the result check as written down for this game,
// without the fork step; its games agreed with PlayAllGames board for board. The fork step changes
// no game: the two fork cells that play reaches ("0X.|.0.|..X" and "0..|X0.|..X") are the cells
// the extension takes there.
struct RecordedGame {
    std::string Line;
    std::vector<int> Marks;
    std::vector<TBoard> Boards; // after each computer reply, as PlayedGame has them
    GameResult Result;
};

std::vector<RecordedGame> ReadGames(bool computerFirst) {
    std::vector<RecordedGame> games;
    for (const RecordedMarks &recorded :
         ReadRecordedGames(std::string(KN_RECORDED_GAMES) + "/" +
                           std::string(RecordedGamesFile(computerFirst)))) {
        const std::vector<int> &cells = recorded.Marks;
        RecordedGame game{
            .Line = recorded.Line, .Marks = cells, .Boards = {}, .Result = recorded.Result};
        TBoard board;
        std::size_t next = 0;
        if (computerFirst) {
            board[cells.at(next++)] = Computer;
            game.Boards.push_back(board);
        }
        while (next < cells.size()) {
            board[cells[next++]] = Human;
            if (next < cells.size())
                board[cells[next++]] = Computer;
            game.Boards.push_back(board);
        }
        games.push_back(game);
    }
    return games;
}

TEST(WholeGames, EverySequenceOfClicksPlaysAsRecorded) {
    for (const WholeGameCounts &c : EveryGame) {
        SCOPED_TRACE(c.ComputerFirst ? "computer first" : "human first");
        const std::vector<PlayedGame> played = PlayAllGames(c.ComputerFirst);
        const std::vector<RecordedGame> recorded = ReadGames(c.ComputerFirst);
        ASSERT_EQ(played.size(), recorded.size());
        for (std::size_t i = 0; i < played.size(); ++i) {
            if (played[i].Marks != recorded[i].Marks || played[i].Boards != recorded[i].Boards ||
                played[i].Result != recorded[i].Result) {
                std::ostringstream boards;
                for (const TBoard &board : played[i].Boards)
                    boards << ' ' << BoardText(board);
                ADD_FAILURE() << "recorded: " << recorded[i].Line << "\nplayed:" << boards.str();
                break;
            }
        }

        std::map<GameResult, int> counts;
        for (const RecordedGame &game : recorded)
            ++counts[game.Result];
        EXPECT_EQ(static_cast<int>(recorded.size()), c.Games);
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
        {1, "X..|.0.|...", GameResult::NotOver},
        {8, "X0.|.0.|.X.", GameResult::NotOver},
        {7, "X0.|00.|XX.", GameResult::NotOver},
        {9, "X0.|000|XXX", GameResult::HumanWon},
    };
    const Step computerFirst[] = {
        {1, "X0.|.0.|...", GameResult::NotOver},
        {8, "X00|.0.|.X.", GameResult::NotOver},
        {7, "X00|00.|XX.", GameResult::NotOver},
        {9, "X00|000|XXX", GameResult::HumanWon}, // both hold a line on a full board
    };
    for (bool computerOpens : {false, true}) {
        Board = {};
        if (computerOpens) {
            ComputerMove();
            EXPECT_EQ(Board, ParseBoard("...|.0.|..."));
        }
        for (const Step &step : computerOpens ? computerFirst : humanFirst) {
            Board[step.Click] = Human;
            ComputerMove();
            EXPECT_EQ(Board, ParseBoard(step.After));
            EXPECT_EQ(CheckGameEnd(), step.Result);
        }
    }
}

} // namespace
