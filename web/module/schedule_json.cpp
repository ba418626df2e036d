/*
 * Turns a schedule into the JSON texts that the schedule page draws or copies, each built by
 * appending to one string. It starts no computation itself: the C functions in schedule_api.cpp
 * spend a time budget on lines or matrix cells first, and the code here writes what is ready by
 * then. Unfinished work shows as a shortened row, null totals or a null matrix cell, and a "ready"
 * flag tells the page whether to ask again. Texts from the schedule go through append_json_string,
 * while keys, numbers and booleans are written directly.
 */
#include "schedule_json.h"

#include "coolant_regimes.h"
#include "form_json.h"
#include "schedule_table.h"

#include <vector>

namespace web {
namespace {

const char *boolean(bool value) {
    return value ? "true" : "false";
}

// Takes a range of any type whose elements convert to a string view, so the column titles and
// vectors of strings share it. An empty range gives [].
void append_strings(std::string &out, const auto &texts) {
    out += '[';
    bool first = true;
    for (const auto &text : texts) {
        out += first ? "" : ",";
        append_json_string(out, text);
        first = false;
    }
    out += ']';
}

void append_messages(std::string &out, const schedule::RowLine &line) {
    out += "\"messages\":[";
    for (std::size_t i = 0; i < line.messages.size(); ++i) {
        // The parentheses matter: + binds tighter than ?:, so without them the first message would
        // lose its code and its "text" key.
        out += (i == 0 ? "{\"code\":" : ",{\"code\":") + std::to_string(line.messages[i].code) +
               ",\"text\":";
        append_json_string(out, line.messages[i].text);
        out += '}';
    }
    out += ']';
}

// A row whose line is not ready shows its room alone.
void append_row(std::string &out, const schedule::Schedule &schedule, std::size_t index) {
    const schedule::RoomRow &row = schedule.row(index);
    // Guards the later read of the line; "short", "result" and "messages" are written only for a
    // ready row, "program" for both kinds.
    const bool ready = schedule.line_ready(index);
    out += "{\"cells\":";
    if (ready) {
        append_strings(out, schedule::row_cells(schedule, index));
    } else {
        const schedule::Room &room = row.room();
        // Index 0 is shown as "1". Air goes before loss here, though a Room is filled with loss
        // first; all are strings, so a swap would compile unnoticed.
        append_strings(out, std::vector<std::string>{std::to_string(index + 1), room.name, room.air,
                                                     room.loss});
    }
    out += ",\"ready\":";
    out += boolean(ready);
    if (ready) {
        const schedule::RowLine &line = schedule.line(index);
        out += ",\"short\":";
        out += boolean(line.short_of_loss);
        out += ",\"result\":";
        append_json_string(out, line.result);
        out += ',';
        append_messages(out, line);
    }
    out += ",\"program\":";
    append_json_string(out, row.program().name);
    out += '}';
}

// True for a schedule with no rows, which therefore gets its totals at once.
bool all_lines_ready(const schedule::Schedule &schedule) {
    for (std::size_t i = 0; i < schedule.size(); ++i)
        if (!schedule.line_ready(i))
            return false;
    return true;
}

// The caller checks matrix_ready first. The messages go out twice: as one text in "note" and as a
// list with codes.
void append_matrix_cell(std::string &out, const schedule::RowLine &line) {
    out += "{\"result\":";
    append_json_string(out, line.result);
    out += ",\"device\":";
    append_json_string(out, line.device);
    out += ",\"output\":";
    append_json_string(out, line.output_text);
    out += ",\"flow\":";
    append_json_string(out, line.flow_text);
    out += ",\"margin\":";
    append_json_string(out, line.margin_text);
    out += ",\"has_output\":";
    out += boolean(line.has_output);
    out += ",\"short\":";
    out += boolean(line.short_of_loss);
    out += ",\"note\":";
    append_json_string(out, schedule::messages_text(line));
    out += ',';
    append_messages(out, line);
    out += '}';
}

// The last line ends with a newline too: "a" and "b" give "a\nb\n".
std::string joined_lines(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines)
        text += line + '\n';
    return text;
}

} // namespace

std::string schedule_json(const schedule::Schedule &schedule) {
    std::string out = "{\"columns\":";
    append_strings(out, schedule::column_titles);
    out += ",\"object\":";
    append_json_string(out, schedule.object_name());
    out += ",\"inlet\":";
    append_json_string(out, schedule.regime().inlet);
    out += ",\"outlet\":";
    append_json_string(out, schedule.regime().outlet);
    out += ",\"revision\":" + std::to_string(schedule.revision());
    out += ",\"can_undo\":";
    out += boolean(schedule.can_undo());
    // Reckoned before the rows because it is written ahead of them, and used again for the totals:
    // one pending line makes them null.
    const bool ready = all_lines_ready(schedule);
    out += ",\"ready\":";
    out += boolean(ready);
    out += ",\"rows\":[";
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        out += i == 0 ? "" : ",";
        append_row(out, schedule, i);
    }
    out += "],\"totals\":";
    if (ready)
        append_strings(out, schedule::totals_lines(schedule));
    else
        out += "null";
    return out + '}';
}

std::string matrix_json(const schedule::Schedule &schedule) {
    std::string out = "{\"regimes\":[";
    for (std::size_t r = 0; r < schedule::regime_count; ++r) {
        const calc::CoolantRegime &regime = calc::coolant_regimes[r];
        out += r == 0 ? "" : ",";
        append_json_string(out, std::string(regime.inlet) + '/' + std::string(regime.outlet));
    }
    out += "],\"rows\":[";
    // Cleared by the first pending cell, so it can be written only after the rows; with no rows it
    // stays true.
    bool ready = true;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        out += i == 0 ? "{\"room\":" : ",{\"room\":";
        append_json_string(out, schedule.row(i).room().name);
        out += ",\"cells\":[";
        for (std::size_t r = 0; r < schedule::regime_count; ++r) {
            out += r == 0 ? "" : ",";
            if (schedule.matrix_ready(i, r)) {
                append_matrix_cell(out, schedule.matrix_line(i, r));
            } else {
                // Null holds the place, so that cell r still stands under regime r.
                out += "null";
                ready = false;
            }
        }
        out += "]}";
    }
    out += "],\"ready\":";
    out += boolean(ready);
    return out + '}';
}

std::string schedule_copy_json(const schedule::Schedule &schedule) {
    std::string out = "{\"html\":";
    append_json_string(out, schedule::schedule_html(schedule));
    out += ",\"text\":";
    append_json_string(out, joined_lines(schedule::schedule_text_lines(schedule)));
    return out + '}';
}

} // namespace web
