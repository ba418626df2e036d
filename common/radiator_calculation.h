// The press of the calculate button in a radiator program: read the device
// and the temperatures from the window, refuse input the formulas cannot
// take, run the correction chain and write the result lines.
#pragma once

#include "calculator_window.h"
#include "radiator_chain.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace calc {

// The program's catalogue for a depth (columns or rows, from Tip) and a
// mounting size (from Combo1).
using CatalogueFor = std::function<RadiatorCatalogue(std::int16_t depth, std::int16_t size)>;

struct RadiatorProgram {
    std::string_view depth_field; // how the warnings name the Tip box
    CatalogueFor catalogue_for;
};

// Direction 0: the output of the device described in the window, written as
// the result line with the designation, and the flow line when asked.
void calculate_device_output(CalculatorWindow &window, const RadiatorProgram &program,
                             float delta_t, const std::string &designation, bool write_flow_line);

// Direction 1: the smallest section count from lowest to highest whose
// device reaches the output typed into Sekchia, and that device's output.
void calculate_section_count(CalculatorWindow &window, const RadiatorProgram &program,
                             float delta_t, std::int16_t lowest, std::int16_t highest);

} // namespace calc
