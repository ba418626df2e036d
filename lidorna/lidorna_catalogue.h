// Device data of the Лидорна column radiators: the nominal output of a
// device of a model, rows in depth, mounting size and section count, and
// the section-count factor. Pure lookups over constant tables.
#pragma once

#include <cstdint>
#include <optional>

namespace lidorna {

// The models by their index in the model list Combo2.
inline constexpr std::int16_t model_lidorna = 0;
inline constexpr std::int16_t model_a25 = 1;
inline constexpr std::int16_t model_a40 = 2;

// The nominal output of the whole device, W: sections times the output per
// section of the (size, model, rows) cell, 0 without a cell. A whole-number
// cell is multiplied in 16-bit integers and gives nothing when the product
// leaves the 16-bit range; a fractional cell is multiplied in double
// precision and rounded to single.
std::optional<float> lidorna_nominal_output(std::int16_t family, std::int16_t rows,
                                            std::int16_t size, std::int16_t sections);

// The section-count factor by rows in depth and section count; 1.0 outside
// the bands and for rows other than 1 and 2.
float lidorna_section_factor(std::int16_t rows, std::int16_t sections);

} // namespace lidorna
