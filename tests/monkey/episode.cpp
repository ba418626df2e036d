/*
 * Drives one program window through single events and judges it after each. The constructor wraps
 * the handlers, takes a snapshot, activates the window and checks it; apply then repeats snapshot,
 * event and check. Wrapped handlers and the message box throw Runaway to cut an event short, and
 * its text becomes the failure with no check made. Callers ask possible first, since apply does
 * not test the event itself.
 */
#include "episode.h"

#include <algorithm>

namespace monkey {
namespace {

using calc::ControlKind;

// Thrown by a guarded handler or the message box to end a runaway event.
struct Runaway {
    std::string what;
};

std::size_t index_of(const calc::Form &form, const std::string &name) {
    const auto &controls = form.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name == name)
            return i;
    return controls.size();
}

std::string chain_text(const std::vector<std::string> &running) {
    std::string text;
    // Keeps the eight innermost names: with 65 handlers running, from is 57 and the names at 57 to
    // 64 are joined.
    const std::size_t from = running.size() > 8 ? running.size() - 8 : 0;
    for (std::size_t i = from; i < running.size(); ++i)
        text += (i == from ? "" : " > ") + running[i];
    return text;
}

// The activation, as the events see it.
const Event open_event{Event::Kind::click, "Form1", {}};

} // namespace

void Episode::RecordingBox::show(const std::string &text, int code, const std::string &title) {
    shown.push_back({text, code, title});
    // The message is recorded before the test, so the 65th one of an event throws.
    if (shown.size() > most_messages_per_event)
        throw Runaway{"more than " + std::to_string(most_messages_per_event) +
                      " messages for one event, the last: " + text};
}

bool seen(const calc::Form &form, const calc::Control &control) {
    if (!control.visible)
        return false;
    if (control.parent.empty())
        return true;
    const calc::Control *frame = form.find(control.parent);
    // Visibility is followed up through the frames, so a hidden outer frame hides everything in
    // it; a parent name the form does not know counts as shown.
    return !frame || seen(form, *frame);
}

Episode::Episode(const Program &program, char separator)
    : program_(program), window_(program.row->make_window(separator, box_)),
      typed_(window_->form()) {
    // Must come before activation, so that handlers it sets off are guarded too.
    guard_handlers();
    const Snapshot before = snapshot(form());
    try {
        window_->activate();
    } catch (const Runaway &r) {
        failure_ = Failure{"runaway", "activation: " + r.what};
        return;
    }
    check(open_event, before);
}

void Episode::guard_handlers() {
    calc::Form &form = window_->form();
    for (const calc::Control &c : form.controls()) {
        if (c.on_click)
            form.on_click(c.name, guarded(c.name + " Click", c.on_click));
        if (c.on_change)
            form.on_change(c.name, guarded(c.name + " Change", c.on_change));
    }
}

std::function<void()> Episode::guarded(std::string name, std::function<void()> handler) {
    // The wrapper captures this, so the Episode must stay where it is. A throw skips pop_back, and
    // the names left behind are cleared by the next apply.
    return [this, name = std::move(name), handler = std::move(handler)] {
        running_.push_back(name);
        if (running_.size() > deepest_nesting)
            throw Runaway{"handlers nested deeper than " + std::to_string(deepest_nesting) + ": " +
                          chain_text(running_)};
        handler();
        running_.pop_back();
    };
}

bool Episode::possible(const Event &event) const {
    const calc::Control *c = form().find(event.control);
    if (!c || !seen(form(), *c))
        return false;
    switch (event.kind) {
    case Event::Kind::pick:
        // The entry must be in the list now, because do_event turns it into an index without
        // testing that it was found.
        return c->kind == ControlKind::ComboBox &&
               std::find(c->entries.begin(), c->entries.end(), event.text) != c->entries.end();
    case Event::Kind::type:
    case Event::Kind::edit:
        return c->kind == ControlKind::TextBox || c->kind == ControlKind::ComboBox;
    case Event::Kind::click:
        return c->kind == ControlKind::Button || c->kind == ControlKind::CheckBox;
    }
    return false;
}

void Episode::run(const Event &event) {
    do_event(window_->form(), event);
}

void Episode::apply(const Event &event) {
    const Snapshot before = snapshot(form());
    box_.shown.clear();
    running_.clear();
    try {
        run(event);
    } catch (const Runaway &r) {
        failure_ = Failure{"runaway", r.what};
        return;
    }
    // Noted after the event but before the check, which compares the window with what was typed.
    if (event.kind == Event::Kind::type || event.kind == Event::Kind::edit)
        typed_.typed(index_of(form(), event.control), event.text);
    // While the person is typing into the direction list, its index
    // follows the text and the direction waits for the end of the edit.
    const auto direction_list = form().name_of("Combo3");
    direction_typed_ = direction_list && form().editing(*direction_list);
    check(event, before);
}

void Episode::check(const Event &event, const Snapshot &before) {
    const StepView view{*window_, event, before, box_.shown, direction_typed_};
    messages_shown_ += static_cast<long>(box_.shown.size());
    // Counts only clicks that changed Label5; a calculation that gives the same text again is not
    // counted.
    if (view.clicked("cmdRaschet") && view.changed("Label5"))
        ++results_written_;
    Failures failures;
    check_window(view, typed_, program_.rules->messages, failures);
    program_.rules->invariants(view, failures);
    // Replaced at every check, so failure() has to be read after each apply.
    failure_ = failures.first();
}

} // namespace monkey
