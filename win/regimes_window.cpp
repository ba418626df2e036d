#include "regimes_window.h"

#include "calculation_sheet.h"
#include "dpi.h"
#include "sheet_clipboard.h"
#include "utf16.h"
#include "window_fit.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>

namespace win {
namespace {

constexpr std::array<const wchar_t *, 3> column_titles{L"Вход, °С", L"Выход, °С",
                                                       L"Теплоотдача прибора"};

constexpr DWORD window_style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD window_ex_style = WS_EX_DLGMODALFRAME;

// Sizes at 96 DPI.
constexpr int margin = 10;
constexpr int gap = 8;
constexpr int button_width = 100;
constexpr int button_height = 25;
constexpr int frame_room = 32; // what the screen keeps beside the window
constexpr int max_list_height = 2000;

struct Regimes {
    const std::vector<calc::RegimeResult> *results;
    bool done = false;
};

int scaled(int pixels, unsigned dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}

HWND child(HWND parent, const wchar_t *window_class, const std::wstring &text, DWORD style,
           DWORD ex_style, int id, HFONT font) {
    const HWND hwnd = CreateWindowExW(
        ex_style, window_class, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return hwnd;
}

// As the desktop's table: the inlet and the outlet centred in their
// columns, the result from the left, every title centred. A list view
// draws its first column from the left whatever its format: the first
// column names the regime ("90/70/20", which a typed digit finds and a
// screen reader reads for the row) and is not shown; the three shown
// columns come after it.
void add_columns(HWND list) {
    LVCOLUMNW naming{};
    naming.mask = LVCF_WIDTH;
    ListView_InsertColumn(list, 0, &naming);
    const HWND header = ListView_GetHeader(list);
    for (std::size_t c = 0; c < column_titles.size(); ++c) {
        const int at = regimes_first_column + static_cast<int>(c);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT;
        column.fmt = c < 2 ? LVCFMT_CENTER : LVCFMT_LEFT;
        column.pszText = const_cast<wchar_t *>(column_titles[c]);
        ListView_InsertColumn(list, at, &column);
        HDITEMW title{};
        title.mask = HDI_FORMAT;
        title.fmt = HDF_CENTER | HDF_STRING;
        Header_SetItem(header, at, &title);
    }
}

void fill(HWND list, const std::vector<calc::RegimeResult> &results) {
    ListView_SetExtendedListViewStyle(list,
                                      LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_LABELTIP);
    add_columns(list);
    for (std::size_t row = 0; row < results.size(); ++row) {
        const calc::RegimeResult &r = results[row];
        const std::wstring name = utf16(calc::regime_name(r));
        const std::array<std::wstring, 3> texts{utf16(r.regime.inlet), utf16(r.regime.outlet),
                                                utf16(calc::regime_outcome(r))};
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(row);
        item.pszText = const_cast<wchar_t *>(name.c_str());
        ListView_InsertItem(list, &item);
        for (std::size_t c = 0; c < texts.size(); ++c)
            ListView_SetItemText(list, static_cast<int>(row),
                                 regimes_first_column + static_cast<int>(c),
                                 const_cast<wchar_t *>(texts[c].c_str()));
    }
    // Each shown column as wide as its widest cell or its title.
    constexpr int title_padding = 16;
    for (std::size_t c = 0; c < column_titles.size(); ++c) {
        const int column = regimes_first_column + static_cast<int>(c);
        ListView_SetColumnWidth(list, column, LVSCW_AUTOSIZE);
        const int title = ListView_GetStringWidth(list, column_titles[c]) + title_padding;
        if (ListView_GetColumnWidth(list, column) < title)
            ListView_SetColumnWidth(list, column, title);
    }
}

int text_height(HWND hwnd, HFONT font) {
    const HDC dc = GetDC(hwnd);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return metrics.tmHeight;
}

// The list as wide as its columns where the screen has the room, else as
// wide as the screen allows with the result column cut; as high as its six
// rows. Then the window round it.
void lay_out(HWND window, HWND air, HWND list, HWND copy, HWND close, HWND owner, HFONT font,
             unsigned dpi) {
    const int m = scaled(margin, dpi);
    const int g = scaled(gap, dpi);
    const int bw = scaled(button_width, dpi);
    const int bh = scaled(button_height, dpi);
    constexpr int inlet = regimes_first_column;
    constexpr int outlet = inlet + 1;
    constexpr int result = inlet + 2;
    int columns = 0;
    for (int c = 0; c <= result; ++c)
        columns += ListView_GetColumnWidth(list, c);
    const int border = 2 * GetSystemMetrics(SM_CXEDGE);
    const view_geometry::PixelRect work =
        work_area(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY));
    const int room = work.width - scaled(frame_room, dpi) - 2 * m;
    int width = std::max(columns + border, 2 * bw + g);
    if (width > room) {
        ListView_SetColumnWidth(list, result,
                                std::max(room - border - ListView_GetColumnWidth(list, inlet) -
                                             ListView_GetColumnWidth(list, outlet),
                                         0));
        width = room;
    }
    // The rows under the header, none of them scrolled away: the list
    // grows until they are all in sight.
    const int scroll_bar = width < columns + border ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    const int count = ListView_GetItemCount(list);
    int height = scaled(20, dpi);
    MoveWindow(list, 0, 0, width, height, FALSE);
    while (ListView_GetCountPerPage(list) < count && height < max_list_height) {
        height += 2;
        MoveWindow(list, 0, 0, width, height + scroll_bar, FALSE);
    }
    height += scroll_bar;
    const int air_height = text_height(air, font);
    int y = m;
    MoveWindow(air, m, y, width, air_height, FALSE);
    y += air_height + g;
    MoveWindow(list, m, y, width, height, FALSE);
    y += height + g;
    MoveWindow(close, m + width - bw, y, bw, bh, FALSE);
    MoveWindow(copy, m + width - 2 * bw - g, y, bw, bh, FALSE);
    y += bh + m;
    const SIZE size = window_size(window_style, window_ex_style, width + 2 * m, y, dpi);
    RECT over{};
    GetWindowRect(owner, &over);
    // Over the middle of its owner, within the work area.
    const view_geometry::PixelPoint place =
        view_geometry::window_place({over.left + (over.right - over.left - size.cx) / 2,
                                     over.top + (over.bottom - over.top - size.cy) / 2},
                                    size.cx, size.cy, work);
    SetWindowPos(window, nullptr, place.left, place.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The calculator window owns what is copied: the table's window goes
// before the clipboard's data would be asked for.
void copy_table(HWND window, const std::vector<calc::RegimeResult> &results) {
    const calc::Sheet sheet = calc::regimes_sheet(results);
    put_on_clipboard(GetWindow(window, GW_OWNER), calc::sheet_text(sheet), calc::sheet_html(sheet));
}

// The naming column stays hidden: its edge in the header is neither dragged
// nor double-clicked open.
bool keeps_naming_column_hidden(const NMHDR &notice) {
    if (notice.code != HDN_BEGINTRACKW && notice.code != HDN_DIVIDERDBLCLICKW)
        return false;
    return reinterpret_cast<const NMHEADERW &>(notice).iItem < regimes_first_column;
}

LRESULT CALLBACK regimes_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(
            hwnd, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams));
    auto *regimes = reinterpret_cast<Regimes *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!regimes)
        return DefWindowProcW(hwnd, message, w, l);
    switch (message) {
    case WM_NOTIFY:
        return keeps_naming_column_hidden(*reinterpret_cast<const NMHDR *>(l)) ? TRUE : 0;
    case WM_COMMAND:
        if (LOWORD(w) == regimes_copy_id)
            copy_table(hwnd, *regimes->results);
        else if (LOWORD(w) == IDCANCEL || LOWORD(w) == IDOK)
            regimes->done = true;
        return 0;
    case WM_CLOSE:
        regimes->done = true;
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, w, l);
}

void register_class() {
    WNDCLASSEXW regimes{};
    regimes.cbSize = sizeof regimes;
    regimes.lpfnWndProc = &regimes_proc;
    regimes.hInstance = GetModuleHandleW(nullptr);
    regimes.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    regimes.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    regimes.lpszClassName = regimes_window_class;
    RegisterClassExW(&regimes); // fails harmlessly once it is registered
}

} // namespace

