// SPDX-License-Identifier: MIT
// Writes the files of tests/games anew from the rules in game/: every game a person can play,
// as PlayAllGames plays it. After a change of strategy, their diff shows every game it changed.
// Usage: record_games FOLDER
#include "game.h"
#include "play.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The cells in the order they were marked: after each board, the person's new mark first.
std::vector<int> MarkedCells(const PlayedGame &game) {
    std::vector<int> cells;
    TBoard before;
    for (const TBoard &after : game.Boards) {
        for (Cell player : {Human, Computer}) {
            for (int cell = 1; cell <= 9; ++cell) {
                if (after[cell] == player && before[cell] != player)
                    cells.push_back(cell);
            }
        }
        before = after;
    }
    return cells;
}

bool Record(const std::string &folder, bool computerFirst) {
    const std::string path = folder + "/" + std::string(RecordedGamesFile(computerFirst));
    std::ofstream file(path);
    file << "# Every game a person can play when "
         << (computerFirst ? "the computer" : "the person")
         << " moves first, in the order of the clicks: the\n"
            "# cells in the order they were marked, the first mover's first, then the result.\n";
    for (const PlayedGame &game : PlayAllGames(computerFirst)) {
        for (int cell : MarkedCells(game))
            file << cell << ' ';
        file << ResultWord(game.Result) << '\n';
    }
    file.close();
    if (!file) {
        std::cerr << "record_games: could not write " << path << '\n';
        return false;
    }
    std::cout << "wrote " << path << '\n';
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: record_games FOLDER\n";
        return 2;
    }
    return Record(argv[1], false) && Record(argv[1], true) ? 0 : 1;
}
