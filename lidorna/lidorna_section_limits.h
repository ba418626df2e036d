// The highest section count that a Лидорна device allows, by model, rows in
// depth and mounting size: the table behind UpDown_sec_Max.
#pragma once

#include <cstdint>
#include <optional>

namespace lidorna {

// Nothing where the table names no bound for the combination: the bound
// then stays as it was.
std::optional<std::int16_t> lidorna_highest_section_count(std::int16_t model, std::int16_t rows,
                                                          std::int16_t size);

} // namespace lidorna