void show_regimes_window(HWND owner, const std::vector<calc::RegimeResult> &results, HFONT font,
                         unsigned dpi) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    register_class();
    Regimes regimes{&results};
    const HWND window = CreateWindowExW(window_ex_style, regimes_window_class,
                                        L"Другие режимы теплоносителя", window_style, 0, 0, 0, 0,
                                        owner, nullptr, GetModuleHandleW(nullptr), &regimes);
    if (!window)
        return;
    const std::string air = results.empty() ? std::string() : results.front().air;
    const HWND air_line =
        child(window, L"STATIC", utf16("Температура воздуха в помещении, °С: " + air),
              SS_LEFT | SS_NOPREFIX, 0, 0, font);
    const HWND list =
        child(window, WC_LISTVIEWW, L"",
              WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
              WS_EX_CLIENTEDGE, regimes_list_id, font);
    fill(list, results);
    const HWND copy = child(window, L"BUTTON", L"Копировать", WS_TABSTOP | BS_PUSHBUTTON, 0,
                            regimes_copy_id, font);
    const HWND close =
        child(window, L"BUTTON", L"Закрыть", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, IDCANCEL, font);
    lay_out(window, air_line, list, copy, close, owner, font, dpi);
    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    SetFocus(close);
    MSG message;
    bool quit = false;
    while (!regimes.done && !quit) {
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

} // namespace win
