// SPDX-License-Identifier: MIT
// Writes the files of tests/games anew from the rules in game/: every game a person can play,
// as PlayAllGames plays it. After a change of strategy, their diff shows every game it changed.
// Usage: record_games FOLDER
#include "game.h"
#include "play.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

bool Record(const std::string &folder, bool computerFirst) {
    const std::string path = folder + "/" + std::string(RecordedGamesFile(computerFirst));
    std::ofstream file(path);
    file << "# Every game a person can play when "
         << (computerFirst ? "the computer" : "the person")
         << " moves first, in the order of the clicks: the\n"
            "# cells in the order they were marked, the first mover's first, then the result.\n";
    for (const PlayedGame &game : PlayAllGames(computerFirst)) {
        for (int cell : game.Marks)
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
