/*
 * Shows the rooms against the coolant regimes in a list view and copies the same table as plain
 * text and HTML. show_matrix_window builds the window on its own stack; the constructor fills the
 * list, sizes the window from the finished columns and lays out the controls, and run then hands
 * over to the base class. One function supplies the cell texts for both the list and the copies,
 * so they agree except in how line breaks are written. Short cells are found from the same
 * short_of_loss flag, separately when painting and when copying.
 */
#include "matrix_window.h"

#include "coolant_regimes.h"
#include "regimes_list.h"
#include "utf16.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace win_schedule {
namespace {

// The number and the name stand before the regimes, so regime r is column r + 2: column 5 shows
// regime 3. Code that subtracts this has to rule out the first two columns beforehand.
constexpr int room_columns = 2;

// Sizes at 96 DPI.
constexpr int widest_cell = 360;
constexpr int list_height = 360;

constexpr COLORREF short_colour = RGB(0xd0, 0x20, 0x20);

// The index is not checked here; both callers loop below regime_count. An inlet of "90" and an
// outlet of "70" give "90/70 °С".
std::string regime_title(std::size_t regime) {
    const calc::CoolantRegime &r = calc::coolant_regimes[regime];
    return std::string(r.inlet) + "/" + std::string(r.outlet) + " °С";
}

// One line of a cell's text, as the list shows it: its lines after each
// other.
std::string one_line(const std::string &text) {
    std::string line;
    // Working byte by byte is sound for UTF-8, where the newline byte does not occur inside a
    // longer character.
    for (const char c : text)
        line += c == '\n' ? std::string("; ") : std::string(1, c);
    return line;
}

// Line breaks stay in the result: the list and the text copy flatten them with one_line, while the
// HTML copy turns them into break tags. Rows count from 0 but are shown from 1.
std::string cell(const schedule::Schedule &schedule, std::size_t row, std::size_t column) {
    if (column == 0)
        return std::to_string(row + 1);
    if (column == 1)
        return schedule.row(row).room().name;
    return matrix_cell(schedule.matrix_line(row, column - room_columns));
}

// Each input character is replaced once, in a single pass, so the ampersand of an escape just
// written is not escaped again.
std::string html_escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '\n')
            out += "<br>";
        else
            out += c;
    }
    return out;
}

// The table as text (tabs between its cells) and as HTML.
win::RegimesList::Copied copied_table(const schedule::Schedule &schedule) {
    std::string text = "№\tПомещение";
    std::string html = "<table border=\"1\"><tr><th>№</th><th>Помещение</th>";
    for (std::size_t r = 0; r < schedule::regime_count; ++r) {
        text += "\t" + regime_title(r);
        html += "<th>" + html_escaped(regime_title(r)) + "</th>";
    }
    text += "\n";
    html += "</tr>";
    for (std::size_t row = 0; row < schedule.size(); ++row) {
        html += "<tr>";
        for (std::size_t c = 0; c < room_columns + schedule::regime_count; ++c) {
            const std::string shown = cell(schedule, row, c);
            // The tab goes before each cell but the first, so no line ends in a tab. A break left
            // inside a cell would start a new row where the text is pasted.
            text += (c == 0 ? "" : "\t") + one_line(shown);
            // The column test has to come first: for columns 0 and 1 the unsigned subtraction
            // would wrap to a huge index.
            const bool marked =
                c >= room_columns && schedule.matrix_line(row, c - room_columns).short_of_loss;
            html += std::string(marked ? "<td style=\"color:#c00000\">" : "<td>") +
                    html_escaped(shown) + "</td>";
        }
        text += "\n";
        html += "</tr>";
    }
    html += "</table>";
    return {text, html};
}

// The rooms, a row each, at the regimes, a column each.
class MatrixWindow : public win::RegimesList {
  public:
    MatrixWindow(HWND owner, const schedule::Schedule &schedule, HFONT font, unsigned dpi)
        : RegimesList(owner,
                      {matrix_window_class, L"Помещения при режимах теплоносителя",
                       WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN,
                       matrix_list_id, matrix_copy_id, LVS_EX_DOUBLEBUFFER},
                      font, dpi),
          schedule_(schedule) {
        if (!handle())
            return;
        // The order matters: fill creates the list and sets its column widths, place reads those
        // widths to size the window, and resized fits the controls to the resulting client area.
        fill();
        place();
        resized();
    }

    void run() { RegimesList::run(list()); }

  private:
    Copied copied() const override { return copied_table(schedule_); }
    std::optional<LRESULT> notified(NMHDR &notice) override;
    void resized() override;
    void fill();
    void place();
    LRESULT custom_draw(NMLVCUSTOMDRAW &draw) const;

    // Held by reference and read again for painting and copying, so the schedule has to outlive
    // the window.
    const schedule::Schedule &schedule_;
};

