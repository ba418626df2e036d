/*
 * Carries out a step on the form, turning the text of a pick into the index the form takes.
 */
#include "form_step.h"

#include <algorithm>

namespace bench {

bool run_step(calc::Form &form, const FormStep &step) {
    if (step.action == FormStep::Action::type) {
        form.set_text(step.control, step.text);
        return true;
    }
    const auto &entries = form.at(step.control).entries;
    const auto entry = std::find(entries.begin(), entries.end(), step.text);
    if (entry == entries.end())
        return false;
    // The distance from the start is the index: "2000" in {"500", "2000"} gives 1.
    form.choose_index(step.control, static_cast<int>(entry - entries.begin()));
    return true;
}

} // namespace bench
