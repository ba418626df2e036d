#include "tab_order.h"

#include "frames.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace view_geometry {
namespace {

using calc::Control;
using calc::ControlKind;

// A control or a frame that holds stops, at its place.
struct Entry {
    const calc::Twips *place;
    std::vector<std::size_t> stops;
};

int bottom(const Entry &entry) {
    return entry.place->top + std::max(entry.place->height, 0);
}

// Appends the tab stops inside the named frame ("" for the window) in rows.
// Taken by their tops, controls and frames join one row while each starts
// above the lowest bottom in the row so far; a row goes by left, then by
// top. A frame without stops takes no place.
void append_tab_stops(const calc::Form &form, std::string_view frame,
                      std::vector<std::size_t> &stops) {
    const auto &controls = form.controls();
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control &control = controls[i];
        if (control.kind == ControlKind::Window || frame_of(form, control) != frame)
            continue;
        Entry entry{&control.place, {}};
        append_tab_stops(form, control.name, entry.stops);
        if (entry.stops.empty() && takes_tab_stop(control.kind))
            entry.stops.push_back(i);
        if (!entry.stops.empty())
            entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.place->top < b.place->top; });
    for (auto row = entries.begin(); row != entries.end();) {
        int row_bottom = bottom(*row);
        auto end = std::next(row);
        for (; end != entries.end() && end->place->top < row_bottom; ++end)
            row_bottom = std::max(row_bottom, bottom(*end));
        std::stable_sort(row, end, [](const Entry &a, const Entry &b) {
            return a.place->left != b.place->left ? a.place->left < b.place->left
                                                  : a.place->top < b.place->top;
        });
        for (; row != end; ++row)
            stops.insert(stops.end(), row->stops.begin(), row->stops.end());
    }
}

} // namespace

bool takes_tab_stop(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::Button:
    case ControlKind::CheckBox:
        return true;
    case ControlKind::Window:
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Picture:
    case ControlKind::Line:
        break;
    }
    return false;
}

std::vector<std::size_t> tab_order(const calc::Form &form) {
    std::vector<std::size_t> stops;
    append_tab_stops(form, "", stops);
    return stops;
}

} // namespace view_geometry
