/*
 * Compares what a window shows and holds after one step with rules common to several windows, and
 * hands each mismatch to Failures. The functions keep no state: all they know of the step, such as
 * what was clicked, what changed and which messages came up, is read from the StepView. Most rules
 * depend on the calculation direction, which direction_of supplies. check_radiator_window bundles
 * the checks for radiator windows, while other windows can call the public ones singly.
 */
#include "shared_invariants.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace monkey {
namespace {

// A window without the direction list counts as output direction, and Napr_rasch is not read for
// it.
std::int16_t direction_of(const StepView &view) {
    return view.has("Combo3") ? view.int16("Napr_rasch") : 0;
}

void check_caption(const StepView &view, Failures &failures) {
    const std::string prefix = direction_of(view) == 0
                                   ? "Произвести расчёт теплопроизводительности прибора "
                                   : "Произвести расчёт количества секций прибора ";
    if (view.text("cmdRaschet") != prefix + view.string("Pribor"))
        failures.fail("caption", view.text("cmdRaschet") + " / Pribor " + view.string("Pribor"));
}

void check_direction_controls(const StepView &view, Failures &failures) {
    const std::int16_t direction = direction_of(view);
    // Narrower than check_direction, which lets -1 through: here only 0 and 1 pass.
    if (direction != 0 && direction != 1)
        failures.fail("direction", "Napr_rasch = " + std::to_string(direction));
    const bool output_direction = direction == 0;
    for (std::string_view control : {"Cmd_sec_plus", "Cmd_sec_minus", "Label8"})
        if (view.has(control) && view.shown(control) != output_direction)
            failures.fail("shown by direction", std::string(control));
    if (output_direction && view.number("Sekchia") > view.int16("UpDown_sec_Max"))
        failures.fail("sections above the bound",
                      view.text("Sekchia") + " > " + std::to_string(view.int16("UpDown_sec_Max")));
}

} // namespace

void check_direction(const StepView &view, Failures &failures) {
    if (!view.has("Combo3"))
        return;
    const std::int16_t direction = view.int16("Napr_rasch");
    if (direction < -1 || direction > 1)
        failures.fail("direction", "Napr_rasch = " + std::to_string(direction));
    // Typing over the field breaks the link between the variable and the list index, so equality
    // is asked only while the last choice was a pick.
    if (!view.direction_typed && direction != view.form().at("Combo3").index)
        failures.fail("direction", "Napr_rasch = " + std::to_string(direction) + ", Combo3 index " +
                                       std::to_string(view.form().at("Combo3").index));
}

void check_result_temperatures(const StepView &view, bool coolant_flow, Failures &failures) {
    // A press that left Label5 as it was wrote no new result, so the temperatures are not judged.
    if (!view.clicked("cmdRaschet") || !view.changed("Label5"))
        return;
    const double inlet = view.number("TxtTemp_max");
    const double outlet = view.number("TxtTemp_min");
    const float head = view.single("Delta_T");
    const bool section_search = coolant_flow && direction_of(view) == 1;
    // The negated comparison also fails equal temperatures and NaN: 70 over 70 is reported when
    // coolant_flow is set. isfinite is needed because a NaN head would slip past head < 0.
    if ((coolant_flow && !(inlet > outlet)) || !std::isfinite(head) || head < 0 ||
        (section_search && head == 0))
        failures.fail("result for temperatures the formulas do not take", view.text("Label5"));
}

void check_search_result(const StepView &view, std::string_view required_box, double share,
                         Failures &failures) {
    if (!view.clicked("cmdRaschet") || !view.changed("Label5") || direction_of(view) != 1)
        return;
    const bool not_found =
        std::any_of(view.messages.begin(), view.messages.end(), [](const ShownMessage &m) {
            return m.title == "Изменение параметров прибора";
        });
    const double required = view.number(required_box);
    const std::string &line = view.text("Label5");
    // Takes the text after the last '='. Without one, rfind gives npos, and adding 1 wraps to 0,
    // so the whole line is read.
    const std::string shown = line.substr(line.rfind('=') + 1);
    const double output = calc::read_number(shown);
    // result_text on a "," system cuts an exponent form at the comma: an
    // output of 10^7 W or more shows as its first digit.
    const bool maybe_cut = view.window.separator() == ',' &&
                           shown.size() == 1 + std::string_view(" вт.").size() && output >= 1;
    // With share 0.9 and 1000 required, the output must be above 899. An empty requirement or one
    // of 0 asks for nothing, and the negated form makes a NaN output fail.
    if (!not_found && !maybe_cut && required > 0 && !(output + 1 > share * required))
        failures.fail("search result below the required output",
                      line + " for " + view.text(required_box));
}

void check_steppers(const StepView &view, std::span<const StepperBound> steppers,
                    Failures &failures) {
    for (const StepperBound &s : steppers) {
        if (!view.clicked(s.button) || !view.changed(s.box))
            continue;
        // In melot_calc's search direction the box's Change empties it.
        if (view.text(s.box).empty() && direction_of(view) == 1)
            continue;
        // Only the bound in the button's own direction counts, and reaching it is allowed: with a
        // maximum of 50, plus may leave 50 but not 51. Stepping up from below the minimum is no
        // fault.
        const double bound = s.variable.empty() ? s.fixed : view.int16(s.variable);
        const double value = view.number(s.box);
        if (s.up ? value > bound : value < bound)
            failures.fail("stepped beyond the bound " + std::string(s.button),
                          view.text(s.box) + (s.up ? " > " : " < ") + std::to_string(bound));
    }
}

void check_radiator_window(const StepView &view, Failures &failures) {
    check_direction(view, failures);
    check_caption(view, failures);
    check_direction_controls(view, failures);
    check_result_temperatures(view, true, failures);
    // In the search direction the Sekchia box holds the required output instead of a section
    // count, hence its use as the required box.
    check_search_result(view, "Sekchia", 0.9, failures);
    // Windows without this variable skip the check; the negated comparison reports NaN along with
    // negative values.
    if (view.window.variable("Q_rasch007") && !(view.single("Q_rasch007") >= 0))
        failures.fail("largest output", std::to_string(view.single("Q_rasch007")));
}

void check_section_bounds(const StepView &view, std::span<const SectionBounds> allowed,
                          Failures &failures) {
    const std::int16_t lowest = view.int16("UpDown_sec_Min");
    const std::int16_t highest = view.int16("UpDown_sec_Max");
    // Both ends must match the same entry, so a mix of two allowed pairs is reported.
    const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const SectionBounds &b) {
        return b.lowest == lowest && b.highest == highest;
    });
    if (!known)
        failures.fail("section bounds", std::to_string(lowest) + ".." + std::to_string(highest));
}

} // namespace monkey
