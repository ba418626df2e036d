// The programs of the registry for the tests of one behaviour of the view
// over every program.
#pragma once

#include "programs.h"

#include <cstdlib>
#include <string_view>
#include <vector>

namespace gui_test {

// The window factory of the registry's program of this name; a test naming
// no program of the registry stops at once.
inline programs::WindowFactory window_of(std::string_view name) {
    const programs::Program *program = programs::find(name);
    if (!program)
        std::abort();
    return program->make_window;
}

// The names of every program of the registry, in its order.
inline std::vector<std::string_view> program_names() {
    std::vector<std::string_view> names;
    for (const programs::Program &program : programs::all())
        names.push_back(program.name);
    return names;
}

} // namespace gui_test