void MatrixWindow::fill() {
    std::vector<win::RegimesColumn> columns{{L"№"}, {L"Помещение"}};
    for (std::size_t r = 0; r < schedule::regime_count; ++r)
        columns.push_back({win::utf16(regime_title(r))});
    make_list(columns, false);
    // Each width starts from its title and grows with the cells as they are added. The final width
    // is capped: at 96 DPI a text 500 pixels wide gets a column of 360 + 14 = 374.
    std::vector<int> widths(columns.size(), 0);
    for (std::size_t c = 0; c < columns.size(); ++c)
        widths[c] = ListView_GetStringWidth(list(), columns[c].title.c_str());
    for (std::size_t row = 0; row < schedule_.size(); ++row) {
        std::vector<std::wstring> cells;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            cells.push_back(win::utf16(one_line(cell(schedule_, row, c))));
            widths[c] = std::max(widths[c], ListView_GetStringWidth(list(), cells[c].c_str()));
        }
        add_row(row, cells);
    }
    // A long cell stays whole in its tip.
    for (std::size_t c = 0; c < widths.size(); ++c)
        ListView_SetColumnWidth(list(), static_cast<int>(c),
                                std::min(widths[c], scaled(widest_cell)) + scaled(14));
}

void MatrixWindow::resized() {
    RECT client{};
    GetClientRect(handle(), &client);
    // Laid out from the bottom up. With a client height of 400, a margin of 10, buttons of 25 and
    // a gap of 8, the buttons start at 365 and the list is 365 - 8 - 10 = 347 high.
    const int m = scaled(margin);
    const int buttons_top = client.bottom - m - scaled(button_height);
    MoveWindow(list(), m, m, client.right - 2 * m, buttons_top - scaled(gap) - m, TRUE);
    place_buttons(client.right - m, buttons_top, true);
}

// As wide as the columns where the screen has the room, centred over the
// owner.
void MatrixWindow::place() {
    int columns = 0;
    const HWND header = ListView_GetHeader(list());
    for (int c = 0; c < Header_GetItemCount(header); ++c)
        columns += ListView_GetColumnWidth(list(), c);
    const view_geometry::PixelRect area = work();
    const int m = scaled(margin);
    const int room = area.width - scaled(frame_room);
    // Beside the columns and margins this leaves room for a vertical scroll bar and the edges. The
    // height below does not depend on the number of rooms.
    const int width = std::min(
        columns + 2 * m + GetSystemMetrics(SM_CXVSCROLL) + 4 * GetSystemMetrics(SM_CXEDGE), room);
    const int height =
        std::min<int>(scaled(list_height) + scaled(margin * 2 + gap + button_height), area.height);
    place_window(width, height);
}

std::optional<LRESULT> MatrixWindow::notified(NMHDR &notice) {
    if (notice.hwndFrom == list() && notice.code == NM_CUSTOMDRAW)
        return custom_draw(reinterpret_cast<NMLVCUSTOMDRAW &>(notice));
    return std::nullopt;
}

LRESULT MatrixWindow::custom_draw(NMLVCUSTOMDRAW &draw) const {
    switch (draw.nmcd.dwDrawStage) {
    // Each answer asks for the next, finer stage: whole list, then row, then cell. Without both of
    // them the cell stage, where the colour is set, would not come.
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        const auto row = static_cast<std::size_t>(draw.nmcd.dwItemSpec);
        const bool marked =
            draw.iSubItem >= room_columns && row < schedule_.size() &&
            schedule_.matrix_line(row, static_cast<std::size_t>(draw.iSubItem) - room_columns)
                .short_of_loss;
        // Set for unmarked cells too, since a colour given to one cell would otherwise carry over
        // to the next ones of the row.
        draw.clrText = marked ? short_colour : GetSysColor(COLOR_WINDOWTEXT);
        return CDRF_NEWFONT;
    }
    default:
        return CDRF_DODEFAULT;
    }
}

} // namespace

// Messages are added even where there is no output line. A device "A" with output 950, flow 41 and
// margin "5 %" gives "A", then "950 Вт, 41 л/ч, запас 5 %" on a second line.
std::string matrix_cell(const schedule::RowLine &line) {
    std::string text = line.device.empty() ? line.result : line.device;
    if (line.has_output)
        text +=
            "\n" + line.output_text + " Вт, " + line.flow_text + " л/ч, запас " + line.margin_text;
    const std::string messages = schedule::messages_text(line);
    if (!messages.empty())
        text += "\n" + messages;
    return text;
}

void show_matrix_window(HWND owner, const schedule::Schedule &schedule, HFONT font, unsigned dpi) {
    MatrixWindow window(owner, schedule, font, dpi);
    if (window.handle())
        window.run();
}

} // namespace win_schedule
