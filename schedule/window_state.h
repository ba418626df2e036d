// What a row's window shows, control by control, and how a window is
// rebuilt from what the person did in it: the program's window made anew
// with its decimal separator, activated, the person's actions done again in
// order, and what it then shows compared with what was kept.
#pragma once

#include "calculator_window.h"
#include "form.h"
#include "program.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace schedule {

struct ControlState {
    std::string name;
    std::string text;
    int index = -1;
    bool ticked = false;
    bool visible = true;
    std::size_t entries = 0; // how many entries a list holds
    friend bool operator==(const ControlState &, const ControlState &) = default;
};

std::vector<ControlState> control_states(const calc::Form &form);

// Why a window could not be rebuilt as it was kept, in the program's words.
struct RebuildError {
    std::string text;
};

// The program's window after the actions, when it shows exactly the kept
// states; it reports through box.
std::variant<std::unique_ptr<calc::CalculatorWindow>, RebuildError>
rebuild_window(const programs::Program &program, char separator,
               const std::vector<calc::PersonAction> &actions,
               const std::vector<ControlState> &kept, calc::MessageBox &box);

// Whether the window as it stands would come back from its journal
// exactly (nothing), or why not: a view that changed a control by the
// program's own writers instead of a person's actions is caught when the
// row is taken, not when the project is opened.
std::optional<RebuildError> check_rebuild(const programs::Program &program,
                                          const calc::CalculatorWindow &window);

} // namespace schedule
