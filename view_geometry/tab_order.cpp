#include "tab_order.h"

#include "frames.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>

namespace view_geometry {
namespace {

using calc::Control;
using calc::ControlKind;

// A tab stop, or a frame that holds stops, at its place in the container
// being read.
struct Entry {
    calc::Twips place;
    const Control *frame = nullptr; // null for a stop
    std::vector<std::size_t> stops;
};

int bottom(const Entry &entry) {
    return entry.place.top + std::max(entry.place.height, 0);
}

int right(const Entry &entry) {
    return entry.place.left + std::max(entry.place.width, 0);
}

// Twips between two entries of a row, side by side.
int gap(const Entry &a, const Entry &b) {
    return std::max({a.place.left - right(b), b.place.left - right(a), 0});
}

std::vector<std::size_t> read(const calc::Form &form, std::vector<Entry> entries);

// The stops and the frames with stops inside the named frame ("" for the
// window), their places moved by (left, top). A frame without stops takes
// no place.
std::vector<Entry> entries_in(const calc::Form &form, std::string_view frame, int left, int top) {
    const auto &controls = form.controls();
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control &control = controls[i];
        if (control.kind == ControlKind::Window || frame_of(form, control) != frame)
            continue;
        Entry entry{control.place, nullptr, {}};
        entry.place.left += left;
        entry.place.top += top;
        entry.stops = read(form, entries_in(form, control.name, 0, 0));
        if (!entry.stops.empty())
            entry.frame = &control;
        else if (takes_tab_stop(control.kind))
            entry.stops.push_back(i);
        if (!entry.stops.empty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

// The frame of the row nearest to the stop, or row.size() without one.
std::size_t nearest_frame(const std::vector<Entry> &row, std::size_t stop) {
    std::size_t nearest = row.size();
    for (std::size_t f = 0; f < row.size(); ++f)
        if (row[f].frame &&
            (nearest == row.size() || gap(row[stop], row[f]) < gap(row[stop], row[nearest])))
            nearest = f;
    return nearest;
}

// A row read from left to right. The stops of a row that holds a frame are
// read with the nearest frame's own rows, where they stand among them.
std::vector<std::size_t> read_row(const calc::Form &form, std::vector<Entry> row) {
    std::stable_sort(row.begin(), row.end(), [](const Entry &a, const Entry &b) {
        return a.place.left != b.place.left ? a.place.left < b.place.left
                                            : a.place.top < b.place.top;
    });
    std::vector<std::size_t> read_with(row.size(), row.size());
    for (std::size_t i = 0; i < row.size(); ++i)
        if (!row[i].frame)
            read_with[i] = nearest_frame(row, i);
    std::vector<std::size_t> stops;
    const auto append = [&stops](const std::vector<std::size_t> &more) {
        stops.insert(stops.end(), more.begin(), more.end());
    };
    for (std::size_t i = 0; i < row.size(); ++i) {
        std::vector<Entry> beside;
        for (std::size_t j = 0; j < row.size(); ++j)
            if (read_with[j] == i)
                beside.push_back(row[j]);
        if (!row[i].frame && read_with[i] == row.size()) {
            append(row[i].stops);
        } else if (row[i].frame && beside.empty()) {
            append(row[i].stops);
        } else if (row[i].frame) {
            std::vector<Entry> lines =
                entries_in(form, row[i].frame->name, row[i].place.left, row[i].place.top);
            lines.insert(lines.end(), beside.begin(), beside.end());
            append(read(form, std::move(lines)));
        }
    }
    return stops;
}

// Taken by their tops, entries join one row while each starts above the
// lowest bottom in the row so far.
std::vector<std::size_t> read(const calc::Form &form, std::vector<Entry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.place.top < b.place.top; });
    std::vector<std::size_t> stops;
    for (auto row = entries.begin(); row != entries.end();) {
        int row_bottom = bottom(*row);
        auto end = std::next(row);
        for (; end != entries.end() && end->place.top < row_bottom; ++end)
            row_bottom = std::max(row_bottom, bottom(*end));
        const std::vector<std::size_t> row_stops = read_row(
            form, std::vector<Entry>(std::make_move_iterator(row), std::make_move_iterator(end)));
        stops.insert(stops.end(), row_stops.begin(), row_stops.end());
        row = end;
    }
    return stops;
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
    return read(form, entries_in(form, "", 0, 0));
}

} // namespace view_geometry
