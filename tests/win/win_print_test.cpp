// The printed calculation sheet of the Win32 view. Its drawing, read back
// from a metafile: a table ruled round every cell, the title, the regimes'
// heading and the result lines bold across the table, an entry or a regime
// in two cells, the date under the title, long texts wrapped in their
// cells, and a long sheet going on over pages with their numbers. Then
// "Печать…" on the real ln_calc window to a printer of the test's own that
// writes PostScript to a file.
#include "emf_drawing.h"
#include "file_printer.h"
#include "ln_calc_fixture.h"
#include "modal_watch.h"
#include "sheet_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Kind = calc::SheetLine::Kind;
using win_test::Drawing;
using win_test::DrawnLine;
using win_test::DrawnText;

// A row of the drawn table, as its rules bound it, and the texts inside.
struct TableRow {
    int top = 0;
    int bottom = 0;
    std::optional<int> divider; // where its two cells part
    bool left_rule = false;
    bool right_rule = false;
    std::string what; // the first cell's texts, where the row has two
    std::string value;
    std::set<bool> what_bold; // the weights its pieces were written in
    std::set<bool> value_bold;
};

struct Table {
    int left = 0;
    int right = 0;
    bool rules_across = true; // every rule across from left to right
    std::vector<TableRow> rows;
};

bool covers(const DrawnLine &line, int x, int top, int bottom) {
    return line.vertical() && line.from.x == x && std::min(line.from.y, line.to.y) <= top &&
           std::max(line.from.y, line.to.y) >= bottom;
}

// A wrapped text's pieces, one a line, each with or without the blank it
// was broken at.
void add_piece(std::string &cell, std::set<bool> &weights, const DrawnText &piece) {
    const std::string text = piece.text.substr(0, piece.text.find_last_not_of(' ') + 1);
    cell += (cell.empty() ? "" : " ") + text;
    weights.insert(piece.bold);
}

Table table_on(const Drawing &drawing, int page) {
    std::vector<DrawnLine> across;
    std::vector<DrawnLine> down;
    for (const DrawnLine &line : drawing.lines)
        if (line.page == page)
            (line.horizontal() ? across : down).push_back(line);
    Table table;
    if (across.empty())
        return table;
    table.left = std::min(across.front().from.x, across.front().to.x);
    table.right = std::max(across.front().from.x, across.front().to.x);
    std::set<int> edges;
    for (const DrawnLine &line : across) {
        table.rules_across = table.rules_across && std::min(line.from.x, line.to.x) == table.left &&
                             std::max(line.from.x, line.to.x) == table.right;
        edges.insert(line.from.y);
    }
    std::vector<DrawnText> texts;
    for (const DrawnText &text : drawing.texts)
        if (text.page == page)
            texts.push_back(text);
    std::sort(texts.begin(), texts.end(), [](const DrawnText &a, const DrawnText &b) {
        return a.at.y != b.at.y ? a.at.y < b.at.y : a.at.x < b.at.x;
    });
    for (auto edge = edges.begin(); std::next(edge) != edges.end(); ++edge) {
        TableRow row;
        row.top = *edge;
        row.bottom = *std::next(edge);
        for (const DrawnLine &line : down) {
            row.left_rule = row.left_rule || covers(line, table.left, row.top, row.bottom);
            row.right_rule = row.right_rule || covers(line, table.right, row.top, row.bottom);
            if (line.from.x > table.left && line.from.x < table.right &&
                covers(line, line.from.x, row.top, row.bottom))
                row.divider = line.from.x;
        }
        for (const DrawnText &text : texts) {
            if (text.at.y < row.top || text.at.y >= row.bottom || text.at.x <= table.left ||
                text.at.x >= table.right)
                continue;
            if (row.divider && text.at.x < *row.divider)
                add_piece(row.what, row.what_bold, text);
            else
                add_piece(row.value, row.value_bold, text);
        }
        table.rows.push_back(row);
    }
    return table;
}

// A sheet line as the table should show it.
struct WantedRow {
    bool two_cells;
    bool bold;
    std::string what;
    std::string value;
};

WantedRow wanted_row(const calc::SheetLine &line) {
    const bool two_cells = line.kind == Kind::entry || line.kind == Kind::regime;
    const bool bold =
        line.kind == Kind::title || line.kind == Kind::heading || line.kind == Kind::result;
    return {two_cells, bold, two_cells ? line.what : "", line.value};
}

void expect_rows(const Table &table, const std::vector<calc::SheetLine> &lines) {
    ASSERT_EQ(table.rows.size(), lines.size());
    EXPECT_TRUE(table.rules_across);
    std::optional<int> divider;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i) + ": " + lines[i].value);
        const TableRow &row = table.rows[i];
        const WantedRow wanted = wanted_row(lines[i]);
        EXPECT_TRUE(row.left_rule);
        EXPECT_TRUE(row.right_rule);
        EXPECT_EQ(row.divider.has_value(), wanted.two_cells);
        // One place for the rule between the cells, all down the table.
        if (row.divider && divider) {
            EXPECT_EQ(*row.divider, *divider);
        }
        if (row.divider)
            divider = row.divider;
        EXPECT_EQ(row.what, wanted.what);
        EXPECT_EQ(row.value, wanted.value);
        if (wanted.two_cells) {
            EXPECT_EQ(row.what_bold, std::set<bool>{wanted.bold});
        }
        EXPECT_EQ(row.value_bold, std::set<bool>{wanted.bold});
    }
}

