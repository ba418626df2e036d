#include "ln_catalogue.h"

#include <array>
#include <limits>

namespace ln {
namespace {

// Output per section, W, by mounting size and columns in depth (1 to 4);
// 0 marks an empty cell. Only 79.2 and 122.5 are fractional; they are
// multiplied in double precision, the other cells in 16-bit integers.
struct SizeRow {
    std::int16_t size;
    std::array<double, 4> per_section;
};

constexpr std::array<SizeRow, 9> per_section_output{{
    {300, {27, 45, 64, 79.2}},
    {500, {39, 70, 98, 122.5}},
    {750, {52, 98, 137, 0}},
    {900, {59, 116, 160, 0}},
    {1000, {65, 127, 180, 0}},
    {1200, {75, 150, 207, 0}},
    {1500, {91, 175, 253, 0}},
    {1750, {103, 214, 292, 0}},
    {2000, {116, 243, 330, 0}},
}};

// Section-count factor bands: closed ranges of counts for each group of
// columns in depth.
struct FactorBand {
    std::int16_t first_columns, last_columns;
    std::int16_t first_sections, last_sections;
    float factor;
};

constexpr std::array<FactorBand, 20> factor_bands{{
    {1, 1, 4, 5, 1.02f},   {1, 1, 6, 7, 1.01f},   {1, 1, 8, 20, 1.0f},   {1, 1, 21, 30, 0.99f},
    {1, 1, 31, 40, 0.98f}, {1, 1, 41, 50, 0.97f}, {2, 3, 4, 5, 1.03f},   {2, 3, 6, 7, 1.02f},
    {2, 3, 8, 9, 1.01f},   {2, 3, 10, 20, 1.0f},  {2, 3, 21, 30, 0.99f}, {2, 3, 31, 40, 0.98f},
    {2, 3, 41, 50, 0.96f}, {4, 5, 4, 5, 1.035f},  {4, 5, 6, 7, 1.025f},  {4, 5, 8, 9, 1.015f},
    {4, 5, 10, 20, 1.0f},  {4, 5, 21, 30, 0.98f}, {4, 5, 31, 40, 0.97f}, {4, 5, 41, 50, 0.95f},
}};

bool is_whole(double v) {
    return v == static_cast<double>(static_cast<int>(v));
}

} // namespace

std::optional<float> ln_nominal_output(std::int16_t columns, std::int16_t size,
                                       std::int16_t sections) {
    if (columns < 1 || columns > 4)
        return 0.0f;
    for (const SizeRow &row : per_section_output) {
        if (row.size != size)
            continue;
        const double cell = row.per_section[static_cast<std::size_t>(columns - 1)];
        if (!is_whole(cell))
            return static_cast<float>(static_cast<double>(sections) * cell);
        const int product = sections * static_cast<int>(cell);
        if (product < std::numeric_limits<std::int16_t>::min() ||
            product > std::numeric_limits<std::int16_t>::max())
            return std::nullopt;
        return static_cast<float>(product);
    }
    return 0.0f;
}

float ln_section_factor(std::int16_t columns, std::int16_t sections) {
    for (const FactorBand &band : factor_bands)
        if (columns >= band.first_columns && columns <= band.last_columns &&
            sections >= band.first_sections && sections <= band.last_sections)
            return band.factor;
    return 0.0f;
}

} // namespace ln
