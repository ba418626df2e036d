/*
 * Turns a room schedule into the text lines the drivers print, reading the schedule without
 * changing it. Rows and matrix cells end in the same tail, built by one pair of helpers, so a
 * change to that tail shows in both. Names, results and message texts pass through escaped, which
 * keeps a line feed in them from splitting a printed line.
 */
#include "schedule_lines.h"

#include "number_text.h"
#include "scenario_lines.h"

namespace scenario_lines {
namespace {

// Each box brings its own leading blank, so a line without messages gains nothing; code 7 with
// text "low" adds " [7 low]".
std::string boxes(const schedule::RowLine &line) {
    std::string text;
    for (const calc::ShownMessage &message : line.messages)
        text += " [" + std::to_string(message.code) + ' ' + escaped(message.text) + ']';
    return text;
}

// RESULT | FLOW | MARGIN and the boxes.
std::string outcome(const schedule::RowLine &line) {
    return escaped(line.result) + " | " + line.flow_text + " | " + line.margin_text + boxes(line);
}

} // namespace

std::vector<std::string> schedule_row_lines(const schedule::Schedule &schedule) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const schedule::Room &room = schedule.row(i).room();
        // Printed numbers start at 1 while the schedule counts from 0: index 0 prints as "row 1".
        lines.push_back("row " + std::to_string(i + 1) + ": " + escaped(room.name) + " | " +
                        escaped(room.air) + " | " + escaped(room.loss) + " | " +
                        outcome(schedule.line(i)));
    }
    return lines;
}

std::vector<std::string> schedule_matrix_lines(const schedule::Schedule &schedule) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < schedule.size(); ++i)
        for (std::size_t r = 0; r < schedule::regime_count; ++r) {
            // The same r picks the heading and the computed line, so coolant_regimes and
            // matrix_line must keep one order.
            const calc::CoolantRegime &regime = calc::coolant_regimes[r];
            lines.push_back("matrix " + std::to_string(i + 1) + ' ' + std::string(regime.inlet) +
                            '/' + std::string(regime.outlet) + ": " +
                            outcome(schedule.matrix_line(i, r)));
        }
    return lines;
}

std::vector<std::string> schedule_totals_lines(const schedule::Schedule &schedule) {
    const schedule::Totals totals = schedule.totals();
    const char separator = schedule.separator();
    std::vector<std::string> lines{
        "total loss: " + calc::double_text(totals.loss, separator),
        "total output: " + calc::double_text(totals.output, separator),
        "total flow: " + calc::flow_text(static_cast<float>(totals.flow), separator),
        "rooms short: " + std::to_string(totals.rooms_short),
    };
    // Device lines come last because their number varies; without devices the four totals stand
    // alone.
    for (const schedule::DeviceCount &device : totals.devices)
        lines.push_back("device: " + escaped(device.device) + " x " + std::to_string(device.count));
    return lines;
}

} // namespace scenario_lines
