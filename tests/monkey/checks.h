// The checks every program's window passes after every event, whatever the
// program: numbers in result, flow and head lines written by the
// number-text rules, no "nan" or "inf" anywhere the program writes, box
// texts the program writes within what the box holds, only allowed
// messages, and window variables that are numbers.
#pragma once

#include "step_view.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace monkey {

// What the walk itself typed, so that the checks tell the user's texts from
// the program's.
struct TypedTexts {
    std::vector<std::optional<std::string>> last; // per control, the text typed last
    std::vector<std::string> with_nan_or_inf;     // every such text typed so far
    Snapshot design;                              // the texts before activation

    explicit TypedTexts(const calc::Form &form);
    void typed(std::size_t control, const std::string &text);
};

void check_window(const StepView &view, const TypedTexts &typed,
                  std::span<const MessageRule> messages, Failures &failures);

// "nan" or "inf" in any case.
bool has_nan_or_inf(std::string_view text);

// A number as single_text, double_text or result_text write it with this
// separator; a flow as flow_text writes it.
bool is_written_number(std::string_view text, char separator);
bool is_written_flow(std::string_view text, char separator);

} // namespace monkey
