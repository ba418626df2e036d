/*
 * Makes random events for a window and runs them in episodes, each on a new Episode, until the
 * steps are used up or a check fails. Every choice comes from one seeded generator, so the same
 * arguments give the same events. The report keeps the events of the failing episode alone, which
 * suffices because replay also starts from a new Episode.
 */
#include "walk.h"

#include "episode.h"

#include <string_view>

namespace monkey {
namespace {

using calc::Control;
using calc::ControlKind;

constexpr long shortest_episode = 200;
constexpr long longest_episode = 2000;

// Points into the form's own controls, so it is gathered anew for each event and not kept across
// one, which may show or hide controls.
struct Targets {
    std::vector<const Control *> lists, inputs, buttons;
};

Targets targets_of(const calc::Form &form) {
    Targets t;
    for (const Control &c : form.controls()) {
        if (!seen(form, c))
            continue;
        // A combo box with entries lands in both lists and inputs: it can be picked from and typed
        // into.
        if (c.kind == ControlKind::ComboBox && !c.entries.empty())
            t.lists.push_back(&c);
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox)
            t.inputs.push_back(&c);
        if (c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox)
            t.buttons.push_back(&c);
    }
    return t;
}

// items must not be empty.
template <class T> const T &one_of(const std::vector<T> &items, Random &random) {
    return items[random.below(items.size())];
}

std::string typed_text(const Control &c, const Corpus &corpus, Random &random) {
    // Three draws in four give a temperature field a temperature; the fourth falls through to the
    // general texts.
    if (std::string_view(c.name).starts_with("TxtTemp") && random.below(4) != 0) {
        const auto t = corpus.temperatures();
        return t[random.below(t.size())];
    }
    // A list field gets one of its own entries now and then, typed instead
    // of picked.
    if (c.kind == ControlKind::ComboBox && !c.entries.empty() && random.below(3) == 0)
        return one_of(c.entries, random);
    const auto t = corpus.texts();
    return t[random.below(t.size())];
}

} // namespace

// With everything on show, rolls 0-29 pick, 30-64 type, 65-79 press cmdRaschet and 80-99 press
// some button. A kind with no target falls through: a roll of 12 without lists types instead.
// Adding, removing or reordering a draw changes what every seed walks.
Event random_event(const calc::Form &form, const Corpus &corpus, Random &random) {
    const Targets t = targets_of(form);
    const std::size_t roll = random.below(100);
    if (roll < 30 && !t.lists.empty()) {
        const Control &list = *one_of(t.lists, random);
        return {Event::Kind::pick, list.name, one_of(list.entries, random)};
    }
    if (roll < 65 && !t.inputs.empty()) {
        const Control &input = *one_of(t.inputs, random);
        // Now and then the person stays in the field: the next event ends
        // the edit.
        const Event::Kind kind = random.below(4) == 0 ? Event::Kind::edit : Event::Kind::type;
        return {kind, input.name, typed_text(input, corpus, random)};
    }
    const Control *calculate = form.find("cmdRaschet");
    if (roll < 80 && calculate && seen(form, *calculate))
        return {Event::Kind::click, calculate->name, {}};
    if (!t.buttons.empty())
        return {Event::Kind::click, one_of(t.buttons, random)->name, {}};
    // Reached when no button is on show; it empties a field, and needs at least one input in view.
    return {Event::Kind::type, one_of(t.inputs, random)->name, {}};
}

WalkReport walk(const Program &program, char separator, std::uint64_t seed, long steps,
                WalkObserver *observer) {
    const Corpus corpus(program.rules->walk_bounds);
    Random random(seed);
    WalkReport report;
    while (report.steps < steps) {
        // below(1801) gives 0 to 1800, so a length is 200 to 2000, both included; the step limit
        // can still cut the last episode short.
        const long length = shortest_episode +
                            static_cast<long>(random.below(longest_episode - shortest_episode + 1));
        if (observer)
            observer->episode_started();
        ++report.episodes;
        report.events.clear();
        Episode episode(program, separator);
        for (long i = 0; i < length && report.steps < steps && !episode.failure(); ++i) {
            report.events.push_back(random_event(episode.form(), corpus, random));
            // The observer hears of the event before it is applied, so it knows the last one even
            // if applying it ends the process.
            if (observer)
                observer->event(report.events.back());
            episode.apply(report.events.back());
            ++report.steps;
        }
        report.messages += episode.messages_shown();
        report.results += episode.results_written();
        if (episode.failure()) {
            report.failure = episode.failure();
            return report;
        }
    }
    // A clean walk returns no events; what is left here belongs to an episode that did not fail.
    report.events.clear();
    return report;
}

std::optional<Failure> replay(const Program &program, char separator,
                              std::span<const Event> events) {
    Episode episode(program, separator);
    for (const Event &e : events) {
        // Asked before possible(), so events after the fault are ignored and cannot turn a failing
        // sequence into nullopt.
        if (episode.failure())
            break;
        // Dropping events can leave a later one without its target; such a sequence counts as not
        // failing, and the reduction keeps the longer one.
        if (!episode.possible(e))
            return std::nullopt;
        episode.apply(e);
    }
    return episode.failure();
}

} // namespace monkey
