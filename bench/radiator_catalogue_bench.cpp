// The catalogue lookups of the radiator programs over every depth, listed
// mounting size and section count their windows can ask for.
#include "lidorna_catalogue.h"
#include "ln_catalogue.h"
#include "lookup_grid.h"
#include "radiator_chain.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// Shared by ln_nominal_output and radiator_exponent, so a change here alters both grids. The
// extent must match the list: a larger one would be filled up with zeros and add lookups of size
// 0.
constexpr std::array<std::int16_t, 9> ln_sizes{300, 500, 750, 900, 1000, 1200, 1500, 1750, 2000};
// Has 155 and 1250 where ln_sizes has 900 and 1200.
constexpr std::array<std::int16_t, 9> lidorna_sizes{155,  300,  500,  750, 1000,
                                                    1250, 1500, 1750, 2000};

// 5 column counts by 9 sizes by 50 section counts make 2250 lookups a pass. n goes up in the
// innermost loop header, after each call, and so ends as the number of calls.
void ln_nominal_output(benchmark::State &state) {
    bench::time_lookups(state, [] {
        std::size_t n = 0;
        for (std::int16_t columns = 1; columns <= 5; ++columns)
            for (const std::int16_t size : ln_sizes)
                for (std::int16_t sections = 1; sections <= 50; ++sections, ++n)
                    benchmark::DoNotOptimize(ln::ln_nominal_output(columns, size, sections));
        return n;
    });
}
BENCHMARK(ln_nominal_output);

// The factor takes no mounting size, so the grid is 5 by 50, 250 lookups.
void ln_section_factor(benchmark::State &state) {
    bench::time_lookups(state, [] {
        std::size_t n = 0;
        for (std::int16_t columns = 1; columns <= 5; ++columns)
            for (std::int16_t sections = 1; sections <= 50; ++sections, ++n)
                benchmark::DoNotOptimize(ln::ln_section_factor(columns, sections));
        return n;
    });
}
BENCHMARK(ln_section_factor);

// Three models, two row counts, 9 sizes and the 54 section counts from 3 to 56 make 2916 lookups.
void lidorna_nominal_output(benchmark::State &state) {
    bench::time_lookups(state, [] {
        std::size_t n = 0;
        for (std::int16_t model = 0; model <= 2; ++model)
            for (std::int16_t rows = 1; rows <= 2; ++rows)
                for (const std::int16_t size : lidorna_sizes)
                    for (std::int16_t sections = 3; sections <= 56; ++sections, ++n)
                        benchmark::DoNotOptimize(
                            lidorna::lidorna_nominal_output(model, rows, size, sections));
        return n;
    });
}
BENCHMARK(lidorna_nominal_output);

// Without model and size the grid shrinks to 2 by 54, 108 lookups.
void lidorna_section_factor(benchmark::State &state) {
    bench::time_lookups(state, [] {
        std::size_t n = 0;
        for (std::int16_t rows = 1; rows <= 2; ++rows)
            for (std::int16_t sections = 3; sections <= 56; ++sections, ++n)
                benchmark::DoNotOptimize(lidorna::lidorna_section_factor(rows, sections));
        return n;
    });
}
BENCHMARK(lidorna_section_factor);

// Depth starts at 0 here, while the column counts above start at 1; 6 depths by 9 sizes make 54
// lookups.
void radiator_exponent(benchmark::State &state) {
    bench::time_lookups(state, [] {
        std::size_t n = 0;
        for (std::int16_t depth = 0; depth <= 5; ++depth)
            for (const std::int16_t size : ln_sizes) {
                benchmark::DoNotOptimize(calc::radiator_exponent(depth, size));
                ++n;
            }
        return n;
    });
}
BENCHMARK(radiator_exponent);

} // namespace
