/*
 * Renders the schedule as texts: cells and totals first, then an HTML fragment or tab-separated
 * lines built from them. Both forms take their content from row_cells and totals_lines, so they
 * show the same figures and differ only in how a text is cleaned for its format. Asking for cells
 * or totals computes the lines that are not ready, so a first export may press the devices of many
 * rows.
 */
#include "schedule_table.h"

#include "html_text.h"
#include "number_text.h"

namespace schedule {
namespace {

// A line feed inside a text is a line break of its cell.
std::string html_escaped(std::string_view text) {
    std::string out;
    for (std::size_t from = 0;;) {
        const std::size_t feed = text.find('\n', from);
        // Without a further line feed, feed is npos, and the oversized length makes substr stop at
        // the end of the text.
        calc::append_html_escaped(out, text.substr(from, feed - from));
        if (feed == std::string_view::npos)
            return out;
        out += "<br>";
        // After a feed that ends the text, from equals its size; substr then gives an empty piece
        // and the loop returns.
        from = feed + 1;
    }
}

// A cell of the plain lines holds no tab or line end.
std::string plain(std::string_view text) {
    // Characters are replaced one for one, so a carriage return with a line feed becomes two
    // blanks.
    std::string out(text);
    for (char &c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

std::string regime_text(const Schedule &schedule) {
    return "Теплоноситель: " + schedule.regime().inlet + "/" + schedule.regime().outlet + " °С";
}

std::string object_text(const Schedule &schedule) {
    return "Объект: " + schedule.object_name();
}

} // namespace

// The array takes its size from column_titles, but the order is matched by hand: a new title needs
// its cell at the same place here. A cell left out would still compile and leave the last column
// empty.
std::array<std::string, column_titles.size()> row_cells(const Schedule &schedule,
                                                        std::size_t index) {
    const Room &room = schedule.row(index).room();
    const RowLine &line = schedule.line(index);
    // Rows are numbered from 1 for the reader, while the schedule counts from 0.
    return {std::to_string(index + 1),
            room.name,
            room.air,
            room.loss,
            line.device,
            line.output_text,
            line.flow_text,
            line.margin_text,
            messages_text(line)};
}

std::vector<std::string> totals_lines(const Schedule &schedule) {
    // One call gives both the sums and the device list, so they describe the same lines.
    const Totals totals = schedule.totals();
    const char sep = schedule.separator();
    std::vector<std::string> lines{
        "Теплопотери, Вт: " + calc::double_text(totals.loss, sep),
        "Теплоотдача, Вт: " + calc::double_text(totals.output, sep),
        "Расход, л/ч: " + calc::flow_text(static_cast<float>(totals.flow), sep),
        "Помещений с недостатком теплоотдачи: " + std::to_string(totals.rooms_short),
    };
    // The heading is left out when there are no devices to list under it.
    if (!totals.devices.empty())
        lines.emplace_back("Спецификация:");
    for (const DeviceCount &device : totals.devices)
        lines.push_back(device.device + " — " + std::to_string(device.count) + " шт.");
    return lines;
}

// A row short of its loss is shown in red.
std::string schedule_html(const Schedule &schedule) {
    std::string html = "<p>" + html_escaped(object_text(schedule)) + "<br>" +
                       html_escaped(regime_text(schedule)) + "</p>\n<table border=\"1\">\n<tr>";
    for (std::string_view title : column_titles)
        html += "<th>" + html_escaped(title) + "</th>";
    html += "</tr>\n";
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        // A row without a margin is red too, for instance when its loss does not read as a number
        // above 0 or the press gave no output.
        html += schedule.line(i).short_of_loss ? "<tr style=\"color:#c00000\">" : "<tr>";
        for (const std::string &cell : row_cells(schedule, i))
            html += "<td>" + html_escaped(cell) + "</td>";
        html += "</tr>\n";
    }
    html += "</table>\n<p>";
    const std::vector<std::string> totals = totals_lines(schedule);
    // The break goes between the lines, so none stands before the first.
    for (std::size_t i = 0; i < totals.size(); ++i)
        html += (i == 0 ? "" : "<br>") + html_escaped(totals[i]);
    return html + "</p>\n";
}

// The cells of a line are separated by tabs.
std::vector<std::string> schedule_text_lines(const Schedule &schedule) {
    std::vector<std::string> lines{plain(object_text(schedule)), plain(regime_text(schedule))};
    std::string titles;
    // An empty string marks the first column, which works because the first title is not empty.
    for (std::string_view title : column_titles)
        titles += (titles.empty() ? "" : "\t") + std::string(title);
    lines.push_back(titles);
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        std::string line;
        bool first = true;
        for (const std::string &cell : row_cells(schedule, i)) {
            // Each cell is cleaned before the tab is joined on, so a tab typed in a room's name
            // cannot shift the columns after it.
            line += (first ? "" : "\t") + plain(cell);
            first = false;
        }
        lines.push_back(line);
    }
    // The totals follow the rows as single texts without tabs, so they do not line up with the
    // columns.
    for (const std::string &total : totals_lines(schedule))
        lines.push_back(plain(total));
    return lines;
}

} // namespace schedule
