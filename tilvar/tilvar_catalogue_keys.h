// How the tilvar_calc window names and computes its device: the model keys
// the catalogue is looked up with, the temperature factor and the hint of
// the largest output. Pure functions of the lists' texts and the head.
#pragma once

#include "form.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilvar {

struct ModelKeys {
    std::string exponent; // type width "х" height exchangers
    std::string output;   // the same, but "Тильвар плюс 130" for the base type
};

// From the texts of Combo2, Combo4, Combo1 and Combo5 as they stand.
ModelKeys model_keys(const calc::Form &form);

// The chosen position of Combo6; -1 when none is chosen.
std::int16_t connection_index(const calc::Form &form);

// (Delta_T / 70) raised to 1 + m, in double precision.
double temperature_factor(float delta_t, float m);

// "<" and the output at 2200 mm less 40 W: the product in double precision
// written as text and read back first. Empty when the head is below 0 or
// beyond the single range, where the factor has no value, and when the
// factor or the output leaves the single range.
std::string max_output_hint(const ModelKeys &keys, std::int16_t connection, float delta_t,
                            char separator);

} // namespace tilvar
