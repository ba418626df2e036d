#include "form_json.h"

#include "number_text.h"
#include "system_colours.h"

#include <array>
#include <cstdio>

namespace web {
namespace {

using calc::Control;
using calc::ControlKind;

struct KindName {
    ControlKind kind;
    std::string_view name;
};

constexpr std::array<KindName, 9> kind_names{{
    {ControlKind::Window, "window"},
    {ControlKind::Label, "label"},
    {ControlKind::TextBox, "textbox"},
    {ControlKind::ComboBox, "combobox"},
    {ControlKind::Button, "button"},
    {ControlKind::CheckBox, "checkbox"},
    {ControlKind::Frame, "frame"},
    {ControlKind::Picture, "picture"},
    {ControlKind::Line, "line"},
}};

std::string_view kind_name(ControlKind kind) {
    for (const KindName &row : kind_names)
        if (row.kind == kind)
            return row.name;
    return "label";
}

std::string_view align_name(calc::Align align) {
    switch (align) {
    case calc::Align::Center:
        return "center";
    case calc::Align::Right:
        return "right";
    case calc::Align::Left:
        break;
    }
    return "left";
}

const char *boolean(bool value) {
    return value ? "true" : "false";
}

void append_place(std::string &out, const calc::Twips &p) {
    out += "\"place\":[" + std::to_string(p.left) + ',' + std::to_string(p.top) + ',' +
           std::to_string(p.width) + ',' + std::to_string(p.height) + ']';
}

void append_font(std::string &out, const calc::Font &f) {
    out += "\"font\":{\"points\":" + calc::shortest_text(f.points) +
           ",\"bold\":" + boolean(f.bold) + ",\"italic\":" + boolean(f.italic) +
           ",\"underline\":" + boolean(f.underline) + '}';
}

void append_entries(std::string &out, const Control &c) {
    out += ",\"entries\":[";
    for (std::size_t i = 0; i < c.entries.size(); ++i)
        out += (i == 0 ? "" : ",") + json_string(c.entries[i]);
    out += "],\"index\":" + std::to_string(c.index);
}

void append_control(std::string &out, const calc::Form &form, const Control &c) {
    const SystemColours colours = system_colours(form, c);
    out += "{\"name\":" + json_string(c.name) + ",\"kind\":\"" + std::string(kind_name(c.kind)) +
           "\",\"parent\":" + json_string(c.parent) + ",\"text\":" + json_string(c.text) + ',';
    append_place(out, c.place);
    out += ',';
    append_font(out, c.font);
    out += ",\"align\":\"" + std::string(align_name(c.align)) +
           "\",\"visible\":" + boolean(c.visible) +
           ",\"colours\":{\"back\":" + std::to_string(colours.back) +
           ",\"text\":" + std::to_string(colours.text) + '}';
    if (c.kind == ControlKind::ComboBox)
        append_entries(out, c);
    if (c.kind == ControlKind::CheckBox)
        out += std::string(",\"ticked\":") + boolean(c.ticked);
    if (c.kind == ControlKind::Line)
        out += ",\"stroke\":{\"width\":" + std::to_string(c.stroke.width) + ",\"style\":\"" +
               (c.stroke.style == calc::LineStyle::dash_dot_dot ? "dash_dot_dot" : "solid") + "\"}";
    out += '}';
}

void append_message(std::string &out, const Message &m) {
    out += "{\"code\":" + std::to_string(m.code) + ",\"title\":" + json_string(m.title) +
           ",\"text\":" + json_string(m.text) + '}';
}

} // namespace

std::string json_string(std::string_view text) {
    std::string out = "\"";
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
    return out + '"';
}

std::string outcome_json(const WebSession &session, const Outcome &outcome) {
    if (!outcome.error.empty())
        return "{\"error\":" + json_string(outcome.error) + '}';
    if (!session.is_open())
        return "{\"error\":\"no window is open\"}";
    return snapshot_json(session.form(), outcome.messages);
}

std::string snapshot_json(const calc::Form &form, const std::vector<Message> &messages) {
    std::string out = "{\"controls\":[";
    const auto &controls = form.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i > 0)
            out += ',';
        append_control(out, form, controls[i]);
    }
    out += "],\"messages\":[";
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0)
            out += ',';
        append_message(out, messages[i]);
    }
    return out + "]}";
}

} // namespace web
