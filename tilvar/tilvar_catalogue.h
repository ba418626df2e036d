// Device data of the Тильвар convectors: the exponent increment of every
// model and the nominal output at a temperature head of 70 °C as a straight
// line over the casing length, one line per connection. Pure lookups over
// constant tables; a model is named by its key, type, width "х" height and
// exchangers, e.g. "Тильвар плюс 130х250 1то".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tilvar {

// The connection by its position in the list Combo6.
inline constexpr std::int16_t connection_direct = 0; // "Прямое"
inline constexpr std::int16_t connection_valve = 1;  // "Термоклапан"

// The casing lengths the window steps between and the search walks, mm.
inline constexpr std::int16_t shortest_length = 500;
inline constexpr std::int16_t longest_length = 2200;

// The exponent increment m of the model (the temperature ratio is raised to
// 1 + m); 0 for a key without a row.
float tilvar_exponent(std::string_view key);

// length·k − c of the model's line for the connection, rounded to single
// precision and then to whole watts through its text: on a "," system the
// fraction is cut off, on a "." system it is rounded, halves to even. 0 for
// a key without a row or another connection; nothing when the watts leave
// the 16-bit range (a length far beyond the lengths the window offers).
std::optional<std::int16_t> tilvar_nominal_output(std::string_view key, std::int16_t connection,
                                                  std::int16_t length, char separator);

} // namespace tilvar