// The lines of the page numbers: the texts under the table's area.
std::vector<DrawnText> under(const Drawing &drawing, int bottom) {
    std::vector<DrawnText> found;
    for (const DrawnText &text : drawing.texts)
        if (text.at.y >= bottom)
            found.push_back(text);
    return found;
}

constexpr std::chrono::year_month_day printed_on{std::chrono::year(2026), std::chrono::month(3),
                                                 std::chrono::day(7)};

const std::string long_outcome =
    "Теплоотдача прибора ЛН 2-500-10=547 вт. (Выбранная температура теплоносителя на выходе "
    "выше температуры на входе, расчёт по этим температурам невозможен, измените их) (Второе "
    "сообщение расчёта при этом режиме теплоносителя)";

// A sheet with a line of every kind, dated; one regime's outcome too long
// for its cell on one line.
calc::Sheet sheet_of_every_kind() {
    return calc::printed_sheet(
        {
            {Kind::title, {}, "Расчёт радиаторов ЛН и ЛНД"},
            {Kind::entry, "Прибор", "ЛН 2-500-10"},
            {Kind::entry, "Температура теплоносителя на входе, °С", "90"},
            {Kind::result, {}, "Теплоотдача прибора ЛН 2-500-10=547 вт."},
            {Kind::note, {}, "Расчёт ещё не производился."},
            {Kind::heading,
             {},
             "Теплоотдача при других температурах теплоносителя (вход/выход/воздух, °С)"},
            {Kind::regime, "90/70/20", "Теплоотдача прибора ЛН 2-500-10=547 вт."},
            {Kind::regime, "45/35/20", long_outcome},
        },
        printed_on);
}

constexpr RECT area{60, 40, 660, 1000};

TEST(PrintedSheet, IsATableRuledRoundEveryCell) {
    const calc::Sheet sheet = sheet_of_every_kind();
    ASSERT_EQ(sheet[1].what, "Дата");
    int pages = 1;
    const Drawing drawing = win_test::drawing_of([&](HDC dc) {
        EXPECT_TRUE(win::draw_sheet_table(dc, area, sheet, [&] { return ++pages, true; }));
    });
    EXPECT_EQ(pages, 1);
    const Table table = table_on(drawing, 1);
    expect_rows(table, sheet);
    // Within the area, from its top; the date in two cells under the title.
    EXPECT_EQ(table.left, area.left);
    EXPECT_LE(table.right, area.right);
    ASSERT_FALSE(table.rows.empty());
    EXPECT_EQ(table.rows.front().top, area.top);
    EXPECT_LE(table.rows.back().bottom, area.bottom);
    EXPECT_EQ(table.rows[1].what, "Дата");
    EXPECT_EQ(table.rows[1].value, "07.03.2026");
    // The long outcome wrapped inside its cell: a row higher than the
    // others, each of its pieces right of the rule.
    const TableRow &wrapped = table.rows.back();
    const TableRow &single = table.rows[table.rows.size() - 2];
    EXPECT_GE(wrapped.bottom - wrapped.top, 2 * (single.bottom - single.top) - 8);
    for (const DrawnText &text : drawing.texts)
        if (text.at.y >= wrapped.top && text.at.y < wrapped.bottom && text.text != "45/35/20") {
            EXPECT_GT(text.at.x, *wrapped.divider) << text.text;
        }
    // The page's number under the table at the right.
    const std::vector<DrawnText> numbers = under(drawing, area.bottom);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers.front().text, "1");
    EXPECT_LE(numbers.front().at.x, area.right);
    EXPECT_GT(numbers.front().at.x, (area.left + area.right) / 2);
}

// Where the page has room, the table is as wide as its widest line, not
// the page.
TEST(PrintedSheet, IsAsWideAsItsTexts) {
    const calc::Sheet sheet = calc::printed_sheet(
        {{Kind::title, {}, "ЛН"}, {Kind::entry, "Прибор", "ЛН 1-300-8"}}, printed_on);
    const Drawing drawing = win_test::drawing_of(
        [&](HDC dc) { EXPECT_TRUE(win::draw_sheet_table(dc, area, sheet, [] { return true; })); });
    const Table table = table_on(drawing, 1);
    expect_rows(table, sheet);
    EXPECT_LT(table.right - table.left, (area.right - area.left) / 2);
}

