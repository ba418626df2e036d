/*
 * Turns a form into the JSON text that a page draws the window from. A snapshot holds every
 * control with its layer and Tab place, and the facts about the window as a whole; the answer to
 * an event holds only the controls that changed. Both gather a control's fields with state_of and
 * write them with write_control, so a control has the same fields in either, layer and Tab place
 * apart. ChangedControls keeps the last state of each control by its index in the form, so opened
 * has to run on a form before changed can tell what differs.
 */
#include "form_json.h"

#include "caption_fit.h"
#include "frame_names.h"
#include "naming_label.h"
#include "number_text.h"
#include "result_line.h"
#include "snapshot_format.h"
#include "stacking.h"
#include "stepper_name.h"
#include "tab_order.h"
#include "window_colours.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace web {
namespace {

using calc::Control;
using calc::ControlKind;

// The names of the fields of each record, from the snapshot's format.
consteval std::string_view control_field(std::string_view name) {
    // The name has to be a constant, as the lookup is done while compiling and none is left for
    // run time.
    return field(Record::control, name);
}
consteval std::string_view snapshot_field(std::string_view name) {
    return field(Record::snapshot, name);
}
consteval std::string_view answer_field(std::string_view name) {
    return field(Record::answer, name);
}

// A bool put into the Writer as it is would be promoted to int and go out as 1 or 0.
const char *boolean(bool value) {
    return value ? "true" : "false";
}

// The snapshot is written into one text, piece by piece.
class Writer {
  public:
    // Holds only a reference, so the text must outlive the writer. Nor does it keep track of
    // commas or brackets: the caller picks key or next and closes what it opened.
    explicit Writer(std::string &out) : out_(out) {}

    // Adds the text as it stands, without quotes or escapes. Text from the form goes through
    // string instead, or a quote in a caption would end the JSON string early.
    Writer &operator<<(std::string_view text) {
        out_ += text;
        return *this;
    }
    Writer &operator<<(const char *text) { return *this << std::string_view(text); }
    // Without this overload a char would be promoted to int, and '[' would go out as 91.
    Writer &operator<<(char c) {
        out_ += c;
        return *this;
    }
    Writer &operator<<(int number) { return *this << std::string_view(std::to_string(number)); }
    Writer &string(std::string_view text) {
        append_json_string(out_, text);
        return *this;
    }
    // A field's name and colon; next: after a comma, as every field but a
    // record's first.
    Writer &key(std::string_view name) {
        // The name is not escaped, so it must hold no quote, backslash or control character.
        out_ += '"';
        out_ += name;
        out_ += "\":";
        return *this;
    }
    Writer &next(std::string_view name) {
        out_ += ',';
        return key(name);
    }

  private:
    std::string &out_;
};

void write_place(Writer &w, const calc::Twips &p) {
    w.next(control_field("place"))
        << '[' << p.left << ',' << p.top << ',' << p.width << ',' << p.height << ']';
}

void write_font(Writer &w, const calc::Font &f) {
    w.next(control_field("font")) << '{';
    // Goes out without quotes, so the text has to be a JSON number as it stands.
    w.key(field(Record::font, "points")) << std::string_view(calc::shortest_text(f.points));
    w.next(field(Record::font, "bold")) << boolean(f.bold);
    w.next(field(Record::font, "italic")) << boolean(f.italic);
    w.next(field(Record::font, "underline")) << boolean(f.underline) << '}';
}

// All an answer writes of a control but its name, kind, layer and Tab
// place: its own fields and what the views reckon of it from the form
// (view_geometry). Controls of the same state are drawn alike.
struct State {
    std::string text;
    std::string parent;
    calc::Twips place;
    calc::Font font;
    calc::Align align = calc::Align::Left;
    bool visible = true;
    view_geometry::ControlColours colours;
    int free_right = 0; // labels: a caption may run on up to it, in twips
    bool wraps = false;
    std::string named_by;             // boxes and lists: the label naming them
    std::string spoken;               // steppers: what a screen reader says
    std::string steps;                // steppers: the box they step
    std::vector<std::string> entries; // lists
    int index = -1;
    bool ticked = false; // check boxes
    calc::Stroke stroke; // lines
};

bool same(const State &a, const State &b) {
    // The fields are listed by hand. One added to State but left out here could change without its
    // control being written in the next answer.
    return a.text == b.text && a.parent == b.parent && a.place == b.place && a.font == b.font &&
           a.align == b.align && a.visible == b.visible && a.colours == b.colours &&
           a.free_right == b.free_right && a.wraps == b.wraps && a.named_by == b.named_by &&
           a.spoken == b.spoken && a.steps == b.steps && a.entries == b.entries &&
           a.index == b.index && a.ticked == b.ticked && a.stroke == b.stroke;
}

State state_of(const calc::Form &form, const Control &c) {
    State state;
    state.text = c.text;
    state.parent = c.parent;
    state.place = c.place;
    state.font = c.font;
    state.align = c.align;
    state.visible = c.visible;
    state.colours = view_geometry::control_colours(form, c);
    if (c.kind == ControlKind::Label) {
        // A label's caption may run on up to its free right edge, in twips
        // inside its frame or window.
        const Control *container =
            c.parent.empty() ? &form.at(form.window_name()) : form.find(c.parent);
        state.free_right = view_geometry::free_right(form, c, container);
        state.wraps = view_geometry::wraps_caption(c.place);
    }
    if (c.kind == ControlKind::TextBox || c.kind == ControlKind::ComboBox)
        if (const auto label = view_geometry::naming_label(form, c))
            state.named_by = form.controls()[*label].name;
    // stepper_name gives nothing for a control that is not a button, so the kind needs no test
    // here.
    if (const auto spoken = view_geometry::stepper_name(form, c))
        state.spoken = *spoken;
    if (const auto box = view_geometry::stepped_box_name(form, c))
        state.steps = *box;
    // Fields of one kind of control are gathered for that kind alone and keep their defaults for
    // the others. write_control tests the same kinds, so the two have to be changed together.
    if (c.kind == ControlKind::ComboBox) {
        state.entries = c.entries;
        state.index = c.index;
    }
    if (c.kind == ControlKind::CheckBox)
        state.ticked = c.ticked;
    if (c.kind == ControlKind::Line)
        state.stroke = c.stroke;
    return state;
}

void write_entries(Writer &w, const State &s) {
    w.next(control_field("entries")) << '[';
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        if (i > 0)
            w << ',';
        w.string(s.entries[i]);
    }
    w << ']';
    w.next(control_field("index")) << s.index;
}

