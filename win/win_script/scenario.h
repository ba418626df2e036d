// A scenario run against the real Win32 window of a program: the commands
// of the scenario driver's contract (docs/scenario-language.md) done with
// the mouse and the keyboard on the window's own controls, and what the
// controls show read back from them.
#pragma once

#include "windows_api.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace win_script {

// Where the driver's lines go, each as soon as it is printed.
class Output {
  public:
    virtual ~Output() = default;
    virtual void line(const std::string &text) = 0;
};

// UTF-8 lines with \n line ends on the standard output, each written and
// flushed as it is printed.
class StandardOutput : public Output {
  public:
    void line(const std::string &text) override;
};

// Runs with the window still open after the scenario's last line; its
// status becomes the run's (0 for done).
using AtEnd = std::function<int(HWND window)>;

// 0 when every line ran; 2 when one could not (the reason on err, as
// "win_script: line N: ..."). The window's messages are printed on out.
int run_scenario(std::istream &in, Output &out, std::ostream &err, const AtEnd &at_end = {});

} // namespace win_script
