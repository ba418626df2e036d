/*
 * Models a window's controls as plain data with handlers, and separates what a program does from
 * what a person does. Program calls such as set_text and choose_index change a control and may run
 * its handler at once. Person calls such as click, edit and pick are built on them; they also
 * track one open edit and enter the outermost action in a journal, which redo can run again. An
 * edit stays open until leave or finish_edit settles it, and click and pick settle it before they
 * act.
 */
#include "form.h"

#include "number_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace calc {
namespace {

void run(const std::function<void()> &handler) {
    if (handler)
        handler();
}

bool is_field(ControlKind kind) {
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox;
}

// Continuation bytes of UTF-8 have the top bits 10. For Ш, bytes D0 A8, D0 & C0 gives C0 and
// counts as a start, while A8 & C0 gives 80 and does not.
bool starts_character(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// A field holds one line of at most longest_field_text characters: tabs,
// line ends and NULs are dropped, and what is past the limit.
std::string one_line(std::string_view text) {
    std::string line;
    // A UTF-8 character takes at most four bytes, so a huge pasted text reserves no more than a
    // full field can need.
    line.reserve(std::min(text.size(), 4 * Form::longest_field_text));
    std::size_t characters = 0;
    for (const char c : text) {
        if (c == '\t' || c == '\n' || c == '\r' || c == '\0')
            continue;
        // The limit is tested only at the start of a character, so the last one allowed keeps all
        // its bytes and the cut never splits a character. Dropped characters do not count.
        if (starts_character(c) && ++characters > Form::longest_field_text)
            break;
        line += c;
    }
    return line;
}

} // namespace

Form::Form(std::span<const ControlRow> rows) {
    controls_.reserve(rows.size());
    for (const ControlRow &row : rows) {
        Control c;
        c.name = row.name;
        c.kind = row.kind;
        c.text = row.text;
        c.place = row.place;
        c.parent = row.parent;
        c.font = row.font;
        c.align = row.align;
        c.ticked = row.ticked;
        c.stroke = row.stroke;
        controls_.push_back(std::move(c));
    }
}

// A person action under way: the outermost one is the person's, and goes
// into the journal; those it does in turn (a click ends an open edit) and
// any a handler does are not.
class Form::Acting {
  public:
    // outer_ is read before the counter goes up, so only an action begun at zero is the outer one.
    // The destructor lowers the counter on every return path.
    explicit Acting(Form &form) : form_(form), outer_(form.acting_ == 0) { ++form_.acting_; }
    ~Acting() { --form_.acting_; }
    Acting(const Acting &) = delete;
    Acting &operator=(const Acting &) = delete;
    bool outer() const { return outer_; }

  private:
    Form &form_;
    bool outer_;
};

// The copy keeps an edit left open: pressing the copy ends it as pressing
// the window would. It keeps the journal too.
Form::Form(const Form &other)
    : controls_(other.controls_), open_edit_(other.open_edit_), journal_(other.journal_),
      separator_(other.separator_) {
    // Handlers capture the window that installed them; left in the copy, they would act on the
    // original.
    for (Control &c : controls_) {
        c.on_click = nullptr;
        c.on_change = nullptr;
        c.on_leave = nullptr;
    }
}

Control *Form::find_control(std::string_view name) {
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [&](const Control &c) { return c.name == name; });
    return it == controls_.end() ? nullptr : &*it;
}

const Control *Form::find(std::string_view name) const {
    return const_cast<Form *>(this)->find_control(name);
}

std::optional<ControlName> Form::name_of(std::string_view name) const {
    if (const Control *c = find(name))
        return ControlName(c->name);
    return std::nullopt;
}

// For names that must exist: an unknown one ends the program, where name_of returns nothing.
ControlName Form::checked(std::string_view name) const {
    if (const auto checked_name = name_of(name))
        return *checked_name;
    std::fprintf(stderr, "no control %.*s\n", static_cast<int>(name.size()), name.data());
    std::abort();
}

ControlName Form::window_name() const {
    const auto it = std::find_if(controls_.begin(), controls_.end(),
                                 [](const Control &c) { return c.kind == ControlKind::Window; });
    if (it == controls_.end()) {
        std::fprintf(stderr, "no window control\n");
        std::abort();
    }
    return ControlName(it->name);
}

Control &Form::at(ControlName name) {
    if (Control *c = find_control(name.view()))
        return *c;
    // Every name is checked against a control table; one of another
    // window's table is a programming error.
    std::fprintf(stderr, "no control %.*s\n", static_cast<int>(name.view().size()),
                 name.view().data());
    std::abort();
}

const Control &Form::at(ControlName name) const {
    return const_cast<Form *>(this)->at(name);
}

double Form::number(ControlName field) const {
    return read_typed_number(text(field), separator_);
}

// A combo box takes the text without running a handler, and a text absent from its entries gives
// index -1. A text box runs its change handler only when the text differs, so a handler that
// writes the same text back does not call itself endlessly.
void Form::set_text(ControlName name, std::string_view text) {
    Control &c = at(name);
    if (c.kind == ControlKind::ComboBox) {
        // Even an unchanged text chooses its entry: the entries may have been
        // refilled since it was written.
        c.text = text;
        const auto it = std::find(c.entries.begin(), c.entries.end(), c.text);
        c.index = it == c.entries.end() ? -1 : static_cast<int>(it - c.entries.begin());
        return;
    }
    if (c.text == text)
        return;
    c.text = text;
    if (c.kind == ControlKind::TextBox)
        run(c.on_change);
}

void Form::add_item(ControlName list, std::string_view entry) {
    at(list).entries.emplace_back(entry);
}

// The text stays as it was, so a cleared list still shows its old choice until something is set or
// chosen.
void Form::clear(ControlName list) {
    Control &c = at(list);
    c.entries.clear();
    c.index = -1;
}