// What the views reckon alike from the form (view_geometry): the order the
// controls lie on each other and the order Tab goes, by control.
struct Orders {
    std::vector<int> layer;
    std::vector<int> tab;
};

Orders orders_of(const calc::Form &form) {
    const std::size_t count = form.controls().size();
    // The -1 stays where a control has no rank: the window has no layer, and a label or frame no
    // Tab place. write_control then leaves the field out.
    Orders orders{std::vector<int>(count, -1), std::vector<int>(count, -1)};
    int rank = 0;
    // Turns a list of indices by rank into ranks by index: the order 2, 0, 1 gives the layers 1,
    // 2, 0.
    for (const std::size_t i : view_geometry::stacking_order(form))
        orders.layer[i] = rank++;
    rank = 0;
    for (const std::size_t i : view_geometry::tab_order(form))
        orders.tab[i] = rank++;
    return orders;
}

// A control's fill (null where it shows what lies under it) and text
// colour, as system colours by index; the palette gives their values.
void write_colours(Writer &w, const view_geometry::ControlColours &colours) {
    w.next(control_field("colours")) << '{';
    w.key(field(Record::colours, "fill"));
    if (colours.fill)
        w << static_cast<int>(*colours.fill);
    else
        w << "null";
    w.next(field(Record::colours, "text")) << static_cast<int>(colours.text) << '}';
}

void write_palette(Writer &w) {
    w.next(snapshot_field("palette")) << '{';
    bool first = true;
    for (const view_geometry::SystemColourRow &row : view_geometry::system_colours) {
        // Room for the hash sign, six digits and the closing zero, 8 bytes in all; a colour part
        // is one byte, so two digits hold it.
        std::array<char, 8> hex{};
        std::snprintf(hex.data(), hex.size(), "#%02x%02x%02x", row.rgb.red, row.rgb.green,
                      row.rgb.blue);
        // The index serves as a key, which JSON wants in quotes: the tooltip background goes out
        // as "24":"#ffffdc".
        w << (first ? "\"" : ",\"") << static_cast<int>(row.colour) << "\":\"" << hex.data() << '"';
        first = false;
    }
    w << '}';
}

void write_stroke(Writer &w, const calc::Stroke &stroke) {
    w.next(control_field("stroke")) << '{';
    w.key(field(Record::stroke, "width")) << stroke.width;
    w.next(field(Record::stroke, "style")) << '"' << name_of(style_names, stroke.style) << "\"}";
}

// A text field, written only where it holds a text.
void write_if_any(Writer &w, std::string_view name, std::string_view text) {
    // A control is written whole whenever it is written, so in an answer a missing field means
    // that the text is now empty, not that it is unchanged.
    if (!text.empty())
        w.next(name).string(text);
}

