// The scenario lines of the drivers' contract (docs/scenario-language.md)
// and what the drivers print, by its rules, whatever the drivers drive:
// the window models headless (calc_script) or the real Win32 windows
// (win_script). The rules of the lines, the window-level variables, the
// calculation sheet and the coolant regimes are the same for both and are
// done here; a driver only opens its window and works and reads its
// controls.
#pragma once

#include "calculator_window.h"
#include "control_name.h"
#include "form.h"
#include "program.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario_lines {

struct Command {
    std::string_view word;
    std::string_view name;
    std::string_view text; // everything after the blank that follows the name
};

// Nothing when the line ran, else the reason it could not.
using Failure = std::optional<std::string>;

class Driver {
  public:
    virtual ~Driver() = default;

    // Makes the program's window with the decimal separator and runs its
    // activation handling, as the program does.
    virtual Failure open(const programs::Program &program, char separator) = 0;

    // The window model, once open has made it.
    virtual const calc::CalculatorWindow *window() const = 0;

    // A command on the control, whose kind takes the command word: type,
    // pick, click (of a control that may be hidden), text, shown, list,
    // ticked.
    virtual Failure act(const Command &command, calc::ControlName name) = 0;

    // Writes one printed line (without its line end).
    virtual void print(const std::string &line) = 0;
};

// Runs the lines of in one by one, passing over blank lines and comments,
// until one cannot run: 0 when all ran, 2 after "DRIVER: line N: REASON" on
// err. Nothing runs after a line that could not.
int run_scenario(std::istream &in, std::ostream &err, std::string_view driver_name, Driver &driver);

// Line feeds inside printed texts are written as the two characters \n.
std::string escaped(std::string_view text);

// NAME: [I] E0 | E1 | ...
std::string list_line(std::string_view name, long long index,
                      const std::vector<std::string> &entries);

// message CODE "TITLE" TEXT
std::string message_line(int code, std::string_view title, std::string_view text);

} // namespace scenario_lines
