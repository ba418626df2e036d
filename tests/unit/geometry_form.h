// What the tests of the view's geometry share: a form made of a few
// control rows, some of them hidden, and the names of the controls that a
// geometry function gives by index.
#pragma once

#include "form.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace unit {

inline calc::Form geometry_form(const std::vector<calc::ControlRow> &rows,
                                const std::vector<std::string_view> &hidden = {}) {
    calc::Form form(rows);
    for (const std::string_view name : hidden)
        form.set_visible(name, false);
    return form;
}

inline std::vector<std::string> names_of(const calc::Form &form,
                                         const std::vector<std::size_t> &indices) {
    std::vector<std::string> names;
    for (const std::size_t i : indices)
        names.push_back(form.controls()[i].name);
    return names;
}

} // namespace unit
