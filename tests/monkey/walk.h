// A seeded random walk over one program's window: episodes of a few hundred
// to two thousand events on a fresh window each, every event one a person
// could do at that moment, picked at random: an entry of a shown list, a
// text from the corpus typed into a shown box or list field, a click on a
// shown button or the check box.
#pragma once

#include "corpus.h"
#include "event.h"
#include "program_table.h"
#include "step_view.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace monkey {

class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // 0 .. n - 1; n > 0.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }

  private:
    std::mt19937_64 engine_; // the same numbers with every standard library
};

Event random_event(const calc::Form &form, const Corpus &corpus, Random &random);

// Told of each episode and each event before the event runs, so that a walk
// that ends the process still leaves its events behind.
class WalkObserver {
  public:
    virtual ~WalkObserver() = default;
    virtual void episode_started() {}
    virtual void event(const Event &) {}
};

struct WalkReport {
    long steps = 0;
    long episodes = 0;
    long messages = 0; // message boxes shown
    long results = 0;  // presses of cmdRaschet that wrote a new result line
    std::optional<Failure> failure;
    std::vector<Event> events; // the failing episode's, up to the faulty one
};

WalkReport walk(const Program &program, char separator, std::uint64_t seed, long steps,
                WalkObserver *observer = nullptr);

// The first fault of these events on a fresh window; nothing when they run
// clean or one of them is not possible when its turn comes.
std::optional<Failure> replay(const Program &program, char separator,
                              std::span<const Event> events);

} // namespace monkey
