// The one place of the Windows build that reads the suite's table of
// programs.
#include "programs_by_name.h"

#include "programs.h"

namespace win {

WindowFactory program_by_name(std::string_view name) {
    return find_program(name);
}

std::vector<std::string_view> program_list() {
    return program_names();
}

} // namespace win
