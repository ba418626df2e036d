#include "matrix_window.h"

#include "coolant_regimes.h"
#include "dpi.h"
#include "sheet_clipboard.h"
#include "utf16.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace win_schedule {
namespace {

constexpr DWORD window_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
constexpr DWORD window_ex_style = WS_EX_DLGMODALFRAME;
constexpr int room_columns = 2;

// Sizes at 96 DPI.
constexpr int margin = 10;
constexpr int gap = 8;
constexpr int button_width = 100;
constexpr int button_height = 25;
constexpr int frame_room = 32;
constexpr int widest_cell = 360;
constexpr int list_height = 360;

constexpr COLORREF short_colour = RGB(0xd0, 0x20, 0x20);

struct Matrix {
    const schedule::Schedule *schedule;
    HWND list = nullptr;
    HWND copy = nullptr;
    HWND close = nullptr;
    unsigned dpi = 96;
    bool done = false;
};

int scaled(int pixels, unsigned dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}

std::string regime_title(std::size_t regime) {
    const calc::CoolantRegime &r = calc::coolant_regimes[regime];
    return std::string(r.inlet) + "/" + std::string(r.outlet) + " °С";
}

// One line of a cell's text, as the list shows it: its lines after each
// other.
std::string one_line(const std::string &text) {
    std::string line;
    for (const char c : text)
        line += c == '\n' ? std::string("; ") : std::string(1, c);
    return line;
}

std::string cell(const schedule::Schedule &schedule, std::size_t row, std::size_t column) {
    if (column == 0)
        return std::to_string(row + 1);
    if (column == 1)
        return schedule.row(row).room().name;
    return matrix_cell(schedule.matrix_line(row, column - room_columns));
}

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
void copy_table(HWND owner, const schedule::Schedule &schedule) {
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
            text += (c == 0 ? "" : "\t") + one_line(shown);
            const bool marked =
                c >= room_columns && schedule.matrix_line(row, c - room_columns).short_of_loss;
            html += std::string(marked ? "<td style=\"color:#c00000\">" : "<td>") +
                    html_escaped(shown) + "</td>";
        }
        text += "\n";
        html += "</tr>";
    }
    html += "</table>";
    win::put_on_clipboard(owner, text, html);
}

void fill(HWND list, const schedule::Schedule &schedule, unsigned dpi) {
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                                                LVS_EX_LABELTIP | LVS_EX_DOUBLEBUFFER);
    std::vector<std::wstring> titles{L"№", L"Помещение"};
    for (std::size_t r = 0; r < schedule::regime_count; ++r)
        titles.push_back(win::utf16(regime_title(r)));
    for (std::size_t c = 0; c < titles.size(); ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT;
        column.fmt = LVCFMT_LEFT;
        column.pszText = titles[c].data();
        ListView_InsertColumn(list, static_cast<int>(c), &column);
    }
    std::vector<int> widths(titles.size(), 0);
    for (std::size_t c = 0; c < titles.size(); ++c)
        widths[c] = ListView_GetStringWidth(list, titles[c].c_str());
    for (std::size_t row = 0; row < schedule.size(); ++row) {
        for (std::size_t c = 0; c < titles.size(); ++c) {
            std::wstring text = win::utf16(one_line(cell(schedule, row, c)));
            if (c == 0) {
                LVITEMW item{};
                item.mask = LVIF_TEXT;
                item.iItem = static_cast<int>(row);
                item.pszText = text.data();
                ListView_InsertItem(list, &item);
            } else {
                ListView_SetItemText(list, static_cast<int>(row), static_cast<int>(c), text.data());
            }
            widths[c] = std::max(widths[c], ListView_GetStringWidth(list, text.c_str()));
        }
    }
    // A long cell stays whole in its tip.
    for (std::size_t c = 0; c < widths.size(); ++c)
        ListView_SetColumnWidth(list, static_cast<int>(c),
                                std::min(widths[c], scaled(widest_cell, dpi)) + scaled(14, dpi));
}

void lay_out(HWND window, const Matrix &matrix) {
    RECT client{};
    GetClientRect(window, &client);
    const int m = scaled(margin, matrix.dpi);
    const int g = scaled(gap, matrix.dpi);
    const int bw = scaled(button_width, matrix.dpi);
    const int bh = scaled(button_height, matrix.dpi);
    const int buttons_top = client.bottom - m - bh;
    MoveWindow(matrix.list, m, m, client.right - 2 * m, buttons_top - g - m, TRUE);
    MoveWindow(matrix.close, client.right - m - bw, buttons_top, bw, bh, TRUE);
    MoveWindow(matrix.copy, client.right - m - 2 * bw - g, buttons_top, bw, bh, TRUE);
}