void write_control(Writer &w, const Control &c, const State &s, int layer, int tab) {
    w << '{';
    w.key(control_field("name")).string(c.name);
    // Names of kinds, alignments and strokes come from tables of fixed names and are put between
    // quotes without escaping.
    w.next(control_field("kind")) << '"' << name_of(kind_names, c.kind) << '"';
    w.next(control_field("parent")).string(s.parent);
    w.next(control_field("text")).string(s.text);
    write_place(w, s.place);
    write_font(w, s.font);
    w.next(control_field("align")) << '"' << name_of(align_names, s.align) << '"';
    w.next(control_field("visible")) << boolean(s.visible);
    write_colours(w, s.colours);
    // Zero is a real rank, the lowest control or the first stop, so only a negative one is left
    // out. changed passes -1 for both, as the orders go out with the snapshot alone.
    if (layer >= 0)
        w.next(control_field("layer")) << layer;
    if (tab >= 0)
        w.next(control_field("tab")) << tab;
    if (c.kind == ControlKind::Label) {
        w.next(control_field("free_right")) << s.free_right;
        w.next(control_field("wraps")) << boolean(s.wraps);
    }
    write_if_any(w, control_field("named_by"), s.named_by);
    write_if_any(w, control_field("spoken"), s.spoken);
    write_if_any(w, control_field("steps"), s.steps);
    if (c.kind == ControlKind::ComboBox)
        write_entries(w, s);
    if (c.kind == ControlKind::CheckBox)
        w.next(control_field("ticked")) << boolean(s.ticked);
    if (c.kind == ControlKind::Line)
        write_stroke(w, s.stroke);
    w << '}';
}

// What a press writes, in the order a small screen shows it under the
// calculate button: the device's designation, the result line, the flow
// and the temperature head.
constexpr std::array<std::string_view, 4> press_outputs{"Label10", "Label5", "Label8",
                                                        "Lbl_Delta_T"};

void write_outputs(Writer &w, const calc::Form &form) {
    w.next(snapshot_field("outputs")) << '[';
    bool first = true;
    // An output that the window lacks is left out and the rest keep their order: with Label5 and
    // Label8 alone the list is ["Label5","Label8"], and with none of the four it is empty.
    for (const std::string_view name : press_outputs)
        if (form.find(name)) {
            w << (first ? "" : ",");
            w.string(name);
            first = false;
        }
    w << ']';
}

void write_message(Writer &w, const Message &m) {
    w << '{';
    w.key(field(Record::message, "code")) << m.code;
    w.next(field(Record::message, "title")).string(m.title);
    w.next(field(Record::message, "text")).string(m.text) << '}';
}

// The field whose edit the person left open, or null: the page reports
// the end of an edit only while it is open. The answer to an event writes
// it, and the messages, as the snapshot does.
static_assert(answer_field("editing") == snapshot_field("editing"));
static_assert(answer_field("messages") == snapshot_field("messages"));

void write_editing(Writer &w, const calc::Form &form) {
    w.next(snapshot_field("editing"));
    // Ends at the first control found under edit, so the field holds a single name. The return
    // matters: without it null would be written after the name.
    for (const Control &c : form.controls())
        if (const auto name = form.name_of(c.name); name && form.editing(*name)) {
            w.string(c.name);
            return;
        }
    w << "null";
}

// Closes the enclosing record as well as the list, so it has to be the last write in snapshot_json
// and changed; a field added after it would fall outside the object.
void write_messages(Writer &w, const std::vector<Message> &messages) {
    w.next(snapshot_field("messages")) << '[';
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0)
            w << ',';
        write_message(w, messages[i]);
    }
    w << "]}";
}

} // namespace

