// Device data of the Мелот convectors: the nominal output of a casing size
// and length without fans, the output of "Мелот В" with its fans on, the
// factor of the rolled grille, the exponent of the temperature correction
// and the nine fixed lengths of the height-85 sizes. Pure lookups over
// constant tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace melot {

// The models by their index in the model list Combo2.
inline constexpr std::int16_t model_melot = 0;
inline constexpr std::int16_t model_melot_v = 1;

// The exponent Kof_N: fans running, and natural convection.
inline constexpr float fan_exponent = 1.12f;
inline constexpr float natural_exponent = 1.34f;

// L_Fix: the casing lengths of the height-85 sizes, in the order the list
// shows them and the search walks them.
inline constexpr std::array<std::int16_t, 9> fixed_lengths{630,  1000, 1400, 1800, 2200,
                                                           2600, 3000, 3400, 3800};

// The nominal output in W, c × L − b of the size key ("200х80", Cyrillic
// "х") and model, passed through text: on a "," system truncated, on a "."
// system rounded half to even. 0 for a key or model without a row. Every
// 16-bit length gives a 16-bit output.
std::int16_t melot_nominal_output(std::string_view size_key, std::int16_t length,
                                  std::int16_t model, char separator);

// The output in W of "Мелот В" with its fans on, a × L² + c × L − b passed
// through text; 0 for a key without a row. Nothing when the output leaves
// the 16-bit range (very long or negative lengths).
std::optional<std::int16_t> melot_fan_output(std::string_view size_key, std::int16_t length,
                                             char separator);

// The grille factor of the grille key (Tip_resh), gap between slats and
// model; 1 for every combination without a row.
float melot_grille_factor(std::string_view grille_key, std::int16_t gap, std::int16_t model);

} // namespace melot
