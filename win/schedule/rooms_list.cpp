/*
 * Supplies the texts, colours and column widths of a list view that asks for its cells as it draws
 * them. give_cell copies a text into the list's buffer, and draw_cell answers the paint stages,
 * reddening a short margin and drawing a mark over it. Both display and column fitting take their
 * texts from cell_text, so widths are measured on what is shown. No state is kept here between
 * calls: the list, schedule and DPI come from the caller each time.
 */
#include "rooms_list.h"

#include "schedule_table.h"
#include "utf16.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace win_schedule {
namespace {

// These are positions in column_titles and in the cells of row_cells, so the order has to match
// both. The messages have to stay last, because fit_rooms_columns leaves the last column out of
// its measuring.
enum Column : std::size_t {
    number_column = 0,
    room_column,
    air_column,
    loss_column,
    device_column,
    output_column,
    flow_column,
    margin_column,
    messages_column,
};

// A red that reads on the list's white and on its selection alike.
constexpr COLORREF short_colour = RGB(0xd0, 0x20, 0x20);

// Room for a cell's text beside its edges, and for the warning mark.
constexpr int cell_padding = 14;
constexpr int mark_size = 16;
// The rows whose texts a column is fitted to: enough for a screenful and
// more, cheap for hundreds of rooms.
constexpr std::size_t measured_rows = 400;

bool left_aligned(std::size_t column) {
    return column == room_column || column == device_column || column == messages_column;
}

// MulDiv rounds to the nearest pixel instead of cutting off: 14 at 120 DPI is 17.5 and becomes 18.
int scaled(int pixels, unsigned dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}

// The tests run from left to right, so a line is read only for an existing row that is ready. A
// row still waiting for its line counts as not short.
bool short_of_loss(const schedule::Schedule &schedule, std::size_t row) {
    return row < schedule.size() && schedule.line_ready(row) && schedule.line(row).short_of_loss;
}

} // namespace

void set_up_rooms_list(HWND list) {
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                                                LVS_EX_LABELTIP | LVS_EX_DOUBLEBUFFER);
    for (std::size_t c = 0; c < schedule::column_titles.size(); ++c) {
        const std::wstring title = win::utf16(schedule::column_titles[c]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
        // The first column of a list view has to be left-aligned, so the number is not put to the
        // right as the other figures are.
        column.fmt = left_aligned(c) || c == number_column ? LVCFMT_LEFT : LVCFMT_RIGHT;
        column.cx = ListView_GetStringWidth(list, title.c_str()) + cell_padding;
        column.pszText = const_cast<wchar_t *>(title.c_str());
        ListView_InsertColumn(list, static_cast<int>(c), &column);
    }
}

std::string cell_text(const schedule::Schedule &schedule, std::size_t row, std::size_t column) {
    // The row has to exist; give_cell checks it and fit_rooms_columns stays within the size. Until
    // the line is ready, the columns that need a computed result are blank.
    if (schedule.line_ready(row))
        return schedule::row_cells(schedule, row).at(column);
    const schedule::Room &room = schedule.row(row).room();
    switch (column) {
    case number_column:
        return std::to_string(row + 1);
    case room_column:
        return room.name;
    case air_column:
        return room.air;
    case loss_column:
        return room.loss;
    default:
        return {};
    }
}

void give_cell(LVITEMW &item, const schedule::Schedule &schedule) {
    if (!(item.mask & LVIF_TEXT) || item.iItem < 0 || !item.pszText || item.cchTextMax <= 0)
        return;
    const auto row = static_cast<std::size_t>(item.iItem);
    const auto column = static_cast<std::size_t>(item.iSubItem);
    std::wstring text;
    if (row < schedule.size() && column < schedule::column_titles.size())
        text = win::utf16(cell_text(schedule, row, column));
    // wcsncpy writes no terminator when the text fills the count, so the last place is set by
    // hand. With a buffer of 260, at most 259 characters are copied and index 259 holds the zero.
    std::wcsncpy(item.pszText, text.c_str(), static_cast<std::size_t>(item.cchTextMax) - 1);
    item.pszText[item.cchTextMax - 1] = L'\0';
}

LRESULT draw_cell(NMLVCUSTOMDRAW &draw, const schedule::Schedule &schedule, unsigned dpi) {
    const DWORD stage = draw.nmcd.dwDrawStage;
    if (stage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    if (stage == CDDS_ITEMPREPAINT)
        return CDRF_NOTIFYSUBITEMDRAW;
    const auto row = static_cast<std::size_t>(draw.nmcd.dwItemSpec);
    const bool marked = draw.iSubItem == margin_column && short_of_loss(schedule, row);
    if (stage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
        draw.clrText = marked ? short_colour : GetSysColor(COLOR_WINDOWTEXT);
        // The later stage is requested for a marked cell only; it lets the icon be drawn over the
        // finished cell.
        return CDRF_NEWFONT | (marked ? CDRF_NOTIFYPOSTPAINT : 0);
    }
    if (stage == (CDDS_ITEMPOSTPAINT | CDDS_SUBITEM) && marked) {
        RECT cell{};
        ListView_GetSubItemRect(draw.nmcd.hdr.hwndFrom, static_cast<int>(row), margin_column,
                                LVIR_BOUNDS, &cell);
        const int size = scaled(mark_size, dpi);
        // A shared icon belongs to the system, so it is not destroyed after drawing.
        const auto icon =
            static_cast<HICON>(LoadImageW(nullptr, IDI_WARNING, IMAGE_ICON, size, size, LR_SHARED));
        // Centred in height: a cell from 100 to 120 with a mark of 16 puts the icon at 102.
        if (icon)
            DrawIconEx(draw.nmcd.hdc, cell.left + scaled(2, dpi),
                       cell.top + (cell.bottom - cell.top - size) / 2, icon, size, size, 0, nullptr,
                       DI_NORMAL);
    }
    return CDRF_DODEFAULT;
}

// Each column as wide as its title or its widest text; the margin has room
// for its mark too, and the messages take the rest of the list.
void fit_rooms_columns(HWND list, const schedule::Schedule &schedule, unsigned dpi) {
    // With 1000 rooms only the first 400 are measured; a wider text further down does not widen
    // its column.
    const std::size_t rows = std::min(schedule.size(), measured_rows);
    for (std::size_t c = 0; c + 1 < schedule::column_titles.size(); ++c) {
        int widest = ListView_GetStringWidth(list, win::utf16(schedule::column_titles[c]).c_str());
        for (std::size_t row = 0; row < rows; ++row)
            widest = std::max(widest, ListView_GetStringWidth(
                                          list, win::utf16(cell_text(schedule, row, c)).c_str()));
        // The margin is right-aligned and its mark sits at the left, so extra width keeps them
        // apart. At 96 DPI a text of 40 gets 40 + 14 + 20 = 74.
        const int mark = c == margin_column ? scaled(mark_size + 4, dpi) : 0;
        ListView_SetColumnWidth(list, static_cast<int>(c),
                                widest + scaled(cell_padding, dpi) + mark);
    }
    // For the last column this value means the width left over, so the other columns need their
    // final widths first.
    ListView_SetColumnWidth(list, static_cast<int>(messages_column), LVSCW_AUTOSIZE_USEHEADER);
}

} // namespace win_schedule
