// One window of a walk: created and activated afresh, driven by events the
// way a person drives it, and checked after each of them. Every handler is
// wrapped so that nesting deeper than any rule needs, or a handler that
// keeps showing messages, stops the episode with a fault instead of
// running away.
#pragma once

#include "checks.h"
#include "event.h"
#include "program_table.h"
#include "step_view.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace monkey {

inline constexpr int deepest_nesting = 64;
inline constexpr std::size_t most_messages_per_event = 64;

class Episode {
  public:
    Episode(const Program &program, char separator);
    Episode(const Episode &) = delete;
    Episode &operator=(const Episode &) = delete;

    // A person could do it now: the control is there, it and its frame are
    // shown, it takes the event, the entry is in the list.
    bool possible(const Event &event) const;

    // Runs the event and then every check; failure() holds the first fault.
    void apply(const Event &event);

    const std::optional<Failure> &failure() const { return failure_; }
    long messages_shown() const { return messages_shown_; }
    long results_written() const { return results_written_; }
    const calc::Form &form() const { return window_->form(); }

  private:
    class RecordingBox : public calc::MessageBox {
      public:
        void show(const std::string &text, int code, const std::string &title) override;
        std::vector<ShownMessage> shown;
    };

    void guard_handlers();
    std::function<void()> guarded(std::string name, std::function<void()> handler);
    void run(const Event &event);
    void check(const Event &event, const Snapshot &before);

    const Program &program_;
    RecordingBox box_;
    std::unique_ptr<calc::CalculatorWindow> window_;
    TypedTexts typed_;
    bool direction_typed_ = false;
    std::vector<std::string> running_; // the handlers now running, outermost first
    std::optional<Failure> failure_;
    long messages_shown_ = 0;
    long results_written_ = 0;
};

// Whether a person sees the control: it and the frame it stands in are shown.
bool seen(const calc::Form &form, const calc::Control &control);

} // namespace monkey
