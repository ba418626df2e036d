// The catalogue lookups of the convector programs over every key their
// windows can build from their lists (keys without a row among them) and
// the lengths they offer.
#include "lookup_grid.h"
#include "melot_catalogue.h"
#include "tilvar_catalogue.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every "widthхheight" of the lists, and the type with the exchangers.
template <std::size_t W, std::size_t H>
std::vector<std::string>
size_keys(std::string_view prefix, const std::array<std::string_view, W> &widths,
          const std::array<std::string_view, H> &heights, std::string_view suffix = {}) {
    // Widths run in the outer loop and heights in the inner one, so the result holds W times H
    // keys in the order 200х80, 200х85 and so on. The separator is the Cyrillic letter х; a key
    // spelled with a Latin x would be a different string.
    std::vector<std::string> keys;
    for (const std::string_view width : widths)
        for (const std::string_view height : heights)
            keys.push_back(std::string(prefix) + std::string(width) + "х" + std::string(height) +
                           std::string(suffix));
    return keys;
}

// Six widths by four heights give 24 keys, from 200х80 to 380х120.
std::vector<std::string> melot_keys() {
    return size_keys("", std::array<std::string_view, 6>{"200", "240", "260", "300", "360", "380"},
                     std::array<std::string_view, 4>{"80", "85", "100", "120"});
}

// Three types, six exchanger suffixes and 5 by 8 sizes give 720 keys, the first being "Тильвар
// 80х80 1то". The spaces belong to the type and suffix literals, since size_keys adds none.
std::vector<std::string> tilvar_keys() {
    std::vector<std::string> keys;
    for (const std::string_view type : {"Тильвар ", "Тильвар мини ", "Тильвар плюс "})
        for (const std::string_view exchangers : {" 1то", " 2то", " 3то", " 4то", " 6то", " 8то"})
            for (std::string &key :
                 size_keys(type, std::array<std::string_view, 5>{"80", "110", "130", "180", "230"},
                           std::array<std::string_view, 8>{"80", "130", "250", "400", "500", "600",
                                                           "700", "900"},
                           exchangers))
                keys.push_back(std::move(key));
    return keys;
}

// The keys are built before the timed loop, so string building stays out of the measured time. One
// pass makes 24 keys by 43 lengths by 2 models, 2064 lookups.
void melot_nominal_output(benchmark::State &state) {
    const std::vector<std::string> keys = melot_keys();
    bench::time_lookups(state, [&keys] {
        std::size_t n = 0;
        for (const std::string &key : keys)
            for (std::int16_t length = 800; length <= 5000; length += 100)
                for (std::int16_t model = 0; model <= 1; ++model, ++n)
                    benchmark::DoNotOptimize(melot::melot_nominal_output(key, length, model, ','));
        // The time of one lookup is worked out from this count, so it must equal the calls made in
        // the pass.
        return n;
    });
}
BENCHMARK(melot_nominal_output);

// Each of the 24 keys meets every entry of melot::fixed_lengths, so the count follows that list
// when it changes.
void melot_fan_output(benchmark::State &state) {
    const std::vector<std::string> keys = melot_keys();
    bench::time_lookups(state, [&keys] {
        std::size_t n = 0;
        for (const std::string &key : keys)
            for (const std::int16_t length : melot::fixed_lengths) {
                benchmark::DoNotOptimize(melot::melot_fan_output(key, length, ','));
                ++n;
            }
        return n;
    });
}
BENCHMARK(melot_fan_output);

// The keys are literals, and each becomes a string_view inside the timed pass. 5 keys by 4 gaps by
// 2 models make 40 lookups.
void melot_grille_factor(benchmark::State &state) {
    bench::time_lookups(state, [] {
        std::size_t n = 0;
        for (const std::string_view key : {"Ал", "Нерж", "Дерево 10", "Дерево 15", "Дерево 20"})
            for (const std::int16_t gap : std::array<std::int16_t, 4>{10, 12, 18, 20})
                for (std::int16_t model = 0; model <= 1; ++model, ++n)
                    benchmark::DoNotOptimize(melot::melot_grille_factor(key, gap, model));
        return n;
    });
}
BENCHMARK(melot_grille_factor);

void tilvar_exponent(benchmark::State &state) {
    const std::vector<std::string> keys = tilvar_keys();
    bench::time_lookups(state, [&keys] {
        for (const std::string &key : keys)
            benchmark::DoNotOptimize(tilvar::tilvar_exponent(key));
        // There is one lookup per key, so the size of the list, 720, serves as the count.
        return keys.size();
    });
}
BENCHMARK(tilvar_exponent);

// Two connections and three lengths for each of the 720 keys make 4320 lookups a pass.
void tilvar_nominal_output(benchmark::State &state) {
    const std::vector<std::string> keys = tilvar_keys();
    bench::time_lookups(state, [&keys] {
        std::size_t n = 0;
        for (const std::string &key : keys)
            for (std::int16_t connection = 0; connection <= 1; ++connection)
                for (const std::int16_t length : std::array<std::int16_t, 3>{500, 1200, 2200}) {
                    benchmark::DoNotOptimize(
                        tilvar::tilvar_nominal_output(key, connection, length, ','));
                    ++n;
                }
        return n;
    });
}
BENCHMARK(tilvar_nominal_output);

} // namespace