// A sheet longer than a page goes on over the next ones: no row is cut or
// lost, each page's table is ruled and closed, each page numbered. A
// printer that refuses the next page ends the print there.
TEST(PrintedSheet, ALongSheetGoesOnOverPages) {
    calc::Sheet sheet{{Kind::title, {}, "Расчёт радиаторов ЛН и ЛНД"}};
    for (int i = 1; i <= 70; ++i)
        sheet.push_back(
            {Kind::regime, std::to_string(i) + "/70/20", "Теплоотдача " + std::to_string(i)});
    constexpr RECT short_page{60, 40, 660, 500};
    HDC drawn_on = nullptr;
    const Drawing drawing = win_test::drawing_of([&](HDC dc) {
        drawn_on = dc;
        EXPECT_TRUE(win::draw_sheet_table(dc, short_page, sheet, [&] {
            win_test::mark_next_page(drawn_on);
            return true;
        }));
    });
    ASSERT_GE(drawing.pages, 3);
    std::vector<calc::SheetLine> printed;
    std::vector<DrawnText> numbers = under(drawing, short_page.bottom);
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(drawing.pages));
    for (int page = 1; page <= drawing.pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const Table table = table_on(drawing, page);
        ASSERT_FALSE(table.rows.empty());
        EXPECT_EQ(table.rows.front().top, short_page.top);
        EXPECT_LE(table.rows.back().bottom, short_page.bottom);
        const std::size_t first = printed.size();
        printed.insert(printed.end(), sheet.begin() + static_cast<long>(first),
                       sheet.begin() + static_cast<long>(first + table.rows.size()));
        expect_rows(table, {printed.begin() + static_cast<long>(first), printed.end()});
        EXPECT_EQ(numbers[static_cast<std::size_t>(page - 1)].text, std::to_string(page));
        EXPECT_EQ(numbers[static_cast<std::size_t>(page - 1)].page, page);
    }
    EXPECT_EQ(printed.size(), sheet.size());

    int asked = 0;
    const Drawing refused = win_test::drawing_of([&](HDC dc) {
        EXPECT_FALSE(win::draw_sheet_table(dc, short_page, sheet, [&] { return ++asked, false; }));
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(refused.pages, 1);
}

// The output file of the test's printer, in the session's temporary folder.
std::wstring printed_file() {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"calc-print-test.ps";
}

// The straight lines of a PostScript page as wine's driver writes them: a
// "moveto" and a "lineto" on the lines after it, in the printer's pixels.
std::vector<DrawnLine> postscript_lines(const std::string &document) {
    std::vector<DrawnLine> lines;
    std::istringstream in(document);
    std::optional<POINT> from;
    for (std::string line; std::getline(in, line);) {
        long x = 0;
        long y = 0;
        char word[16] = {};
        if (std::sscanf(line.c_str(), "%ld %ld %15s", &x, &y, word) != 3) {
            from.reset();
            continue;
        }
        const std::string command = word;
        if (command == "lineto" && from)
            lines.push_back({*from, {x, y}, 1});
        from = command == "moveto" ? std::optional<POINT>(POINT{x, y}) : std::nullopt;
    }
    return lines;
}

using Printing = win_test::LnCalcWindow;

// Ctrl+P and the system's print dialog confirmed with Enter: the printer
// gets one page with the sheet's table, the date's row under its title
// added, inside the margins of 2 cm, in the face and its bold.
TEST_F(Printing, CtrlPPrintsTheSheetOnThePrinterChosen) {
    const win_test::FilePrinter printer(printed_file());
    ASSERT_TRUE(printer.added());
    focus("TxtTemp_voz");
    press(VK_RETURN);
    ASSERT_EQ(text("Label5"), "Теплоотдача прибора ЛН 1-300-8=164 вт.");
    win_test::ModalWatch watch(view_->handle(), [&](HWND) { send_key(VK_RETURN); });
    press('P', VK_CONTROL);
    ASSERT_EQ(watch.seen(), std::vector<std::wstring>{L"#32770"}); // no box after it
    const std::string document = printer.document();
    ASSERT_FALSE(document.empty());
    EXPECT_NE(document.find("%%Pages: 1\n"), std::string::npos);
    EXPECT_NE(document.find("-Bold def"), std::string::npos);
    std::set<int> rules;
    std::set<int> sides;
    for (const DrawnLine &line : postscript_lines(document)) {
        if (line.horizontal())
            rules.insert(line.from.y);
        else if (line.vertical())
            sides.insert(line.from.x);
    }
    // A rule over the first row and one under each; at 300 dots per inch,
    // 2 cm are 236 dots.
    EXPECT_EQ(rules.size(), calc::calculation_sheet(*window_).size() + 2);
    ASSERT_FALSE(rules.empty());
    EXPECT_EQ(*rules.begin(), 236);
    ASSERT_EQ(sides.size(), 3u); // the left, the right and the rule between the cells
    EXPECT_EQ(*sides.begin(), 236);
    EXPECT_FALSE(closed_);
    EXPECT_EQ(focused(), "TxtTemp_voz");
}

} // namespace
