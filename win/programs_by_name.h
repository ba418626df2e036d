// The programs of the suite by name, for the Windows tools that open any of
// them: the scenario driver, the picture tool, the smoke test and the
// start-up harness.
#pragma once

#include "program_start.h"

#include <string_view>
#include <vector>

namespace win {

// Nothing for a name that is not one of the programs.
WindowFactory program_by_name(std::string_view name);

std::vector<std::string_view> program_list();

} // namespace win
