// The counts, lengths and sizes each program's rules compare with, and
// the inputs at which its 16-bit arithmetic overflows: a random walk over
// the window types numbers next to each of them.
#pragma once

#include <array>

namespace programs {

// Both ЛН/ЛНД editions: sizes and counts of the rules, and the counts at
// which 16-bit products of the catalogue overflow (100 x 330 W, 1214 x 27 W).
inline constexpr std::array<int, 26> ln_walk_bounds{
    1,   2,   3,   4,   5,    8,    16,   35,   50,   100, 1213, 1214, 300,
    500, 600, 750, 900, 1000, 1200, 1500, 1750, 2000, 20,  21,   30,   40};

inline constexpr std::array<int, 32> lidorna_walk_bounds{
    1,  2,  3,  5,  6,  7,   8,   9,   10,  12,  14,  16,   17,   19,   20,   21,
    30, 32, 45, 49, 56, 155, 300, 499, 500, 600, 750, 1000, 1250, 1750, 1999, 2000};

// Widths, heights, gaps, the fixed lengths, the threshold of the "Мелот"
// coefficients, and the lengths from which fan outputs leave 16 bits.
inline constexpr std::array<int, 30> melot_walk_bounds{
    80,  85,   100,  120,  200,  240,  260,  300,  360,  380,  10,    12,    18,    20,    630,
    800, 1000, 1400, 3000, 3100, 3101, 3800, 5000, 4900, 5100, 10785, 13020, 13180, 19784, 900};

// Widths, heights, the length grid and its ends, and the lengths where the
// largest outputs leave 16 bits.
inline constexpr std::array<int, 24> tilvar_walk_bounds{
    80,   110,  130,  180,  230,  250,  400,  500,  600,  700,  900,   1500,
    1600, 2000, 2200, 2300, 2500, 6500, 6600, 7000, 7100, 9999, 30000, 100};

} // namespace programs
