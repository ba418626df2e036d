// The five calculators by program name, as the scenario driver opens them.
#pragma once

#include "calculator_window.h"

#include <memory>
#include <string_view>

using WindowFactory = std::unique_ptr<calc::CalculatorWindow> (*)(char, calc::MessageBox &);

// Nothing for a name that is not one of the programs.
WindowFactory find_program(std::string_view name);
