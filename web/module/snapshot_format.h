// The format of the snapshot the module writes and the page reads: the
// fields of each of its records with the kind of value each holds, and the
// names it writes for the controls' kinds, alignments and line styles. The
// writer (form_json.cpp) writes a field only by a name this table has,
// checked as it compiles; the web build writes the same table as the
// page's module snapshot_format.mjs, whose names the view reads by.
#pragma once

#include "control_table.h"

#include <array>
#include <string_view>

namespace web {

enum class Record {
    snapshot, // the window as it opens
    answer,   // the controls an event changed
    control,
    font,
    colours,
    stroke,
    message,
};

struct RecordName {
    Record record;
    std::string_view name;
};

inline constexpr std::array<RecordName, 7> record_names{{
    {Record::snapshot, "snapshot"},
    {Record::answer, "answer"},
    {Record::control, "control"},
    {Record::font, "font"},
    {Record::colours, "colours"},
    {Record::stroke, "stroke"},
    {Record::message, "message"},
}};

// A field of a record: its name and the kind of value it holds ("text",
// "number", "boolean", "twips" for [left, top, width, height], "names" and
// "texts" for lists, a record's name, or "... | null"), and when it is
// written where not always.
struct Field {
    Record record;
    std::string_view name;
    std::string_view value;
    std::string_view written = {};
};

inline constexpr std::array<Field, 41> snapshot_fields{{
    {Record::snapshot, "controls", "control[]"},
    {Record::snapshot, "palette", "colour values by index"},
    {Record::snapshot, "result_line", "text | null"},
    {Record::snapshot, "calculate", "text"},
    {Record::snapshot, "outputs", "names"},
    {Record::snapshot, "editing", "text | null"},
    {Record::snapshot, "messages", "message[]"},
    {Record::answer, "controls", "control[]", "the controls changed, without layer and tab"},
    {Record::answer, "editing", "text | null"},
    {Record::answer, "messages", "message[]"},
    {Record::control, "name", "text"},
    {Record::control, "kind", "kind"},
    {Record::control, "parent", "text"},
    {Record::control, "text", "text"},
    {Record::control, "place", "twips"},
    {Record::control, "font", "font"},
    {Record::control, "align", "align"},
    {Record::control, "visible", "boolean"},
    {Record::control, "colours", "colours"},
    {Record::control, "layer", "number", "as the window opens"},
    {Record::control, "tab", "number", "as the window opens, for a Tab stop"},
    {Record::control, "free_right", "number", "labels"},
    {Record::control, "wraps", "boolean", "labels"},
    {Record::control, "named_by", "text", "boxes and lists a label names"},
    {Record::control, "spoken", "text", "steppers"},
    {Record::control, "steps", "text", "steppers"},
    {Record::control, "entries", "texts", "lists"},
    {Record::control, "index", "number", "lists"},
    {Record::control, "ticked", "boolean", "check boxes"},
    {Record::control, "stroke", "stroke", "lines"},
    {Record::font, "points", "number"},
    {Record::font, "bold", "boolean"},
    {Record::font, "italic", "boolean"},
    {Record::font, "underline", "boolean"},
    {Record::colours, "fill", "number | null"},
    {Record::colours, "text", "number"},
    {Record::stroke, "width", "number"},
    {Record::stroke, "style", "style"},
    {Record::message, "code", "number"},
    {Record::message, "title", "text"},
    {Record::message, "text", "text"},
}};

// The name of a field of the record, as the snapshot writes it; a name the
// table lacks does not compile.
consteval std::string_view field(Record record, std::string_view name) {
    for (const Field &f : snapshot_fields)
        if (f.record == record && f.name == name)
            return f.name;
    throw "no such field in the snapshot's format";
}

// A value the snapshot writes by name: the reader's name for it (the
// program's), and the name written.
template <typename Value> struct ValueName {
    Value value;
    std::string_view key;
    std::string_view name;
};

inline constexpr std::array<ValueName<calc::ControlKind>, 9> kind_names{{
    {calc::ControlKind::Window, "Window", "window"},
    {calc::ControlKind::Label, "Label", "label"},
    {calc::ControlKind::TextBox, "TextBox", "textbox"},
    {calc::ControlKind::ComboBox, "ComboBox", "combobox"},
    {calc::ControlKind::Button, "Button", "button"},
    {calc::ControlKind::CheckBox, "CheckBox", "checkbox"},
    {calc::ControlKind::Frame, "Frame", "frame"},
    {calc::ControlKind::Picture, "Picture", "picture"},
    {calc::ControlKind::Line, "Line", "line"},
}};

inline constexpr std::array<ValueName<calc::Align>, 3> align_names{{
    {calc::Align::Left, "Left", "left"},
    {calc::Align::Center, "Center", "center"},
    {calc::Align::Right, "Right", "right"},
}};

inline constexpr std::array<ValueName<calc::LineStyle>, 2> style_names{{
    {calc::LineStyle::solid, "solid", "solid"},
    {calc::LineStyle::dash_dot_dot, "dash_dot_dot", "dash_dot_dot"},
}};

// The name written for a value; the first row's for one the table lacks.
template <typename Value, std::size_t N>
constexpr std::string_view name_of(const std::array<ValueName<Value>, N> &names, Value value) {
    for (const ValueName<Value> &row : names)
        if (row.value == value)
            return row.name;
    return names.front().name;
}

} // namespace web
