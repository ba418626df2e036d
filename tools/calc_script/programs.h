// The five calculators by program name, as the scenario driver, the picture
// tool, the start-up harness and the benchmarks open them.
#pragma once

#include "calculator_window.h"

#include <memory>
#include <string_view>
#include <vector>

using WindowFactory = std::unique_ptr<calc::CalculatorWindow> (*)(char, calc::MessageBox &);

// Nothing for a name that is not one of the programs.
WindowFactory find_program(std::string_view name);

// The names of the programs in the table, in its order.
std::vector<std::string_view> program_names();