// Adds the surrounding quotes itself and appends to what out already holds. Bytes from 0x80 up
// pass unchanged, so Cyrillic captions stay in UTF-8, and the text has to be valid UTF-8 for the
// result to be valid JSON.
void append_json_string(std::string &out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Where char is signed, the bytes of a Cyrillic letter are negative; without the cast
            // they would test as below 0x20 and be escaped one by one.
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> escape{};
                std::snprintf(escape.data(), escape.size(), "\\u%04x",
                              static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += escape.data();
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string json_string(std::string_view text) {
    std::string out;
    append_json_string(out, text);
    return out;
}

std::string outcome_json(const WebSession &session, const Outcome &outcome,
                         ChangedControls &changes, std::string_view touched) {
    // An error is answered before changes is asked, so the kept states stay as they were and the
    // next answer with controls still carries what has changed since they were written.
    if (!outcome.error.empty())
        return "{\"error\":" + json_string(outcome.error) + '}';
    // Has to come before the call of session.form() below, which is made only for an open window.
    if (!session.is_open())
        return "{\"error\":\"no window is open\"}";
    return changes.changed(session.form(), outcome.messages, touched);
}

// Defined here so that State can stay local to this source.
struct ChangedControls::Kept {
    State state;
};

// The constructor and destructor stand after Kept because kept_ needs the complete type to destroy
// its elements.
ChangedControls::ChangedControls() = default;
ChangedControls::~ChangedControls() = default;

// Starts the comparison afresh. The states are taken from the same form as the snapshot returned,
// so the next call of changed measures against what that snapshot says.
std::string ChangedControls::opened(const calc::Form &form, const std::vector<Message> &messages) {
    kept_.clear();
    for (const Control &control : form.controls())
        kept_.push_back({state_of(form, control)});
    return snapshot_json(form, messages);
}

std::string ChangedControls::changed(const calc::Form &form, const std::vector<Message> &messages,
                                     std::string_view touched) {
    const auto &controls = form.controls();
    // Changes nothing for the form that opened was given, as long as it has the same number of
    // controls. A slot added here holds a default State, and its control is written if it differs
    // from that.
    kept_.resize(controls.size());
    std::string out;
    Writer w(out);
    w << '{';
    w.key(answer_field("controls")) << '[';
    bool first = true;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        State state = state_of(form, controls[i]);
        // The touched control goes out even where its state equals the kept one, for instance when
        // the form has put back the text from before the event; otherwise the answer would say
        // nothing of it. A name that matches no control adds nothing.
        if (same(state, kept_[i].state) && controls[i].name != touched)
            continue;
        w << (first ? "" : ",");
        write_control(w, controls[i], state, -1, -1);
        first = false;
        // Moved only now, as write_control still reads the state above. A control that was passed
        // over needs no update, its kept state being equal.
        kept_[i].state = std::move(state);
    }
    w << ']';
    write_editing(w, form);
    write_messages(w, messages);
    return out;
}

std::string sheet_json(const calc::Sheet &sheet) {
    std::string out;
    Writer w(out);
    w << "{\"text\":";
    w.string(calc::sheet_text(sheet)) << ",\"html\":";
    w.string(calc::sheet_html(sheet)) << '}';
    return out;
}

// One regime without messages gives an air text, one row with inlet, outlet, result and an empty
// messages list, then the table of all results as text and as HTML.
std::string regimes_json(const std::vector<calc::RegimeResult> &results) {
    std::string out;
    Writer w(out);
    w << "{\"air\":";
    // The air is written once for the whole answer, from the first result. The test for empty
    // keeps front from being called on an empty vector, which is undefined; the text is then empty
    // and so is the rows list.
    w.string(results.empty() ? std::string_view() : std::string_view(results.front().air));
    w << ",\"rows\":[";
    for (std::size_t i = 0; i < results.size(); ++i) {
        const calc::RegimeResult &r = results[i];
        w << (i == 0 ? "{\"inlet\":" : ",{\"inlet\":");
        w.string(r.regime.inlet) << ",\"outlet\":";
        w.string(r.regime.outlet) << ",\"result\":";
        w.string(r.result) << ",\"messages\":[";
        for (std::size_t m = 0; m < r.messages.size(); ++m) {
            w << (m == 0 ? "{\"code\":" : ",{\"code\":") << r.messages[m].code << ",\"text\":";
            w.string(r.messages[m].text) << '}';
        }
        w << "]}";
    }
    const calc::Sheet table = calc::regimes_sheet(results);
    w << "],\"text\":";
    w.string(calc::sheet_text(table)) << ",\"html\":";
    w.string(calc::sheet_html(table)) << '}';
    return out;
}

// Leaves the states in ChangedControls alone, so a snapshot taken without opened does not alter
// what the next answer is compared with.
std::string snapshot_json(const calc::Form &form, const std::vector<Message> &messages) {
    std::string out;
    // Only a first guess at the size: 40 controls set aside 10240 bytes, and a longer text makes
    // the string grow as usual.
    out.reserve(256 * form.controls().size());
    Writer w(out);
    w << '{';
    w.key(snapshot_field("controls")) << '[';
    const auto &controls = form.controls();
    // Reckoned once before the loop, as each order needs the whole form; both lists share the
    // index of controls.
    const Orders orders = orders_of(form);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i > 0)
            w << ',';
        write_control(w, controls[i], state_of(form, controls[i]), orders.layer[i], orders.tab[i]);
    }
    w << ']';
    // The palette, result line, calculate button and outputs are told in the snapshot alone; after
    // its controls an answer repeats only the edit and the messages.
    write_palette(w);
    w.next(snapshot_field("result_line"));
    const auto result =
        std::find_if(controls.begin(), controls.end(), view_geometry::is_result_line);
    if (result != controls.end())
        w.string(result->name);
    else
        w << "null";
    w.next(snapshot_field("calculate")).string(calc::ctl::cmdRaschet.view());
    write_outputs(w, form);
    write_editing(w, form);
    write_messages(w, messages);
    return out;
}

} // namespace web
