// The window's side of a radiator press: read the device and the
// temperatures from the boxes, and turn the press's result into its
// message boxes and lines.
#pragma once

#include "calculator_window.h"
#include "radiator_press.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// The input with the boxes' part read into it: the depth from Tip, the size
// from Combo1, the sections (output direction) or the required output
// (search direction) from Sekchia, the coolant temperatures. Nothing, after
// a warning naming the box, when a number that must fit 16 bits does not;
// depth_field is how the warning names Tip.
std::optional<RadiatorPressInput> read_radiator_boxes(CalculatorWindow &window,
                                                      std::string_view depth_field,
                                                      RadiatorPressInput input);

// The designation of the search's result line: the family, depth and size
// texts as they stand, with the count found.
std::string found_device_designation(const Form &form, std::int16_t sections);

// The not-found notice, then the refusal's warning or the result line with
// the designation and, when asked, the flow line. True when the result line
// was written.
bool show_radiator_result(CalculatorWindow &window, const RadiatorPressResult &result,
                          const std::string &designation, bool write_flow_line);

// What a press used, for the calculation sheet.
std::vector<SheetEntry> radiator_sheet_entries(const RadiatorPressResult &result,
                                               std::string_view required_output, char separator);

} // namespace calc
