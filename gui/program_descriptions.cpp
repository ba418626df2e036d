/*
 * Matches the file name in a start path against the description table, exactly and by case.
 */
#include "program_descriptions.h"

#include <algorithm>

namespace gui {

ProgramInfo program_info(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0, so "ln_calc" stays whole.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    const auto row = std::find_if(program_descriptions.begin(), program_descriptions.end(),
                                  [name](const ProgramDescription &d) { return d.name == name; });
    return {name, CALC_VERSION,
            row == program_descriptions.end() ? suite_description : row->description};
}

} // namespace gui
