// One calculator window as the page drives it: opened by program name with
// the system's decimal separator, then fed the person's edits, picks and
// clicks as the desktop view feeds them. Each event answers with the
// messages it raised, in order; the form then holds the state to draw.
#pragma once

#include "calculation_sheet.h"
#include "calculator_window.h"
#include "coolant_regimes.h"
#include "recorded_message_box.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

struct Outcome {
    std::string error; // why the event could not be fed; empty when it ran
    std::vector<Message> messages;
};

class WebSession {
  public:
    // Opens the program's window and runs its activation handling; false
    // for a program that is not in the table. A window already open closes.
    bool open(std::string_view program, char separator);
    const std::string &program() const { return program_; }
    Outcome activation() { return {{}, message_box_.take()}; }

    // The whole text of a text box or list field replaced by one edit.
    Outcome type(std::string_view name, std::string_view text);
    // The entry at index chosen in a list.
    Outcome pick(std::string_view name, int index);
    // A press of a button or a click on the check box.
    Outcome click(std::string_view name);

    // Only while a window is open.
    const calc::Form &form() const { return window_->form(); }
    bool is_open() const { return window_ != nullptr; }

    // The calculation sheet of the window as it stands (after its last
    // press), and the device at the standard coolant regimes: nothing for a
    // window that cannot be copied. Neither touches the window.
    calc::Sheet sheet() const { return calc::calculation_sheet(*window_); }
    std::optional<std::vector<calc::RegimeResult>> regimes() const {
        return calc::results_at_regimes(*window_);
    }

    // A window-level variable as the scenario driver prints it: a text as
    // it stands, an integer in digits, a real number in its shortest text.
    std::optional<std::string> variable(std::string_view name) const;

  private:
    const calc::Control *control(std::string_view name) const;

    RecordedMessageBox message_box_;
    std::unique_ptr<calc::CalculatorWindow> window_;
    std::string program_;
};

} // namespace web
