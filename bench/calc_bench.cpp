// SPDX-FileCopyrightText: 2026 Tolvik team
// SPDX-License-Identifier: GPL-3.0-or-later

// Time of one result-field calculation and of reading a pasted megabyte.
// Run by hand: build/bench/calc_bench

#include "core/calc/charge_time.h"
#include "core/calc/number_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void chargeTimeTypical(benchmark::State &state)
{
    const char *const pairs[][2] = {{"1000", "100"}, {"2300", "250"}, {"1000", "250"}, {"100", "7"}, {"600", "1000"}};
    std::size_t n = 0;
    for (auto _ : state) {
        const auto &pair = pairs[n++ % std::size(pairs)];
        benchmark::DoNotOptimize(calc::chargeTimeText(pair[0], pair[1]));
    }
}
BENCHMARK(chargeTimeTypical);

void chargeTimeLargest(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::chargeTimeText("2147483647", "1"));
}
BENCHMARK(chargeTimeLargest);

void readIntegerMegabyte(benchmark::State &state)
{
    // A valid megabyte (leading zeros) and an invalid one (a blank at the end):
    // both are read to their last byte.
    const std::string valid = std::string(1 << 20, '0') + "1000";
    const std::string invalid = valid + ' ';
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::readInteger(valid));
        benchmark::DoNotOptimize(calc::readInteger(invalid));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(valid.size() + invalid.size()));
}
BENCHMARK(readIntegerMegabyte)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
