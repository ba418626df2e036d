// The device of a window at the standard coolant regimes, each with the room
// air temperature the window holds: for each regime a copy of the window as
// it stands has its result line emptied, gets the regime's inlet and outlet
// typed into its boxes and its calculate button pressed, with all their
// handling. The copy's message boxes are kept, not shown; the window itself
// is left as it was.
#pragma once

#include "calculator_window.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace calc {

struct CoolantRegime {
    std::string_view inlet;
    std::string_view outlet;
};

// Inlet/outlet, °C, in the order the sheet and the table show them.
inline constexpr std::array<CoolantRegime, 6> coolant_regimes{{
    {"90", "70"},
    {"80", "60"},
    {"75", "65"},
    {"70", "55"},
    {"55", "45"},
    {"45", "35"},
}};

struct ShownMessage {
    int code;
    std::string text;
};

struct RegimeResult {
    CoolantRegime regime;
    std::string air;                    // TxtTemp_voz as it stands
    std::string result;                 // the copy's Label5 after its press
    std::vector<ShownMessage> messages; // what the copy's events showed, in order
};

// One result a regime, in the order of coolant_regimes.
std::vector<RegimeResult> results_at_regimes(const CalculatorWindow &window);

// "90/70/20": inlet, outlet and air as the regime's line names them.
std::string regime_name(const RegimeResult &result);

// The copy's result line, then each message its press showed, in
// brackets, a line feed of a message written as a blank.
std::string regime_outcome(const RegimeResult &result);

} // namespace calc
