// SPDX-License-Identifier: MIT
#include "game.h"
#include "play.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A mix that reaches every step of the chooser: win, block, centre, fork, extension, first free
// cell and the full board.
std::vector<TBoard> Positions() {
    std::vector<TBoard> positions;
    for (const char *text : {"00.|XX.|...", "XX.|X00|...", "...|...|...", ".X.|0X.|.0.",
                             "0..|.X.|...", "X..|.0.|...", "X0X|X00|0XX", "..X|X0X|..0"})
        positions.push_back(ParseBoard(text));
    return positions;
}

void BM_ComputerMove(benchmark::State &state) {
    const std::vector<TBoard> positions = Positions();
    std::size_t next = 0;
    for (auto _ : state) {
        Board = positions[next];
        next = (next + 1) % positions.size();
        ComputerMove();
        benchmark::DoNotOptimize(Board);
    }
}
BENCHMARK(BM_ComputerMove);

void BM_CheckGameEnd(benchmark::State &state) {
    const std::vector<TBoard> positions = Positions();
    std::size_t next = 0;
    for (auto _ : state) {
        Board = positions[next];
        next = (next + 1) % positions.size();
        benchmark::DoNotOptimize(CheckGameEnd());
    }
}
BENCHMARK(BM_CheckGameEnd);

void BM_AllGames(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayAllGames(false));
        benchmark::DoNotOptimize(PlayAllGames(true));
    }
}
BENCHMARK(BM_AllGames)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
