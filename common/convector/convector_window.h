// What the two convector windows (melot_calc and tilvar_calc) share: the
// variables Delta_T, Pribor, Napr_rasch and myPribor, the handlers of the
// direction list, the length box and its heat-exchanger, connection and
// height neighbours, the switch between the output and the length search,
// the designation and hint plumbing, the calculate button, and the copy of
// all that. Each program sets it up by a row of settings and supplies its
// own lists, designations, hint and calculation.
#pragma once

#include "calculator_window.h"
#include "convector_calculation.h"
#include "convector_lists.h"
#include "convector_names.h"
#include "direction.h"
#include "step_box.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// The window-level variables both convector windows have.
struct ConvectorVariables {
    float Delta_T = 0;
    std::string Pribor;
    Direction Napr_rasch = Direction::output;
    std::string myPribor;
};

// What sets one convector window apart in the shared rules.
struct ConvectorSettings {
    std::span<const ControlRow> controls;
    // Whether both designation updates name the device on the calculate
    // button (Тильвар). Otherwise only the search names the button, without
    // the device, and the output direction puts its design caption back.
    bool button_names_device;
    // A label shown in the output direction and hidden in the search
    // (Label8 of Тильвар).
    std::optional<ControlName> output_only_label;
    // What follows the bound in the messages of the minus and the "+"
    // length steppers.
    std::string_view shorter_suffix;
    std::string_view longer_suffix;
};

class ConvectorWindow : public CalculatorWindow, protected ConvectorVariables {
  public:
    std::optional<ControlName> required_output_box() const override {
        return convector_ctl::required_output_box;
    }

  protected:
    ConvectorWindow(const ConvectorSettings &settings, char decimal_separator,
                    MessageBox &message_box);
    // The copy holds the same variables; the copying window connects it.
    ConvectorWindow(const ConvectorWindow &other, MessageBox &message_box);

    // Installs the handlers of the shared controls, the length steppers and
    // the temperature boxes, makes the calculate button run calculate, and
    // exposes the shared variables; then the program's own.
    void connect();
    virtual void connect_own() = 0;

    // The program's own rules, run by the shared handlers.
    virtual void family_picked() = 0; // Combo2 Click
    virtual void width_picked() = 0;  // Combo4 Click
    virtual void height_picked();     // Combo1 Click: limit_length_and_refresh
    virtual void length_changed_in_search() {}
    virtual void update_output_designation() = 0;
    virtual void update_selection_designation() = 0;
    virtual void show_max_output_hint() = 0;
    // cmdRaschet Click: true when it wrote its result line.
    virtual bool calculate() = 0;
    // The bounds of the length steppers, read at each press: the length
    // the output direction starts from, and the longest one a height pick
    // leaves in the length box.
    virtual std::int16_t shortest_length() const = 0;
    virtual std::int16_t longest_length() const = 0;

    // In the output direction the output designation; in the search the
    // hint, then the selection designation.
    void refresh_view();
    void update_designation_of_direction();
    // The view refresh, in which a length above the longest first comes
    // down to it in the output direction.
    void limit_length_and_refresh();
    void show_steppers(bool shown);

    std::int16_t chosen(ControlName list) const;
    // Adds the entries; and chooses the first, which runs the list's Click;
    // and, to refill, clears the list first.
    void fill(ControlName list, Entries entries);
    void fill_and_choose_first(ControlName list, Entries entries);
    void refill(ControlName list, Entries entries);

    // The first and the last steps of the activation.
    void begin_activation();
    void fill_directions();
    void end_activation();

    // type " " width "х" height "х" length " " exchangers, the texts as they
    // stand and the length as given.
    std::string device_designation(std::string_view length) const;
    void show_output_designation(std::string pribor);
    void show_selection_designation(std::string pribor);
    void show_hint(const std::string &hint);

    // What a press used, for the calculation sheet: the exponent and the
    // temperature factor, the program's own entries, the length and the
    // catalogue output of the device; and the lines it wrote, Label5 and,
    // when it named the device found there, Label10.
    CalculationRecord convector_record(const ConvectorResult &press, float exponent,
                                       std::vector<SheetEntry> own, bool wrote_designation) const;

  private:
    void connect_shared();
    void direction_picked(); // Combo3 Click
    void length_changed();   // Sekchia Change
    // Cmd_sec_minus and Cmd_sec_plus Click: the message is the prefix, the
    // bound and the program's suffix.
    void step_length(StepDirection direction, std::string_view prefix);

    const ConvectorSettings *settings_;
};

// The window W of a convector program with its own variables V and its
// row of settings: it is made and copied connected, the copy with the
// variables of the original. W takes these constructors as its own.
template <class W, class V, const ConvectorSettings &settings>
class ConvectorProgram : public ConvectorWindow, protected V {
  public:
    static std::unique_ptr<CalculatorWindow> make(char decimal_separator, MessageBox &message_box) {
        std::unique_ptr<W> window(new W(decimal_separator, message_box));
        window->connect();
        return window;
    }

    std::unique_ptr<CalculatorWindow> copy(MessageBox &message_box) const override {
        std::unique_ptr<W> window(new W(static_cast<const W &>(*this), message_box));
        window->connect();
        return window;
    }

  protected:
    ConvectorProgram(char decimal_separator, MessageBox &message_box)
        : ConvectorWindow(settings, decimal_separator, message_box) {}
    ConvectorProgram(const ConvectorProgram &other, MessageBox &message_box)
        : ConvectorWindow(other, message_box), V(other) {}
};

} // namespace calc
