// Device data of the ЛН and ЛНД sectional radiators, shared by both
// editions of the calculator. The family enters no lookup: ЛН and ЛНД have
// the same outputs and factors.
#pragma once

#include <cstdint>
#include <optional>

namespace ln {

// The nominal output of the whole device, W: sections times the output per
// section of the (size, columns) cell; 0 without a cell. Nothing when the
// 16-bit product of a whole-number cell overflows.
std::optional<float> ln_nominal_output(std::int16_t columns, std::int16_t size,
                                       std::int16_t sections);

// The section-count factor by columns in depth and section count; 0 outside
// the bands.
float ln_section_factor(std::int16_t columns, std::int16_t sections);

} // namespace ln