// As wide as the columns where the screen has the room, centred over the
// owner.
void place(HWND window, HWND owner, const Matrix &matrix) {
    int columns = 0;
    const HWND header = ListView_GetHeader(matrix.list);
    for (int c = 0; c < Header_GetItemCount(header); ++c)
        columns += ListView_GetColumnWidth(matrix.list, c);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &work = monitor.rcWork;
    const int m = scaled(margin, matrix.dpi);
    const int room = work.right - work.left - scaled(frame_room, matrix.dpi);
    const int width = std::min(
        columns + 2 * m + GetSystemMetrics(SM_CXVSCROLL) + 4 * GetSystemMetrics(SM_CXEDGE), room);
    const int height = std::min<int>(scaled(list_height, matrix.dpi) +
                                         scaled(margin * 2 + gap + button_height, matrix.dpi),
                                     work.bottom - work.top);
    const SIZE size = win::window_size(window_style, window_ex_style, width, height, matrix.dpi);
    RECT over{};
    GetWindowRect(owner, &over);
    const LONG left = std::clamp(over.left + (over.right - over.left - size.cx) / 2, work.left,
                                 std::max(work.right - size.cx, work.left));
    const LONG top = std::clamp(over.top + (over.bottom - over.top - size.cy) / 2, work.top,
                                std::max(work.bottom - size.cy, work.top));
    SetWindowPos(window, nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT custom_draw(NMLVCUSTOMDRAW &draw, const schedule::Schedule &schedule) {
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
        return CDRF_NOTIFYSUBITEMDRAW;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
        const auto row = static_cast<std::size_t>(draw.nmcd.dwItemSpec);
        const bool marked =
            draw.iSubItem >= room_columns && row < schedule.size() &&
            schedule.matrix_line(row, static_cast<std::size_t>(draw.iSubItem) - room_columns)
                .short_of_loss;
        draw.clrText = marked ? short_colour : GetSysColor(COLOR_WINDOWTEXT);
        return CDRF_NEWFONT;
    }
    default:
        return CDRF_DODEFAULT;
    }
}

LRESULT CALLBACK matrix_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(
            hwnd, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams));
    auto *matrix = reinterpret_cast<Matrix *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!matrix)
        return DefWindowProcW(hwnd, message, w, l);
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(w) == matrix_copy_id)
            copy_table(GetWindow(hwnd, GW_OWNER), *matrix->schedule);
        else if (LOWORD(w) == IDCANCEL || LOWORD(w) == IDOK)
            matrix->done = true;
        return 0;
    case WM_NOTIFY: {
        auto *header = reinterpret_cast<NMHDR *>(l);
        if (header->hwndFrom == matrix->list && header->code == NM_CUSTOMDRAW)
            return custom_draw(*reinterpret_cast<NMLVCUSTOMDRAW *>(l), *matrix->schedule);
        break;
    }
    case WM_SIZE:
        if (matrix->list)
            lay_out(hwnd, *matrix);
        return 0;
    case WM_CLOSE:
        matrix->done = true;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

void register_class() {
    WNDCLASSEXW window{};
    window.cbSize = sizeof window;
    window.lpfnWndProc = &matrix_proc;
    window.hInstance = GetModuleHandleW(nullptr);
    window.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window.lpszClassName = matrix_window_class;
    RegisterClassExW(&window); // fails harmlessly once it is registered
}

HWND child(HWND parent, const wchar_t *window_class, const wchar_t *text, DWORD style,
           DWORD ex_style, int id, HFONT font) {
    const HWND hwnd = CreateWindowExW(
        ex_style, window_class, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return hwnd;
}

} // namespace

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
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    register_class();
    Matrix matrix{&schedule};
    matrix.dpi = dpi;
    const HWND window = CreateWindowExW(window_ex_style, matrix_window_class,
                                        L"Помещения при режимах теплоносителя", window_style, 0, 0,
                                        0, 0, owner, nullptr, GetModuleHandleW(nullptr), &matrix);
    if (!window)
        return;
    matrix.list =
        child(window, WC_LISTVIEWW, L"",
              WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
              WS_EX_CLIENTEDGE, matrix_list_id, font);
    fill(matrix.list, schedule, dpi);
    matrix.copy = child(window, L"BUTTON", L"Копировать", WS_TABSTOP | BS_PUSHBUTTON, 0,
                        matrix_copy_id, font);
    matrix.close =
        child(window, L"BUTTON", L"Закрыть", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, IDCANCEL, font);
    place(window, owner, matrix);
    lay_out(window, matrix);
    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetFocus(matrix.list);
    MSG message;
    bool quit = false;
    while (!matrix.done) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            quit = true;
            break;
        }
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The owner is enabled before the window goes, so that it is the one
    // activated then.
    EnableWindow(owner, TRUE);
    DestroyWindow(window);
    SetActiveWindow(owner);
    if (quit)
        PostQuitMessage(static_cast<int>(message.wParam));
}

} // namespace win_schedule
