#include "regimes_window.h"

#include "calculation_sheet.h"
#include "regimes_list.h"
#include "text_height.h"
#include "utf16.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace win {
namespace {

constexpr std::array<const wchar_t *, 3> column_titles{L"Вход, °С", L"Выход, °С",
                                                       L"Теплоотдача прибора"};

constexpr int max_list_height = 2000;

// The room air over the table, a row a regime.
class RegimesWindow : public RegimesList {
  public:
    RegimesWindow(HWND owner, const std::vector<calc::RegimeResult> &results, HFONT font,
                  unsigned dpi)
        : RegimesList(owner,
                      {regimes_window_class, L"Другие режимы теплоносителя",
                       WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, regimes_list_id,
                       regimes_copy_id},
                      font, dpi),
          results_(results) {
        if (!handle())
            return;
        const std::string air = results.empty() ? std::string() : results.front().air;
        air_ = child(L"STATIC", utf16("Температура воздуха в помещении, °С: " + air),
                     SS_LEFT | SS_NOPREFIX, 0, 0);
        fill();
        lay_out();
    }

    void run() { RegimesList::run(close_button()); }

  private:
    Copied copied() const override {
        const calc::Sheet sheet = calc::regimes_sheet(results_);
        return {calc::sheet_text(sheet), calc::sheet_html(sheet)};
    }

    void fill();
    void lay_out();

    const std::vector<calc::RegimeResult> &results_;
    HWND air_ = nullptr;
};

// As the desktop's table: the inlet and the outlet centred in their
// columns, the result from the left, every title centred, each row named
// by its regime ("90/70/20").
void RegimesWindow::fill() {
    std::vector<RegimesColumn> columns;
    for (std::size_t c = 0; c < column_titles.size(); ++c)
        columns.push_back({column_titles[c], c < 2, true});
    make_list(columns, true);
    for (std::size_t row = 0; row < results_.size(); ++row) {
        const calc::RegimeResult &r = results_[row];
        add_row(row, {utf16(calc::regime_name(r)), utf16(r.regime.inlet), utf16(r.regime.outlet),
                      utf16(calc::regime_outcome(r))});
    }
    // Each shown column as wide as its widest cell or its title.
    constexpr int title_padding = 16;
    for (std::size_t c = 0; c < column_titles.size(); ++c) {
        const int column = regimes_first_column + static_cast<int>(c);
        ListView_SetColumnWidth(list(), column, LVSCW_AUTOSIZE);
        const int title = ListView_GetStringWidth(list(), column_titles[c]) + title_padding;
        if (ListView_GetColumnWidth(list(), column) < title)
            ListView_SetColumnWidth(list(), column, title);
    }
}

// The list as wide as its columns where the screen has the room, else as
// wide as the screen allows with the result column cut; as high as its six
// rows. Then the window round it.
void RegimesWindow::lay_out() {
    const int m = scaled(margin);
    const int g = scaled(gap);
    const int bw = scaled(button_width);
    const int bh = scaled(button_height);
    constexpr int inlet = regimes_first_column;
    constexpr int outlet = inlet + 1;
    constexpr int result = inlet + 2;
    const HWND shown = list();
    int columns = 0;
    for (int c = 0; c <= result; ++c)
        columns += ListView_GetColumnWidth(shown, c);
    const int border = 2 * GetSystemMetrics(SM_CXEDGE);
    const int room = work().width - scaled(frame_room) - 2 * m;
    int width = std::max(columns + border, 2 * bw + g);
    if (width > room) {
        ListView_SetColumnWidth(shown, result,
                                std::max(room - border - ListView_GetColumnWidth(shown, inlet) -
                                             ListView_GetColumnWidth(shown, outlet),
                                         0));
        width = room;
    }
    // The rows under the header, none of them scrolled away: the list
    // grows until they are all in sight.
    const int scroll_bar = width < columns + border ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    const int count = ListView_GetItemCount(shown);
    int height = scaled(20);
    MoveWindow(shown, 0, 0, width, height, FALSE);
    while (ListView_GetCountPerPage(shown) < count && height < max_list_height) {
        height += 2;
        MoveWindow(shown, 0, 0, width, height + scroll_bar, FALSE);
    }
    height += scroll_bar;
    const int air_height = text_height(air_, font());
    int y = m;
    MoveWindow(air_, m, y, width, air_height, FALSE);
    y += air_height + g;
    MoveWindow(shown, m, y, width, height, FALSE);
    y += height + g;
    place_buttons(m + width, y, false);
    y += bh + m;
    place_window(width + 2 * m, y);
}

} // namespace

void show_regimes_window(HWND owner, const std::vector<calc::RegimeResult> &results, HFONT font,
                         unsigned dpi) {
    RegimesWindow window(owner, results, font, dpi);
    if (window.handle())
        window.run();
}

} // namespace win
