/*
 * Turns a model, rows in depth, mounting size and section count into a nominal output, and rows
 * and sections into a correction factor. The output path finds one cell of the constant table and
 * lets that cell's value pick the arithmetic: whole cells go through a range-checked integer
 * product, fractional ones through a double product. The factor lookup is separate from it.
 * Nothing here is written at run time, so the calls may come in any order.
 */
#include "lidorna_catalogue.h"

#include "single.h"

#include <array>
#include <cstddef>
#include <limits>

namespace lidorna {
namespace {

constexpr std::size_t model_count = 3;
constexpr std::size_t row_counts = 2; // 1 and 2 rows in depth

// Output per section, W, of one mounting size: by model, then by rows in
// depth (1, 2). 0 marks an empty cell.
struct SizeRow {
    std::int16_t size;
    std::array<std::array<double, row_counts>, model_count> per_section;
};

constexpr std::array<SizeRow, 9> per_section_output{{
    //      Лидорна        Лидорна A25      Лидорна A40
    {155, {{{42.5, 74}, {0, 0}, {0, 0}}}},
    {300, {{{63.5, 112.5}, {28, 42}, {37, 63}}}},
    {500, {{{102, 180}, {42.2, 63.8}, {56, 99}}}},
    {750, {{{138, 220}, {59, 90}, {75.6, 134.6}}}},
    {1000, {{{177, 264}, {76.5, 118}, {98.2, 176.3}}}},
    {1250, {{{218, 355}, {92.5, 145}, {120, 218}}}},
    {1500, {{{275, 458}, {109.6, 172.7}, {142, 259.2}}}},
    {1750, {{{355, 585}, {126.6, 202}, {164.2, 300}}}},
    {2000, {{{405, 660}, {143.5, 230.2}, {186.8, 341.5}}}},
}};

constexpr bool is_whole(double cell) {
    return cell == static_cast<double>(static_cast<int>(cell));
}

constexpr int fractional_cells() {
    int count = 0;
    for (const SizeRow &row : per_section_output)
        for (const auto &model : row.per_section)
            for (double cell : model)
                count += is_whole(cell) ? 0 : 1;
    return count;
}

// Being whole or not decides which product a cell gets, so an edit that changes the number of
// fractional cells stops the build until this count is changed too.
static_assert(fractional_cells() == 20);

// A closed range of section counts with its factor, for one row count.
struct FactorBand {
    std::int16_t rows;
    std::int16_t first_sections, last_sections;
    float factor;
};

constexpr std::array<FactorBand, 13> factor_bands{{
    {1, 3, 5, 1.02f},
    {1, 6, 7, 1.01f},
    {1, 8, 20, 1.0f},
    {1, 21, 30, 0.99f},
    {1, 31, 40, 0.98f},
    {1, 41, 56, 0.97f},
    {2, 3, 5, 1.03f},
    {2, 6, 7, 1.02f},
    {2, 8, 9, 1.01f},
    {2, 10, 20, 1.0f},
    {2, 21, 30, 0.99f},
    {2, 31, 40, 0.98f},
    {2, 41, 56, 0.96f},
}};

// The per-section cell of a device, or nothing without a column or a row.
std::optional<double> per_section(std::int16_t family, std::int16_t rows, std::int16_t size) {
    // Both indices are checked before the array access below. Rows count from 1, so 2 rows read
    // element 1.
    if (family < 0 || family >= static_cast<int>(model_count) || rows < 1 ||
        rows > static_cast<int>(row_counts))
        return std::nullopt;
    for (const SizeRow &row : per_section_output)
        if (row.size == size)
            return row
                .per_section[static_cast<std::size_t>(family)][static_cast<std::size_t>(rows - 1)];
    return std::nullopt;
}

// The product is formed in int and then held to the 16-bit range: 49 sections of 660 W give 32340,
// while 50 give 33000, which is above 32767 and so yields nothing.
std::optional<float> whole_product(std::int16_t sections, double cell) {
    const int product = sections * static_cast<int>(cell);
    if (product < std::numeric_limits<std::int16_t>::min() ||
        product > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<float>(product);
}

} // namespace

std::optional<float> lidorna_nominal_output(std::int16_t family, std::int16_t rows,
                                            std::int16_t size, std::int16_t sections) {
    const auto cell = per_section(family, rows, size);
    // A missing cell is an output of 0; the empty result is kept for overflow. A 0 cell in the
    // table also ends as 0, through the whole-number product.
    if (!cell)
        return 0.0f;
    if (is_whole(*cell))
        return whole_product(sections, *cell);
    return calc::single(static_cast<double>(sections) * *cell);
}

float lidorna_section_factor(std::int16_t rows, std::int16_t sections) {
    // The bands of one row count do not overlap, so their order does not matter: with 2 rows, 9
    // sections give 1.01 and 10 give 1.0.
    for (const FactorBand &band : factor_bands)
        if (rows == band.rows && sections >= band.first_sections && sections <= band.last_sections)
            return band.factor;
    return 1.0f;
}

} // namespace lidorna
