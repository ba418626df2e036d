// The command line of a program of the suite, read before the application
// (and so the display) is opened: --help and --version are answered and end
// the program, the options of Qt itself are left to the application, a
// program that opens files takes one file to open, and anything else ends
// it with the usage.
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
    // Whether the program takes the name of a file to open in its window.
    bool opens_file = false;
};

// What the command line asks for: either a status the program ends with at
// once, or its window, with the file given to open in it (empty for none).
struct CommandLineRequest {
    std::optional<int> status;
    std::string file;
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

// The same, for a program that may be given a file: the file comes back as
// it was given (in the system's encoding of file names).
CommandLineRequest read_command_line(int argc, const char *const *argv, const ProgramInfo &program,
                                     std::ostream &out, std::ostream &err);

} // namespace gui
