// What every calculator window is: its form model, the system's decimal
// separator, the message box it reports through, its window-level variables
// by name, and its activation handling. A window can be copied with
// everything it holds; the copy reports through a message box of its own and
// runs its own handlers, so pressing it leaves the original untouched.
#pragma once

#include "direction.h"
#include "form.h"
#include "message_box.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace calc {

using VariableValue = std::variant<std::string, std::int16_t, float, double>;

// One thing a calculation used, for the calculation sheet: what it is, in
// the program's words, and its value as the number-text rules write it.
struct SheetEntry {
    std::string what;
    std::string value;
};

// What the last press that gave a result used, and the result lines it
// wrote (Label5, and Label8 or Label10 where it wrote them); its direction,
// and the device as the window names it after the press; the output the
// press found and the coolant flow it computed through that device.
struct CalculationRecord {
    std::vector<SheetEntry> used;
    std::vector<ControlName> lines;
    Direction direction = Direction::output;
    std::string device;
    // W: a radiator's Q = N x T (the line shows it corrected for the flow);
    // a convector's output as its line shows it.
    float output = 0;
    // l/h: the radiator press's G; nothing for a convector, whose press
    // computes no flow.
    std::optional<float> flow;
};

class CalculatorWindow {
  public:
    CalculatorWindow(std::span<const ControlRow> controls, char decimal_separator,
                     MessageBox &message_box);
    virtual ~CalculatorWindow() = default;
    CalculatorWindow(const CalculatorWindow &) = delete;
    CalculatorWindow &operator=(const CalculatorWindow &) = delete;

    // Runs once, when the window first becomes active.
    virtual void activate() = 0;

    // The window as it stands, reporting through message_box.
    virtual std::unique_ptr<CalculatorWindow> copy(MessageBox &message_box) const = 0;

    Form &form() { return form_; }
    const Form &form() const { return form_; }
    char separator() const { return separator_; }

    // What the last press that gave a result used; nothing before the first
    // such press. Each window tells it from the result it keeps.
    virtual std::optional<CalculationRecord> last_calculation() const { return std::nullopt; }

    // The box a press in the search direction reads the required output
    // from; nothing for a window that has no search direction.
    virtual std::optional<ControlName> required_output_box() const { return std::nullopt; }

    // The window as it stood right after the last press that gave a
    // result, or null: the calculation sheet is written from it.
    const CalculatorWindow *last_press() const { return last_press_.get(); }

    std::optional<VariableValue> variable(std::string_view name) const;

    // The names of the window-level variables, in the order they were exposed.
    std::vector<std::string_view> variable_names() const;

    // Shows a message; with no title of its own the box shows the window's
    // caption.
    void message(const std::string &text, int code, const std::string &title = {});

  protected:
    // The copy's form has no handlers and the copy exposes no variables: the
    // copying window installs and exposes its own.
    CalculatorWindow(const CalculatorWindow &other, MessageBox &message_box);

    using VariableRef = std::variant<std::string *, std::int16_t *, float *, double *, Direction *>;
    void expose(std::string_view name, VariableRef ref);

    // Makes the calculate button run press; when it tells that it gave a
    // result, the window as it stands is kept as the last press.
    void connect_press(std::function<bool()> press);

  private:
    Form form_;
    char separator_;
    MessageBox &message_box_;
    std::vector<std::pair<std::string, VariableRef>> variables_;
    std::shared_ptr<const CalculatorWindow> last_press_;
};

} // namespace calc
