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
    // Opens a copy of a window of the program as it stands (a room's device
    // kept by the schedule), reporting through the session's box; it is not
    // activated again. False for a window that cannot be copied.
    bool open_copy(std::string_view program, const calc::CalculatorWindow &source);

    // A person's keystroke or paste in a text box or list field: its whole
    // new text, the person still in the field.
    Outcome edit(std::string_view name, std::string_view text);
    // The end of the person's edit of the field (Tab, Enter, a click
    // elsewhere); nothing when no edit of it is open.
    Outcome leave(std::string_view name);
    // The whole text replaced by one edit, and the edit ended.
    Outcome type(std::string_view name, std::string_view text);
    // The entry at index chosen in a list from its drop-down.
    Outcome pick(std::string_view name, int index);
    // A press of a button or a click on the check box.
    Outcome click(std::string_view name);
    // Each of these first ends an edit left open in another field.

    // Only while a window is open.
    const calc::Form &form() const { return window_->form(); }
    const calc::CalculatorWindow &window() const { return *window_; }
    bool is_open() const { return window_ != nullptr; }

    // The calculation sheet of the window as it stands (after its last
    // press), and the device at the standard coolant regimes. Neither
    // touches the window.
    calc::Sheet sheet() const { return calc::calculation_sheet(*window_); }
    std::vector<calc::RegimeResult> regimes() const { return calc::results_at_regimes(*window_); }

    // A window-level variable as the scenario driver prints it: a text as
    // it stands, an integer in digits, a real number in its shortest text.
    std::optional<std::string> variable(std::string_view name) const;

  private:
    const calc::Control *control(std::string_view name) const;
    // The box or list field of the name, or why the page cannot edit it.
    std::optional<std::string> field_refusal(std::string_view name) const;

    RecordedMessageBox message_box_;
    std::unique_ptr<calc::CalculatorWindow> window_;
    std::string program_;
};

} // namespace web
