#include "web_programs.h"

#include "programs.h"

namespace web {

std::unique_ptr<calc::CalculatorWindow>
make_program_window(std::string_view program, char separator, calc::MessageBox &message_box) {
    const WindowFactory factory = find_program(program);
    if (!factory)
        return nullptr;
    return factory(separator, message_box);
}

std::vector<std::string> web_program_names() {
    std::vector<std::string> names;
    for (const std::string_view name : program_names())
        names.emplace_back(name);
    return names;
}

} // namespace web
