// Times a catalogue lookup over a whole grid of keys per iteration and
// reports the time of one lookup as the counter "per_lookup" (seconds).
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

template <typename Grid> void time_lookups(benchmark::State &state, Grid grid) {
    std::size_t lookups = 0;
    for (auto _ : state)
        lookups = grid();
    state.counters["per_lookup"] = benchmark::Counter(
        static_cast<double>(lookups),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace bench
