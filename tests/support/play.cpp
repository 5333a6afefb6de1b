// SPDX-License-Identifier: MIT
#include "play.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// Turns boards into text and back, plays out every game a person can play, and reads recorded
// games from a file. The search works on the global Board, which ComputerMove and CheckGameEnd use
// too, so PlayAllGames empties it before and after, and Explore puts it back after each click.
TBoard ParseBoard(std::string_view text) {
    if (text.size() != 11 || text[3] != '|' || text[7] != '|')
        throw std::invalid_argument("a board is three rows of three cells, split by '|'");
    TBoard board;
    int cell = 1;
    for (char c : text) {
        switch (c) {
        // This continues the for loop past ++cell, so a bar uses up no cell number: the character
        // at index 4 is cell 4.
        case '|': continue;
        case 'X': board[cell] = Human; break;
        case '0': board[cell] = Computer; break;
        case '.': board[cell] = Empty; break;
        default: throw std::invalid_argument("a cell is 'X', '0' or '.'");
        }
        ++cell;
    }
    return board;
}

std::string BoardText(const TBoard &board) {
    std::string text;
    for (int cell = 1; cell <= 9; ++cell) {
        text += board[cell] == Human ? 'X' : board[cell] == Computer ? '0' : '.';
        if (cell == 3 || cell == 6)
            text += '|';
    }
    return text;
}

void PrintTo(const TBoard &board, std::ostream *out) { *out << BoardText(board); }

namespace {

// Depth first, trying the empty cells in ascending order, which puts the games in the order of
// their clicks. The game holds the path so far; each click is undone before the next, except for
// Result, which is overwritten.
void Explore(PlayedGame &game, std::vector<PlayedGame> &games) {
    for (int cell = 1; cell <= 9; ++cell) {
        if (Board[cell] != Empty)
            continue;
        const TBoard before = Board;
        const std::size_t marked = game.Marks.size();
        Board[cell] = Human;
        game.Marks.push_back(cell);
        // The cell is asked for before ComputerMove fills it. It is 0 when the click took the last
        // empty cell, as the person's fifth does when moving first; then the click adds one mark
        // instead of two, which is why the undo cuts Marks back to its saved length.
        if (const int answer = ComputerCell(Board); answer != 0) {
            ComputerMove();
            game.Marks.push_back(answer);
        }
        game.Clicks.push_back(cell);
        game.Boards.push_back(Board);
        game.Result = CheckGameEnd();
        if (game.Result == GameResult::NotOver)
            Explore(game, games);
        else
            games.push_back(game);
        game.Clicks.pop_back();
        game.Marks.resize(marked);
        game.Boards.pop_back();
        Board = before;
    }
}

} // namespace

std::vector<PlayedGame> PlayAllGames(bool computerFirst) {
    Board = {};
    PlayedGame game{};
    if (computerFirst) {
        game.Marks.push_back(ComputerCell(Board));
        ComputerMove();
        // The opening has no click, so Boards stays one longer than Clicks in these games.
        game.Boards.push_back(Board);
    }
    std::vector<PlayedGame> games;
    Explore(game, games);
    Board = {};
    return games;
}

std::string_view RecordedGamesFile(bool computerFirst) {
    return computerFirst ? "computer_first.txt" : "person_first.txt";
}

std::string_view ResultWord(GameResult result) {
    switch (result) {
    case GameResult::HumanWon: return "HumanWon";
    case GameResult::ComputerWon: return "ComputerWon";
    case GameResult::Draw: return "Draw";
    case GameResult::NotOver: break;
    }
    throw std::invalid_argument("a recorded game is over");
}

std::vector<RecordedMarks> ReadRecordedGames(const std::string &path) {
    std::ifstream file(path);
    if (!file.is_open())
        throw std::runtime_error("cannot read " + path);
    std::vector<RecordedMarks> games;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        RecordedMarks game{.Line = line, .Marks = {}, .Result = GameResult::NotOver};
        std::string word;
        // Stops at the first word that is not a single digit from 1 to 9 and leaves it in word: "5
        // 1 Draw" gives the marks 5 and 1, then "Draw" to compare below. A line that ends after
        // its digits matches no result and throws.
        while (words >> word && word.size() == 1 && word[0] >= '1' && word[0] <= '9')
            game.Marks.push_back(word[0] - '0');
        for (GameResult result :
             {GameResult::HumanWon, GameResult::ComputerWon, GameResult::Draw}) {
            if (word == ResultWord(result))
                game.Result = result;
        }
        if (game.Result == GameResult::NotOver)
            throw std::runtime_error("a game without its result in " + path + ": " + line);
        games.push_back(game);
    }
    return games;
}
