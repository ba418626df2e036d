/*
 * Looks programs up by name in the registry and turns a row into a window, a name in the list or
 * the text of the about box. No list of programs is kept here.
 */
#include "web_programs.h"

#include "about_text.h"
#include "programs.h"

namespace web {

std::unique_ptr<calc::CalculatorWindow>
make_program_window(std::string_view program, char separator, calc::MessageBox &message_box) {
    const programs::Program *row = programs::find(program);
    if (!row)
        return nullptr;
    return row->make_window(separator, message_box);
}

std::vector<std::string> web_program_names() {
    std::vector<std::string> names;
    for (const programs::Program &row : programs::all())
        names.emplace_back(row.name);
    return names;
}

// A name without a row still gets its text, with an empty summary.
std::string about_text(std::string_view program, std::string_view caption) {
    const programs::Program *row = programs::find(program);
    return calc::about_text(program, CALC_VERSION, row ? row->summary : std::string_view{},
                            caption);
}

} // namespace web
