// A row's line: what the row's device shows for its room at a coolant
// inlet and outlet, and what the schedule reads from it.
//
// The row's press: a copy of the device window has its result line
// (Label5) emptied; then the person's typing of the inlet (TxtTemp_max),
// the outlet (TxtTemp_min), the room's air (TxtTemp_voz) and, when the
// window is in the search direction (Napr_rasch 1), of the room's loss as
// the required output (Sekchia in the sectional radiators, Text1 in the
// convectors), then the press of cmdRaschet, each with all its handling.
// The copy's message boxes are kept, not shown. The row's window is left as
// it was.
#pragma once

#include "coolant_regimes.h"
#include "room_row.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace schedule {

struct RowLine {
    // The copy's Label5 after its press, and the boxes its press raised, in
    // order.
    std::string result;
    std::vector<calc::ShownMessage> messages;
    // The loss L: the room's loss read as a typed box is read.
    double loss = 0;
    // Q_shown: the number the result line writes after its last "=", read
    // back; its text as the line writes it (without " вт."). 0 and empty
    // when the line has no "=".
    double output = 0;
    std::string output_text;
    // Whether the line names an output above 0; the flow and the margin
    // are only then.
    bool has_output = false;
    // The coolant flow through the device, l/h: the flow the radiator press
    // computed for the device it shows; for a convector single(Q / 1.163 /
    // (inlet - outlet)), Q the output the press found. 0 without output.
    float flow = 0;
    // (Q_shown / L - 1) x 100 rounded to a whole number, halves away from
    // zero; nothing when L is not above 0 or there is no output.
    std::optional<double> margin;
    // A margin below 0, or none: the room is not covered.
    bool short_of_loss = true;
    // The device as the result line names it: its text between
    // "Теплоотдача прибора " and the last "="; empty when it names none.
    std::string device;
    // FLOW and MARGIN as the schedule writes them, with the row's decimal
    // separator: flow_text of the flow, or "-"; "+12 %", "-3 %", "+0 %", or
    // "-".
    std::string flow_text;
    std::string margin_text;
};

// The row's line at the inlet and the outlet (typed texts).
RowLine press_row(const RoomRow &row, std::string_view inlet, std::string_view outlet);

// The messages of a line as one text: each in brackets after the other, a
// line feed written as a blank (as the table of regimes shows them).
std::string messages_text(const RowLine &line);

} // namespace schedule
