/*
 * Builds the calculation sheet as a list of lines tagged by kind, and turns such a list into plain
 * text or one HTML table. The window's state at its last press, not its present one, supplies the
 * device, the temperatures, what was used and the results; the regimes part is calculated from
 * that same state and goes last. The lines stand in the order they are pushed, and a date is
 * inserted only afterwards, into a finished sheet. Sheets are passed as plain values, so the
 * functions here share no changing state.
 */
#include "calculation_sheet.h"

#include "html_text.h"

#include "frame_names.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace calc {
namespace {

using Kind = SheetLine::Kind;

constexpr std::string_view nothing_calculated = "Расчёт ещё не производился.";
constexpr std::string_view regimes_heading =
    "Теплоотдача при других температурах теплоносителя (вход/выход/воздух, °С)";

// The entries of the direction list, by direction; a program without the
// list always calculates the output.
constexpr std::array<std::string_view, 2> direction_texts{"теплоотдачи прибора",
                                                          "по заданной теплоотдаче"};

struct TemperatureEntry {
    std::string_view what;
    ControlName box;
};

constexpr std::array<TemperatureEntry, 3> temperature_entries{{
    {"Температура теплоносителя на входе, °С", ctl::TxtTemp_max},
    {"Температура теплоносителя на выходе, °С", ctl::TxtTemp_min},
    {"Температура воздуха в помещении, °С", ctl::TxtTemp_voz},
}};

SheetLine entry(std::string_view what, std::string value) {
    return {Kind::entry, std::string(what), std::move(value)};
}

// Gives nothing for a direction outside the table instead of reading past its end; add_device then
// leaves the "Расчёт" line out. A negative value becomes a huge index and is caught by the same
// test.
std::optional<std::string_view> direction_text(Direction direction) {
    const auto index = static_cast<std::size_t>(direction);
    if (index >= direction_texts.size())
        return std::nullopt;
    return direction_texts[index];
}

// The record must come from pressed itself: the device is taken from the record but the
// temperatures from the form, and both have to describe the same calculation.
void add_device(Sheet &sheet, const CalculatorWindow &pressed, const CalculationRecord &record) {
    if (const auto direction = direction_text(record.direction))
        sheet.push_back(entry("Расчёт", std::string(*direction)));
    sheet.push_back(entry("Прибор", record.device));
    const Form &form = pressed.form();
    for (const TemperatureEntry &t : temperature_entries)
        sheet.push_back(entry(t.what, form.text(t.box)));
    // The window draws the delta sign in front of its caption.
    sheet.push_back(entry("Температурный напор", "Δ" + form.text(ctl::Lbl_Delta_T)));
}

void add_calculation(Sheet &sheet, const CalculatorWindow &pressed,
                     const CalculationRecord &record) {
    for (const SheetEntry &used : record.used)
        sheet.push_back(entry(used.what, used.value));
    // The record holds the names of the result lines, not their texts, so each text is looked up
    // in the form of the pressed window.
    for (const ControlName line : record.lines)
        sheet.push_back({Kind::result, {}, pressed.form().text(line)});
}

void append_cell(std::string &html, std::string_view tag, std::string_view attributes,
                 std::string_view text) {
    // Only text is escaped. The tag and attributes go in as they are, and attributes must bring
    // its own leading blank, since none is written after the tag.
    html += "<";
    html += tag;
    html += attributes;
    html += ">";
    append_html_escaped(html, text);
    html += "</";
    html += tag;
    html += ">";
}

} // namespace

Sheet calculation_sheet(const CalculatorWindow &window) {
    const CalculatorWindow *pressed = window.last_press();
    Sheet sheet{{Kind::title, {}, window.form().text(window.form().window_name())}};
    const std::optional<CalculationRecord> record =
        pressed ? pressed->last_calculation() : std::nullopt;
    // Without a record the sheet is just the title and the note. Past this point pressed cannot be
    // null, because a null one gives no record.
    if (!record) {
        sheet.push_back({Kind::note, {}, std::string(nothing_calculated)});
        return sheet;
    }
    add_device(sheet, *pressed, *record);
    add_calculation(sheet, *pressed, *record);
    // The regimes are calculated afresh at each call, from copies of the pressed window, so they
    // match the results above them even if the boxes have been edited since.
    const Sheet regimes = regimes_sheet(results_at_regimes(*pressed));
    sheet.insert(sheet.end(), regimes.begin(), regimes.end());
    return sheet;
}

std::string date_text(std::chrono::year_month_day date) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

Sheet printed_sheet(Sheet sheet, std::chrono::year_month_day date) {
    const auto title = std::find_if(sheet.begin(), sheet.end(),
                                    [](const SheetLine &line) { return line.kind == Kind::title; });
    // A sheet of title and note becomes title, date, note; one without a title, such as the
    // regimes part alone, gets the date as its first line. The sheet is taken by value, so the
    // caller's own stays undated.
    const auto at = title == sheet.end() ? sheet.begin() : title + 1;
    sheet.insert(at, entry("Дата", date_text(date)));
    return sheet;
}

Sheet regimes_sheet(const std::vector<RegimeResult> &results) {
    Sheet sheet{{Kind::heading, {}, std::string(regimes_heading)}};
    for (const RegimeResult &result : results)
        sheet.push_back({Kind::regime, regime_name(result), regime_outcome(result)});
    return sheet;
}

std::vector<std::string> sheet_text_lines(const Sheet &sheet) {
    std::vector<std::string> lines;
    // The form of a line depends on whether what is empty, not on its kind.
    for (const SheetLine &line : sheet)
        lines.push_back(line.what.empty() ? line.value : line.what + ": " + line.value);
    return lines;
}

std::string sheet_text(const Sheet &sheet) {
    std::string text;
    for (const std::string &line : sheet_text_lines(sheet))
        text += line + "\n";
    return text;
}

std::string sheet_html(const Sheet &sheet) {
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    for (const SheetLine &line : sheet) {
        html += "<tr>";
        switch (line.kind) {
        case Kind::title:
        case Kind::heading:
            append_cell(html, "th", " colspan=\"2\" align=\"left\"", line.value);
            break;
        case Kind::note:
            append_cell(html, "td", " colspan=\"2\"", line.value);
            break;
        case Kind::result:
            // Written out by hand because append_cell would escape the bold tags along with the
            // text.
            html += "<td colspan=\"2\"><b>";
            append_html_escaped(html, line.value);
            html += "</b></td>";
            break;
        case Kind::entry:
        case Kind::regime:
            append_cell(html, "td", "", line.what);
            append_cell(html, "td", "", line.value);
            break;
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

} // namespace calc
