// What the press of melot_calc computes, as a value: the output of the
// described convector, or the shortest casing length whose output exceeds
// the required one; and the pieces the largest-output hint shares with it.
#pragma once

#include "convector_calculation.h"
#include "melot_catalogue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace melot {

// How the chosen device draws its air: "Мелот", or "Мелот В" with its fans
// not ticked, by natural convection; "Мелот В" ticked with its fans; with no
// model chosen, neither.
enum class Convection { none, natural, fans };

Convection convection_of(std::int16_t model, bool fans_ticked);

// Kof_N for the convection; with no model chosen it keeps its value.
float exponent_of(Convection convection, float kept);

// (Delta_T / 70) ^ Kof_N in double precision; nothing for a head below zero
// (no real power) or one whose factor leaves the single range.
std::optional<double> melot_temperature_factor(float delta_t, float exponent);

// The catalogue output at a length: without fans, or with them running;
// nothing when it leaves the 16-bit range.
std::optional<std::int16_t> catalogue_output(std::string_view size_key, std::int16_t length,
                                             std::int16_t model, Convection convection,
                                             char separator);

// What the press reads from the window.
struct MelotInput {
    calc::Direction direction = calc::Direction::output;
    std::int16_t model = model_melot; // the chosen index of the model list, -1 for none
    bool fans_ticked = false;
    std::string size_key;   // width text "х" height text
    double height = 0;      // the height's number: 85 takes the fixed-length list
    double box_length = 0;  // the number of the length box
    double list_length = 0; // the number of the fixed-length list
    double gap = 0;         // the number of the gap list
    std::string grille_key; // Tip_resh
    double required = 0;    // the number of the required-output box
    float delta_t = 0;
    float exponent = 0;                                               // Kof_N before the press
    std::array<std::int16_t, 9> fixed_lengths = melot::fixed_lengths; // L_Fix
    char separator = ',';
};

// What it used and found. The exponent is set first, the grille factor once
// the head and the gap are taken; the press result holds the device of the
// line, or why there is none.
struct MelotResult {
    calc::ConvectorResult press;
    Convection convection = Convection::none;
    bool fixed_lengths = false; // height 85: the fixed-length list and L_Fix
    float exponent = 0;         // Kof_N
    std::optional<float> grille_factor;
};

MelotResult melot_calculation(const MelotInput &input);

} // namespace melot
