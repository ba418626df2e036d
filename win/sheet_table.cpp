#include "sheet_table.h"

#include "gdi_fonts.h"
#include "utf16.h"

#include <algorithm>
#include <string>
#include <vector>

namespace win {
namespace {

using Kind = calc::SheetLine::Kind;

constexpr calc::Font normal_font{10};
constexpr calc::Font bold_font{10, true};

// The room round a cell's text and the width of the rules, in pixels at
// 96 dots per inch, as the desktop's HTML table has them.
constexpr int padding_at_96 = 4;
constexpr int rule_at_96 = 1;

constexpr UINT text_format = DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS;

bool in_two_cells(Kind kind) {
    return kind == Kind::entry || kind == Kind::regime;
}

bool in_bold(Kind kind) {
    return kind == Kind::title || kind == Kind::heading || kind == Kind::result;
}

// A cell's text; an empty one is as high as a line.
std::wstring cell_text(const std::string &text) {
    return text.empty() ? std::wstring(L" ") : utf16(text);
}

struct Row {
    std::wstring what; // two cells only
    std::wstring value;
    bool two_cells = false;
    bool bold = false;
    int height = 0;
};

struct Columns {
    int what = 0; // the first column of a row of two cells, its padding included
    int width = 0;
};

class PageTools {
  public:
    explicit PageTools(HDC dc)
        : dc_(dc), fonts_(static_cast<unsigned>(GetDeviceCaps(dc, LOGPIXELSY))),
          padding_(MulDiv(padding_at_96, GetDeviceCaps(dc, LOGPIXELSX), 96)),
          pen_(CreatePen(PS_SOLID,
                         std::max(1, MulDiv(rule_at_96, GetDeviceCaps(dc, LOGPIXELSX), 96)),
                         RGB(0, 0, 0))),
          old_font_(SelectObject(dc, fonts_.font(normal_font))), old_pen_(SelectObject(dc, pen_)),
          old_mode_(SetBkMode(dc, TRANSPARENT)), old_colour_(SetTextColor(dc, RGB(0, 0, 0))) {}
    ~PageTools() {
        SetTextColor(dc_, old_colour_);
        SetBkMode(dc_, old_mode_);
        SelectObject(dc_, old_pen_);
        SelectObject(dc_, old_font_);
        DeleteObject(pen_);
    }
    PageTools(const PageTools &) = delete;
    PageTools &operator=(const PageTools &) = delete;

    int padding() const { return padding_; }

    void use(bool bold) { SelectObject(dc_, fonts_.font(bold ? bold_font : normal_font)); }

    int width_of(const std::wstring &text) {
        RECT room{0, 0, 0, 0};
        DrawTextW(dc_, text.c_str(), -1, &room, text_format | DT_SINGLELINE | DT_CALCRECT);
        return room.right - room.left;
    }

    int height_in(const std::wstring &text, int width) {
        RECT room{0, 0, std::max(width, 1), 0};
        DrawTextW(dc_, text.c_str(), -1, &room, text_format | DT_WORDBREAK | DT_CALCRECT);
        return room.bottom - room.top;
    }

    // The text in the cell from left to right at top, inside its padding.
    void write(const std::wstring &text, int left, int right, int top, int bottom) {
        RECT place{left + padding_, top + padding_, right - padding_, bottom - padding_};
        DrawTextW(dc_, text.c_str(), -1, &place, text_format | DT_WORDBREAK);
    }

    void line(int x1, int y1, int x2, int y2) {
        MoveToEx(dc_, x1, y1, nullptr);
        LineTo(dc_, x2, y2);
    }

    void number_page(int page, const RECT &area) {
        use(false);
        const std::wstring number = std::to_wstring(page);
        RECT place{area.left, area.bottom + padding_, area.right,
                   area.bottom + 2 * height_in(number, area.right - area.left)};
        DrawTextW(dc_, number.c_str(), -1, &place, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    }

  private:
    HDC dc_;
    FontSet fonts_;
    int padding_;
    HPEN pen_;
    HGDIOBJ old_font_;
    HGDIOBJ old_pen_;
    int old_mode_;
    COLORREF old_colour_;
};

std::vector<Row> rows_of(const calc::Sheet &sheet) {
    std::vector<Row> rows;
    for (const calc::SheetLine &line : sheet) {
        Row row;
        row.two_cells = in_two_cells(line.kind);
        row.bold = in_bold(line.kind);
        if (row.two_cells)
            row.what = cell_text(line.what);
        row.value = cell_text(line.value);
        rows.push_back(std::move(row));
    }
    return rows;
}

// As wide as the widest texts in one line; where the page is narrower, the
// names keep their width up to half the table, and the values wrap.
Columns columns_of(PageTools &tools, const std::vector<Row> &rows, int room) {
    const int padding = 2 * tools.padding();
    int what = 0;
    int value = 0;
    int across = 0;
    for (const Row &row : rows) {
        tools.use(row.bold);
        if (row.two_cells) {
            what = std::max(what, tools.width_of(row.what) + padding);
            value = std::max(value, tools.width_of(row.value) + padding);
        } else {
            across = std::max(across, tools.width_of(row.value) + padding);
        }
    }
    Columns columns;
    columns.width = std::min(room, std::max(what + value, across));
    columns.what = what + value <= columns.width
                       ? what
                       : std::max(columns.width - value, std::min(what, columns.width / 2));
    return columns;
}

void measure(PageTools &tools, std::vector<Row> &rows, const Columns &columns) {
    const int padding = 2 * tools.padding();
    for (Row &row : rows) {
        tools.use(row.bold);
        if (row.two_cells)
            row.height =
                std::max(tools.height_in(row.what, columns.what - padding),
                         tools.height_in(row.value, columns.width - columns.what - padding));
        else
            row.height = tools.height_in(row.value, columns.width - padding);
        row.height += padding;
    }
}

// The row at top: its texts, the rules under it and at its sides, and the
// one between its cells; the first row of a page has the rule above it too.
void draw_row(PageTools &tools, const Row &row, const Columns &columns, int left, int top,
              bool first_on_page) {
    const int right = left + columns.width;
    const int bottom = top + row.height;
    tools.use(row.bold);
    if (row.two_cells) {
        const int middle = left + columns.what;
        tools.write(row.what, left, middle, top, bottom);
        tools.write(row.value, middle, right, top, bottom);
        tools.line(middle, top, middle, bottom);
    } else {
        tools.write(row.value, left, right, top, bottom);
    }
    if (first_on_page)
        tools.line(left, top, right, top);
    tools.line(left, bottom, right, bottom);
    tools.line(left, top, left, bottom);
    tools.line(right, top, right, bottom);
}

} // namespace

bool draw_sheet_table(HDC dc, const RECT &area, const calc::Sheet &sheet,
                      const NextPage &next_page) {
    PageTools tools(dc);
    std::vector<Row> rows = rows_of(sheet);
    const Columns columns = columns_of(tools, rows, area.right - area.left);
    measure(tools, rows, columns);
    int page = 1;
    int top = area.top;
    for (const Row &row : rows) {
        if (top + row.height > area.bottom && top > area.top) {
            tools.number_page(page, area);
            if (!next_page())
                return false;
            ++page;
            top = area.top;
        }
        draw_row(tools, row, columns, area.left, top, top == area.top);
        top += row.height;
    }
    tools.number_page(page, area);
    return true;
}

} // namespace win
