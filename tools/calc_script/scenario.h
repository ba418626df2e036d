// Runs a scenario: one command a line, against one window, printing what
// the window shows. See the driver's contract for the command words.
#pragma once

#include "calculator_window.h"
#include "message_box.h"
#include "programs.h"

#include <functional>
#include <iosfwd>
#include <string>

// The message box of a scenario: prints each message as
// message CODE "TITLE" TEXT and closes it with OK at once.
class PrintedMessageBox : public calc::MessageBox {
  public:
    explicit PrintedMessageBox(std::ostream &out) : out_(out) {}
    void show(const std::string &text, int code, const std::string &title) override;

  private:
    std::ostream &out_;
};

// Makes the window of the scenario's open line and runs its activation
// handling; the caller keeps the window and its message box.
using WindowOpener =
    std::function<calc::CalculatorWindow *(programs::WindowFactory make_window, char separator)>;

// 0 when every line ran; 2 when one could not (the reason on err). The
// window's messages are printed on out.
int run_scenario(std::istream &in, std::ostream &out, std::ostream &err);

// The same with the window made by open and kept by its caller, as the
// picture tool keeps the window it shows.
int run_scenario(std::istream &in, std::ostream &out, std::ostream &err, const WindowOpener &open);
