// What a check sees after one event of a walk: the window, the event, the
// control texts before it, the messages it showed, and the first fault
// found.
#pragma once

#include "allowed_messages.h"
#include "calculator_window.h"
#include "event.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace monkey {

struct Failure {
    std::string check;  // what failed; a reduced walk must fail the same check
    std::string detail; // the texts that show it
};

// The texts of every control, in the order of the window's control table.
struct Snapshot {
    std::vector<std::string> texts;
};

Snapshot snapshot(const calc::Form &form);

class Failures {
  public:
    // Keeps the first fault of a step.
    void fail(std::string_view check, std::string detail);
    const std::optional<Failure> &first() const { return first_; }

  private:
    std::optional<Failure> first_;
};

struct StepView {
    const calc::CalculatorWindow &window;
    const Event &event;
    const Snapshot &before;
    std::span<const ShownMessage> messages;
    bool direction_typed; // Combo3 is being typed into: the edit is open

    const calc::Form &form() const { return window.form(); }
    bool has(std::string_view control) const { return form().find(control) != nullptr; }
    const std::string &text(std::string_view control) const { return form().text(control); }
    double number(std::string_view control) const; // its text read as typed
    bool shown(std::string_view control) const { return form().at(control).visible; }
    bool changed(std::string_view control) const; // its text differs from before the event
    bool clicked(std::string_view control) const;

    std::int16_t int16(std::string_view variable) const;
    float single(std::string_view variable) const;
    std::string string(std::string_view variable) const;
};

using Invariants = void (*)(const StepView &, Failures &);

// What a program guarantees, what it may show, and the numbers worth typing
// into it: the counts, lengths and sizes its rules compare with (a walk
// types numbers next to each).
struct ProgramRules {
    Invariants invariants;
    std::span<const MessageRule> messages;
    std::span<const int> walk_bounds;
};

} // namespace monkey
