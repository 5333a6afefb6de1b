#include "play.h"

#include <stdexcept>

void SetBoard(std::string_view text) {
    if (text.size() != 9)
        throw std::invalid_argument("a board has nine cells");
    for (int cell = 1; cell <= 9; ++cell) {
        switch (text[static_cast<std::size_t>(cell - 1)]) {
        case 'X': Board[cell] = Human; break;
        case '0': Board[cell] = Computer; break;
        case '.': Board[cell] = Empty; break;
        default: throw std::invalid_argument("a cell is 'X', '0' or '.'");
        }
    }
}

namespace {

std::string Text(const TBoard &board) {
    std::string text;
    for (int cell = 1; cell <= 9; ++cell)
        text += board[cell] == Human ? 'X' : board[cell] == Computer ? '0' : '.';
    return text;
}

} // namespace

std::string BoardText() { return Text(Board); }

void PrintTo(const TBoard &board, std::ostream *out) { *out << Text(board); }

namespace {

void Explore(std::vector<int> &clicks, std::vector<PlayedGame> &games) {
    for (int cell = 1; cell <= 9; ++cell) {
        if (Board[cell] != Empty)
            continue;
        const TBoard before = Board;
        Board[cell] = Human;
        ComputerMove();
        const GameResult result = CheckGameEnd();
        clicks.push_back(cell);
        if (result == GameResult::NotOver)
            Explore(clicks, games);
        else
            games.push_back({clicks, result});
        clicks.pop_back();
        Board = before;
    }
}

} // namespace

std::vector<PlayedGame> PlayAllGames(bool computerFirst) {
    Board = {};
    if (computerFirst)
        ComputerMove();
    std::vector<PlayedGame> games;
    std::vector<int> clicks;
    Explore(clicks, games);
    Board = {};
    return games;
}
