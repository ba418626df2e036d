// The command line of a calculator program, read before the application
// (and so the display) is opened: --help and --version are answered and end
// the program, the options of Qt itself are left to the application, and
// anything else ends it with the usage.
#pragma once

#include "program.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace gui {

// What a program says of itself.
struct ProgramInfo {
    std::string_view name;
    std::string_view version;
    std::string_view description; // one line, in Russian
};

// The program's name, the suite's version and the program's summary.
ProgramInfo program_info(const programs::Program &program);

// Status of an option the program refuses.
inline constexpr int usage_error_status = 2;

// Nothing when the window is to be opened; otherwise the status the program
// ends with at once: 0 after printing the help or the version to out,
// usage_error_status after printing what is wrong and the usage to err.
std::optional<int> handle_command_line(int argc, const char *const *argv,
                                       const ProgramInfo &program, std::ostream &out,
                                       std::ostream &err);

} // namespace gui
