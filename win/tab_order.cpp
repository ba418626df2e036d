/*
 * Turns the positions of a form's controls into a Tab order. tab_stops starts at the window and
 * append_stops goes down frame by frame; for each container tab_sequence picks the entries and
 * sorts them into rows. Both append_stops and holds_stops recurse, so frames must not contain one
 * another in a circle.
 */
#include "tab_order.h"

#include <algorithm>
#include <iterator>

namespace win {
namespace {

using calc::Control;
using calc::ControlKind;

// Looks through nested frames too, so a frame holding only empty frames has no stops.
bool holds_stops(const calc::Form &form, const Control &frame) {
    return std::any_of(form.controls().begin(), form.controls().end(), [&](const Control &c) {
        return container_of(form, c) == frame.name &&
               (takes_focus(c.kind) || (c.kind == ControlKind::Frame && holds_stops(form, c)));
    });
}

// A negative height counts as zero.
int bottom(const Control &c) {
    return c.place.top + std::max(c.place.height, 0);
}

} // namespace

bool takes_focus(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox ||
           kind == ControlKind::Button || kind == ControlKind::CheckBox;
}

std::string_view container_of(const calc::Form &form, const Control &control) {
    if (control.parent.empty())
        return {};
    const Control *parent = form.find(control.parent);
    const bool container =
        parent && (parent->kind == ControlKind::Frame || parent->kind == ControlKind::Picture);
    // The view points into the control's own parent string and is valid no longer than that
    // string.
    return container ? std::string_view(control.parent) : std::string_view();
}

namespace {

// The controls that take the focus and the frames holding such controls,
// directly inside the container ("" for the window), in Tab order.
std::vector<std::size_t> tab_sequence(const calc::Form &form, std::string_view container) {
    const auto &controls = form.controls();
    std::vector<std::size_t> entries;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control &c = controls[i];
        if (c.kind == ControlKind::Window || container_of(form, c) != container)
            continue;
        if (takes_focus(c.kind) || (c.kind == ControlKind::Frame && holds_stops(form, c)))
            entries.push_back(i);
    }
    const auto place = [&](std::size_t i) -> const calc::Twips & { return controls[i].place; };
    // Sorting by top first lets the row scan below stop at the first control that starts under the
    // row.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](std::size_t a, std::size_t b) { return place(a).top < place(b).top; });
    for (auto row = entries.begin(); row != entries.end();) {
        int row_bottom = bottom(controls[*row]);
        auto end = std::next(row);
        // The row's bottom grows as controls join: spans 0-300, 200-500 and 450-550 share one row,
        // though the first and last do not overlap. A control starting exactly at the bottom
        // begins a new row.
        for (; end != entries.end() && place(*end).top < row_bottom; ++end)
            row_bottom = std::max(row_bottom, bottom(controls[*end]));
        // Controls at the same position keep the form's order, as both sorts are stable.
        std::stable_sort(row, end, [&](std::size_t a, std::size_t b) {
            return place(a).left != place(b).left ? place(a).left < place(b).left
                                                  : place(a).top < place(b).top;
        });
        row = end;
    }
    return entries;
}

void append_stops(const calc::Form &form, std::string_view container,
                  std::vector<std::size_t> &stops) {
    for (const std::size_t i : tab_sequence(form, container)) {
        const Control &c = form.controls()[i];
        // A frame's stops go in where the frame stood: A, a frame with B and C, then D gives A, B,
        // C, D.
        if (c.kind == ControlKind::Frame)
            append_stops(form, c.name, stops);
        else
            stops.push_back(i);
    }
}

} // namespace

std::vector<std::size_t> tab_stops(const calc::Form &form) {
    std::vector<std::size_t> stops;
    append_stops(form, "", stops);
    return stops;
}

} // namespace win
