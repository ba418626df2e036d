// The hint written into the required-output box in the search direction:
// "<" and the largest output of the chosen device less a margin.
#pragma once

#include <string>

namespace calc {

// "<" + double_text(read_number(single_text(max_output)) - margin): on a ","
// system the fraction of the largest output is lost before the margin.
std::string output_hint(float max_output, double margin, char separator);

} // namespace calc
