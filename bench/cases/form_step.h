// One thing a person does on a form, as data: the benchmark cases are made
// of these.
#pragma once

#include "control_name.h"
#include "form.h"

#include <string_view>

namespace bench {

// Picks the entry with the text from a list, or types the text over a
// box's.
struct FormStep {
    enum class Action { pick, type };
    Action action;
    calc::ControlName control;
    std::string_view text;
};

// Runs the step as a person would; false when the list has no entry with
// the text (then nothing is picked).
bool run_step(calc::Form &form, const FormStep &step);

} // namespace bench
