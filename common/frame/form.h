// The form model: the controls of one window with their texts, entries,
// chosen index, tick, visibility and place, and the event semantics that
// the window's handlers rely on. No toolkit is involved: the Qt view and the
// scenario driver both drive this model.
//
// Events, one at a time and nested:
// - writing a text box's text to a different text runs its Change at once;
// - choosing a list index sets the list's text to that entry and runs its
//   Click at once; adding entries, clearing and writing the list's text run
//   nothing (a text equal to an entry chooses that entry silently);
// - a change of the check box's tick runs its Click.
//
// What a person does (edit, leave, type, pick, click) goes through the same
// events, with one more rule: an edit lasts from the first keystroke in a
// box or list field until the person leaves the field (Tab, Enter, a click
// elsewhere). A keystroke in a text box runs its Change at once; what waits
// for the end of the edit runs in the box's Leave. A list field runs nothing
// while it is typed into; when the edit ends having changed its text, a text
// equal to an entry picks that entry, with its Click, and any other text is
// put back to what the field held before, so the list only ever holds one of
// its entries or what the program wrote. Any other action of the person
// first ends an edit left open in another field.
#pragma once

#include "control_name.h"
#include "control_table.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string text; // caption of a label, button, check box, frame, window
    std::vector<std::string> entries;
    int index = -1;
    bool ticked = false;
    bool visible = true;
    Twips place;
    std::string parent;
    Font font;
    Align align = Align::Left;
    Stroke stroke;
    std::function<void()> on_click;
    std::function<void()> on_change;
    std::function<void()> on_leave;
};

// One thing a person did on the form, as the form's journal keeps it: the
// call of edit, leave, type, pick, click or finish_edit with what it was
// given. Doing the journal again, in order, on the program's new window
// brings it to the same state (its handlers are the same).
struct PersonAction {
    enum class Kind : std::uint8_t { edit, leave, type, pick, click, finish_edit };
    Kind kind = Kind::click;
    std::string control; // empty for finish_edit
    std::string text;    // edit and type: the text as given
    int index = -1;      // pick: the entry chosen
    friend bool operator==(const PersonAction &, const PersonAction &) = default;
};

class Form {
  public:
    explicit Form(std::span<const ControlRow> rows);

    // The copy has the same controls, texts and entries, but no handlers:
    // its window installs its own.
    Form(const Form &other);
    Form &operator=(const Form &) = delete;

    // A name from outside the program (a scenario line, a view's walk over
    // the table): the control's name when this form has it.
    std::optional<ControlName> name_of(std::string_view name) const;
    const Control *find(std::string_view name) const;

    // The window itself (Form1), whose caption titles the message boxes.
    ControlName window_name() const;

    Control &at(ControlName name);
    const Control &at(ControlName name) const;
    const std::vector<Control> &controls() const { return controls_; }

    const std::string &text(ControlName name) const { return at(name).text; }
    // The number a person typed into the box or list field, read with the
    // system's decimal separator (read_typed_number).
    double number(ControlName field) const;
    char separator() const { return separator_; }
    void set_separator(char separator) { separator_ = separator; }
    void set_text(ControlName name, std::string_view text);
    void add_item(ControlName list, std::string_view entry);
    void clear(ControlName list);
    void choose_index(ControlName list, int index);
    void set_ticked(ControlName check_box, bool ticked);
    void set_visible(ControlName name, bool visible) { at(name).visible = visible; }
    void move(ControlName name, int left, int top);

    // The longest text, in characters, that a person can put into a box or
    // list field; the rest of a longer paste is dropped, in every edition.
    static constexpr std::size_t longest_field_text = 32767;

    // What a person does. A tab, line end or NUL typed or pasted into a
    // field is dropped: every field holds one line.
    void edit(ControlName field, std::string_view text);
    void leave(ControlName field);
    void type(ControlName field, std::string_view text);
    void pick(ControlName list, int index);
    // The check box flips its tick.
    void click(ControlName name);
    // Ends the edit left open, if any, as a person's click elsewhere does.
    void finish_edit();
    // True while the person's edit of the field is open: from its first
    // keystroke, through the Change that each runs, until it ends.
    bool editing(ControlName field) const;

    // What a person did on this form since it was made, in order: each call
    // of edit, leave, type, pick, click and finish_edit from outside the
    // form's handlers (the program's own writers and anything its handlers
    // do are not a person's). A copy of the form has the journal of the
    // original, and goes on with its own.
    const std::vector<PersonAction> &journal() const { return journal_; }
    // Does the action again, as the person did it (and journals it). A
    // control the form lacks does nothing and gives false.
    bool redo(const PersonAction &action);

    void on_click(ControlName name, std::function<void()> handler);
    void on_change(ControlName name, std::function<void()> handler);
    // Runs when the person's edit of the text box ends.
    void on_leave(ControlName box, std::function<void()> handler);

    // By a name that comes from outside the program's code: a view's walk
    // over its widgets, a test. A name the form lacks aborts. The windows
    // never use these (tests/control_names_check.cmake keeps their code free
    // of literal names).
    Control &at(std::string_view name) { return at(checked(name)); }
    const Control &at(std::string_view name) const { return at(checked(name)); }
    const std::string &text(std::string_view name) const { return at(name).text; }
    void set_text(std::string_view name, std::string_view text) { set_text(checked(name), text); }
    void add_item(std::string_view list, std::string_view entry) { add_item(checked(list), entry); }
    void clear(std::string_view list) { clear(checked(list)); }
    void choose_index(std::string_view list, int index) { choose_index(checked(list), index); }
    void set_ticked(std::string_view box, bool ticked) { set_ticked(checked(box), ticked); }
    void set_visible(std::string_view name, bool visible) { set_visible(checked(name), visible); }
    void move(std::string_view name, int left, int top) { move(checked(name), left, top); }
    void click(std::string_view name) { click(checked(name)); }
    void edit(std::string_view field, std::string_view text) { edit(checked(field), text); }
    void leave(std::string_view field) { leave(checked(field)); }
    void type(std::string_view field, std::string_view text) { type(checked(field), text); }
    void pick(std::string_view list, int index) { pick(checked(list), index); }
    void on_click(std::string_view name, std::function<void()> handler) {
        on_click(checked(name), std::move(handler));
    }
    void on_change(std::string_view name, std::function<void()> handler) {
        on_change(checked(name), std::move(handler));
    }
    void on_leave(std::string_view name, std::function<void()> handler) {
        on_leave(checked(name), std::move(handler));
    }

  private:
    Control *find_control(std::string_view name);
    ControlName checked(std::string_view name) const;

    // The field a person is editing, and what it held before the edit.
    struct OpenEdit {
        std::string field;
        std::string text_before;
        int index_before = -1;
    };
    void begin_edit(const Control &field);

    // Keeps the action in the journal when a person does it: not from
    // within another action or a handler.
    class Acting;
    void journal_action(PersonAction action);

    std::vector<Control> controls_;
    std::optional<OpenEdit> open_edit_;
    std::vector<PersonAction> journal_;
    int acting_ = 0; // the depth of person actions under way
    char separator_ = '.';
};

} // namespace calc
