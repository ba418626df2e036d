/*
 * Finds the phrase by a chain of lookups, each of which may end it with nothing: the caption gives
 * the direction, the places in the frame give the box, and the label naming that box gives the
 * quantity. The verb and the noun are then joined. No state is kept here between calls.
 */
#include "stepper_name.h"

#include "frames.h"
#include "naming_label.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace view_geometry {
namespace {

using calc::Control;
using calc::ControlKind;

// A word of the label's caption, and what the steppers of its box change.
struct Quantity {
    std::string_view word;
    std::string_view what;
};

constexpr std::array<Quantity, 4> quantities{{
    {"секций", "количество секций"},
    {"колонок", "количество колонок"},
    {"рядов", "количество рядов"},
    {"Длина", "длину"},
}};

enum class Step { none, up, down };

// "+" steps up; a caption of dashes alone ("-", "--", the em dash) down.
Step step_of(std::string_view caption) {
    if (caption == "+")
        return Step::up;
    constexpr std::array<std::string_view, 2> dashes{"-", "—"};
    // Without this test an empty caption would pass over the loop and count as a step down.
    if (caption.empty())
        return Step::none;
    // Each turn takes off a whole dash, as the em dash is several bytes long: "--" goes in two
    // turns, "-5" stops at the 5 and is no step.
    while (!caption.empty()) {
        const auto dash = std::find_if(dashes.begin(), dashes.end(), [&](std::string_view d) {
            return caption.substr(0, d.size()) == d;
        });
        if (dash == dashes.end())
            return Step::none;
        caption.remove_prefix(dash->size());
    }
    return Step::down;
}

bool level(const calc::Twips &a, const calc::Twips &b) {
    // Touching edges do not count: tops 0 and 100, both 100 high, give 100 > 100, which is false.
    return std::min(a.top + a.height, b.top + b.height) > std::max(a.top, b.top);
}

// The text box level with the button and nearest to its left in its frame.
const Control *stepped_box(const calc::Form &form, const Control &button) {
    const Control *nearest = nullptr;
    for (const Control &box : form.controls()) {
        if (box.kind != ControlKind::TextBox || box.place.left >= button.place.left ||
            !level(box.place, button.place) || frame_of(form, box) != frame_of(form, button))
            continue;
        if (!nearest || box.place.left > nearest->place.left)
            nearest = &box;
    }
    return nearest;
}

} // namespace

std::optional<std::string> stepper_name(const calc::Form &form, const Control &button) {
    if (button.kind != ControlKind::Button)
        return std::nullopt;
    const Step step = step_of(button.text);
    if (step == Step::none)
        return std::nullopt;
    const Control *box = stepped_box(form, button);
    if (!box)
        return std::nullopt;
    const std::optional<std::size_t> label = naming_label(form, *box);
    if (!label)
        return std::nullopt;
    const std::string &caption = form.controls()[*label].text;
    // The first word found in table order decides, and case matters.
    for (const Quantity &quantity : quantities)
        if (caption.find(quantity.word) != std::string::npos)
            return std::string(step == Step::up ? "Увеличить " : "Уменьшить ") +
                   std::string(quantity.what);
    return std::nullopt;
}

} // namespace view_geometry
