/*
 * Finds the upper bound on sections by scanning a constant table for the entry whose model and
 * size range fit, then choosing that entry's bound by rows in depth. An empty result tells the
 * caller to keep its present bound, and it arises both when no entry fits and when the entry has
 * no bound for those rows.
 */
#include "lidorna_section_limits.h"

#include "lidorna_catalogue.h"

#include <array>

namespace lidorna {
namespace {

// Marks a bound the table leaves open; 0 can serve because the real bounds are all positive.
constexpr std::int16_t unchanged = 0;

// A closed range of mounting sizes of one model with its bounds for 1 and 2
// rows; an entry for any rows holds for every row count.
struct SectionLimit {
    std::int16_t model;
    std::int16_t first_size, last_size;
    std::int16_t one_row, two_rows;
    bool any_rows = false;
};

// The size ranges of one model must stay disjoint, because the scan stops at the first fit. Sizes
// in a gap, such as 600, match no entry.
constexpr std::array<SectionLimit, 22> section_limits{{
    {model_lidorna, 155, 499, 32, 29},      {model_lidorna, 500, 500, 32, 19},
    {model_lidorna, 750, 750, 26, 14},      {model_lidorna, 1000, 1000, 16, 10},
    {model_lidorna, 1250, 1250, 16, 8},     {model_lidorna, 1500, 1500, 14, 7},
    {model_lidorna, 1750, 1750, 12, 6},     {model_lidorna, 2000, 2000, 11, 5},
    {model_a25, 300, 500, 56, 56, true},    {model_a25, 750, 750, 56, 50},
    {model_a25, 1000, 1749, 30, 30},        {model_a25, 1750, 1750, 30, 25},
    {model_a25, 1751, 1999, 30, unchanged}, {model_a25, 2000, 2000, 30, 23},
    {model_a40, 300, 300, 45, 45, true},    {model_a40, 500, 500, 45, 42},
    {model_a40, 750, 750, 45, 30},          {model_a40, 1000, 1000, 30, 22},
    {model_a40, 1250, 1250, 30, 19},        {model_a40, 1500, 1500, 30, 17},
    {model_a40, 1750, 1750, 26, 14},        {model_a40, 2000, 2000, 24, 12},
}};

std::int16_t bound_for_rows(const SectionLimit &limit, std::int16_t rows) {
    // Such an entry answers even for a row count other than 1 or 2, which would otherwise give no
    // bound.
    if (limit.any_rows)
        return limit.one_row;
    if (rows == 1)
        return limit.one_row;
    if (rows == 2)
        return limit.two_rows;
    return unchanged;
}

} // namespace

std::optional<std::int16_t> lidorna_highest_section_count(std::int16_t model, std::int16_t rows,
                                                          std::int16_t size) {
    for (const SectionLimit &limit : section_limits) {
        if (limit.model != model || size < limit.first_size || size > limit.last_size)
            continue;
        const std::int16_t bound = bound_for_rows(limit, rows);
        // Model 1 at size 1800 shows both outcomes: 1 row gives 30, 2 rows give nothing.
        if (bound == unchanged)
            return std::nullopt;
        return bound;
    }
    return std::nullopt;
}

} // namespace lidorna