// An index outside the entries, as any is for an empty list, changes nothing. A valid one runs the
// click handler even if it was already chosen.
void Form::choose_index(ControlName list, int index) {
    Control &c = at(list);
    if (index < 0 || index >= static_cast<int>(c.entries.size()))
        return;
    c.index = index;
    c.text = c.entries[static_cast<std::size_t>(index)];
    run(c.on_click);
}

void Form::set_ticked(ControlName check_box, bool ticked) {
    Control &c = at(check_box);
    if (c.ticked == ticked)
        return;
    c.ticked = ticked;
    run(c.on_click);
}

void Form::move(ControlName name, int left, int top) {
    Control &c = at(name);
    c.place.left = left;
    c.place.top = top;
}

void Form::journal_action(PersonAction action) {
    journal_.push_back(std::move(action));
}

// The click is journaled before the open edit is settled, and that settling gets no entry of its
// own because redoing the click repeats it. Settling comes first so that the click handler reads
// final field values.
void Form::click(ControlName name) {
    const Acting acting(*this);
    if (acting.outer())
        journal_action({PersonAction::Kind::click, std::string(name.view()), {}, -1});
    finish_edit();
    Control &c = at(name);
    if (c.kind == ControlKind::CheckBox)
        set_ticked(name, !c.ticked);
    else
        run(c.on_click);
}

// Further edits of the same field keep the first snapshot, so leave compares with the text from
// before the whole edit.
void Form::begin_edit(const Control &field) {
    if (open_edit_ && open_edit_->field == field.name)
        return;
    finish_edit();
    open_edit_ = OpenEdit{field.name, field.text, field.index};
}

void Form::edit(ControlName field, std::string_view text) {
    Control &c = at(field);
    if (!is_field(c.kind))
        return;
    const Acting acting(*this);
    if (acting.outer())
        journal_action({PersonAction::Kind::edit, c.name, std::string(text), -1});
    // The snapshot has to be taken before the new text is written.
    begin_edit(c);
    const std::string line = one_line(text);
    if (c.kind == ControlKind::TextBox) {
        set_text(field, line);
        return;
    }
    // Typing in a combo box moves the index along but runs no handler; the click handler waits for
    // leave.
    c.text = line;
    const auto it = std::find(c.entries.begin(), c.entries.end(), c.text);
    c.index = it == c.entries.end() ? -1 : static_cast<int>(it - c.entries.begin());
}

void Form::leave(ControlName field) {
    if (!open_edit_ || open_edit_->field != field.view())
        return;
    const Acting acting(*this);
    if (acting.outer())
        journal_action({PersonAction::Kind::leave, std::string(field.view()), {}, -1});
    // The edit is closed before any handler runs, so a handler that settles edits finds none open
    // and cannot enter this one again.
    const OpenEdit ended = std::move(*open_edit_);
    open_edit_.reset();
    Control &c = at(field);
    if (c.kind == ControlKind::TextBox) {
        run(c.on_leave);
        return;
    }
    // With entries 400 and 600 and 400 shown, typing 600 chooses index 1 and runs the click
    // handler; typing 500 puts back 400 and its index without running it.
    if (c.text == ended.text_before)
        return;
    const auto it = std::find(c.entries.begin(), c.entries.end(), c.text);
    if (it != c.entries.end()) {
        choose_index(field, static_cast<int>(it - c.entries.begin()));
        return;
    }
    c.text = ended.text_before;
    c.index = ended.index_before;
}

// One journal entry covers both steps, since edit and leave run inside this action.
void Form::type(ControlName field, std::string_view text) {
    const Acting acting(*this);
    if (acting.outer())
        journal_action(
            {PersonAction::Kind::type, std::string(field.view()), std::string(text), -1});
    edit(field, text);
    leave(field);
}

void Form::pick(ControlName list, int index) {
    const Acting acting(*this);
    if (acting.outer())
        journal_action({PersonAction::Kind::pick, std::string(list.view()), {}, index});
    finish_edit();
    choose_index(list, index);
}

// Journaled only when an edit is open; the leave inside adds no second entry.
void Form::finish_edit() {
    if (!open_edit_)
        return;
    const Acting acting(*this);
    if (acting.outer())
        journal_action({PersonAction::Kind::finish_edit, {}, {}, -1});
    // The name is taken from the control and not from the open edit, which leave clears while
    // still using the name.
    leave(*name_of(open_edit_->field));
}

// Returns false only when the form lacks the named control. Actions go through the ordinary person
// calls, so a redone one is journaled again.
bool Form::redo(const PersonAction &action) {
    using Kind = PersonAction::Kind;
    // Handled before the name lookup because this action is recorded without a control name.
    if (action.kind == Kind::finish_edit) {
        finish_edit();
        return true;
    }
    const auto name = name_of(action.control);
    if (!name)
        return false;
    switch (action.kind) {
    case Kind::edit:
        edit(*name, action.text);
        break;
    case Kind::leave:
        leave(*name);
        break;
    case Kind::type:
        type(*name, action.text);
        break;
    case Kind::pick:
        pick(*name, action.index);
        break;
    case Kind::click:
    case Kind::finish_edit:
        click(*name);
        break;
    }
    return true;
}

bool Form::editing(ControlName field) const {
    return open_edit_ && open_edit_->field == field.view();
}

void Form::on_click(ControlName name, std::function<void()> handler) {
    at(name).on_click = std::move(handler);
}

void Form::on_change(ControlName name, std::function<void()> handler) {
    at(name).on_change = std::move(handler);
}

void Form::on_leave(ControlName box, std::function<void()> handler) {
    at(box).on_leave = std::move(handler);
}

} // namespace calc
