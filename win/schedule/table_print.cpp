/*
 * Lays a schedule out as ruled table pages and sends them to a printer. The work has two passes:
 * schedule_pages measures the texts on the device context and records them with their rectangles,
 * then draw_page paints the recorded pages. Both passes must use the same context, faces and cell
 * padding, or the texts would wrap otherwise than they were measured. print_schedule runs the
 * dialog, print_document makes the print job from the pages, and the handles the dialog gives back
 * are released at the end.
 */
#include "table_print.h"

#include "gdi_fonts.h"
#include "program_texts.h"
#include "schedule_table.h"
#include "utf16.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace win_schedule {
namespace {

constexpr int printed_points = 9;
// 15 mm, in the unit that MulDiv with 254 turns into pixels: at 600 dots per inch 150 * 600 / 254
// gives 354.
constexpr int margin_tenths_of_mm = 150;
constexpr wchar_t print_title[] = L"Печать ведомости";

// The columns whose texts wrap when the page is too narrow for them all:
// the room, the device and the messages.
constexpr std::array<bool, schedule::column_titles.size()> wraps{false, true,  false, false, true,
                                                                 false, false, false, true};

// The printed face at 9 points on the device, regular and bold, each
// selected while it draws.
class PrintedFonts {
  public:
    // The fonts are made in the order the fields are declared, so regular_ exists by the time it
    // is selected and old_ takes what the context held before. The regular face stays selected
    // until use() changes it.
    explicit PrintedFonts(HDC dc)
        : dc_(dc), regular_(make(dc, FW_NORMAL)), bold_(make(dc, FW_BOLD)),
          old_(SelectObject(dc, regular_)) {}
    ~PrintedFonts() {
        // The former font goes back first, since a GDI font must not be deleted while a context
        // has it selected.
        SelectObject(dc_, old_);
        DeleteObject(regular_);
        DeleteObject(bold_);
    }
    // A copy would delete the same two fonts a second time.
    PrintedFonts(const PrintedFonts &) = delete;
    PrintedFonts &operator=(const PrintedFonts &) = delete;

    void use(bool bold) { SelectObject(dc_, bold ? bold_ : regular_); }

  private:
    static HFONT make(HDC dc, int weight) {
        // A negative height asks for the character height without the internal leading, which is
        // how point sizes are counted: 9 points at 600 dots per inch is 9 * 600 / 72, so -75.
        return CreateFontW(-MulDiv(printed_points, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0,
                           weight, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                           win::interface_face().c_str());
    }

    HDC dc_;
    HFONT regular_;
    HFONT bold_;
    HGDIOBJ old_;
};

constexpr UINT line_format = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT wrapped_format = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

// The size the text takes in the font now selected, so the caller picks the face first. With a
// single-line format the width grows to fit the text and 0 may be passed; with word breaking the
// width is the limit and the height is the answer. An empty text is measured as a space, to keep
// the height of a line.
SIZE measure(HDC dc, const std::wstring &text, UINT format, int width) {
    RECT rect{0, 0, width, 0};
    DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &rect, format | DT_CALCRECT);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The same format serves measuring in cells_height and drawing in draw_page, so the lines break
// alike in both. DT_NOPREFIX keeps an ampersand in a text as it is.
UINT cell_format(std::size_t column, bool head) {
    if (head)
        return DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    const bool left = wraps[column] || column == 0;
    return (left ? DT_LEFT : DT_RIGHT) | DT_WORDBREAK | DT_NOPREFIX;
}

using Cells = std::array<std::wstring, schedule::column_titles.size()>;

// Each column as wide as its widest text where the page has the room, the
// rest to the messages; where it has not, the wrapping columns share what
// the others leave, each in the measure of its texts.
std::vector<int> column_widths(HDC dc, PrintedFonts &fonts, const Cells &head,
                               const std::vector<Cells> &rows, int room, int padding) {
    const std::size_t count = head.size();
    std::vector<int> widths(count, 0);
    // The head is measured in bold because it is drawn in bold; the rows below it are measured in
    // the regular face.
    fonts.use(true);
    for (std::size_t c = 0; c < count; ++c)
        widths[c] = measure(dc, head[c], line_format, 0).cx;
    fonts.use(false);
    for (const Cells &cells : rows)
        for (std::size_t c = 0; c < count; ++c)
            widths[c] = std::max<int>(widths[c], measure(dc, cells[c], line_format, 0).cx);
    // The padding at both sides becomes part of the width here, and cells_height takes it off
    // again before it measures.
    for (int &width : widths)
        width += 2 * padding;
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    if (total <= room) {
        widths.back() += room - total;
        return widths;
    }
    int fixed = 0;
    int wrapping = 0;
    for (std::size_t c = 0; c < count; ++c)
        (wraps[c] ? wrapping : fixed) += widths[c];
    const int left = room - fixed;
    // The wrapping columns share the rest only if it is more than four paddings for each column of
    // the table. With 9 columns and a padding of 10 that is 360: for a room of 1000 and fixed
    // columns of 400, 600 is left, and wrapping widths of 300, 500 and 400 become 150, 250 and
    // 200.
    if (left > static_cast<int>(count) * 4 * padding) {
        for (std::size_t c = 0; c < count; ++c)
            if (wraps[c])
                widths[c] = MulDiv(widths[c], left, wrapping);
    } else {
        // Too little is left, so all columns shrink in one proportion, the fixed ones too, and
        // their texts may wrap as well: with a room of 1000 and a total of 2000, a column of 380
        // becomes 190.
        for (int &width : widths)
            width = MulDiv(width, room, total);
    }
    return widths;
}

// The pages as they are filled, a line or a row of the table at a time.
class Pages {
  public:
    // The regular printed face must already be selected in dc, as the line height read here sets
    // the heading band, the foot and the gaps.
    Pages(HDC dc, const std::wstring &heading, const std::wstring &date) : dc_(dc) {
        const int margin_x = MulDiv(margin_tenths_of_mm, GetDeviceCaps(dc, LOGPIXELSX), 254);
        const int margin_y = MulDiv(margin_tenths_of_mm, GetDeviceCaps(dc, LOGPIXELSY), 254);
        // HORZRES and VERTRES give the printable area, so the margins are counted from its edges
        // and not from those of the paper.
        area_ = {margin_x, margin_y, GetDeviceCaps(dc, HORZRES) - margin_x,
                 GetDeviceCaps(dc, VERTRES) - margin_y};
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        line_ = metrics.tmHeight;
        heading_ = heading;
        date_ = date;
        // Comes last because begin_page uses the area, the line height, the heading and the date.
        // From here on pages_ has a page for add() to write to.
        begin_page();
    }

    int line() const { return line_; }
    int width() const { return area_.right - area_.left; }

    // Room for a block of the height, on a new page where this one is full;
    // true when a new page was begun.
    bool make_room(int height) {
        // A block too tall for any page stays at the top of a fresh one; without the second test
        // it would leave an empty page behind it.
        if (y_ + height <= body_bottom() || y_ == body_top())
            return false;
        begin_page();
        return true;
    }

    void text(const std::wstring &text, bool bold, UINT format, int height) {
        make_room(height);
        add({text, {area_.left, y_, area_.right, y_ + height}, bold, false, false, format});
        y_ += height;
    }

    // A gap never begins a page: it stops at the end of the body, and the next block asks for its
    // own room.
    void gap(int height) { y_ = std::min(y_ + height, body_bottom()); }

    // A row of cells of the widths, ruled; the top rule of a row is the
    // bottom one of the row before.
    void row(const Cells &cells, const std::vector<int> &widths, int height, bool bold, bool red,
             bool head) {
        int x = area_.left;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // The rectangle reaches one pixel into the next column and the next row, so
            // neighbouring frames fall on the same pixels and the rule is not doubled. A cell at
            // 100 with width 50 ends at 151 and draws its right edge at 150, where the next cell
            // draws its left one.
            add({cells[c],
                 {x, y_, x + widths[c] + 1, y_ + height + 1},
                 bold,
                 red,
                 true,
                 cell_format(c, head)});
            x += widths[c];
        }
        y_ += height;
    }

    bool at_page_top() const { return y_ == body_top(); }

    // The page numbers at the foot of every page, once all are known.
    std::vector<PrintedPage> finish() {
        // The count goes into each page's text, so this must wait until the last block is placed.
        // The pages are moved out on return, which makes this the last call on the object.
        const int count = static_cast<int>(pages_.size());
        for (int i = 0; i < count; ++i)
            pages_[static_cast<std::size_t>(i)].texts.push_back(
                {page_number(i + 1, count),
                 {area_.left, area_.bottom - line_, area_.right, area_.bottom},
                 false,
                 false,
                 false,
                 DT_CENTER | DT_SINGLELINE | DT_NOPREFIX});
        return std::move(pages_);
    }

  private:
    // Two lines from the top hold the heading with its rule and some air; two at the bottom hold
    // the page number in the lower one and an empty line above it.
    int body_top() const { return area_.top + 2 * line_; }
    int body_bottom() const { return area_.bottom - 2 * line_; }

    void add(PrintedText text) { pages_.back().texts.push_back(std::move(text)); }

    void begin_page() {
        pages_.emplace_back();
        // Heading and date share one band, the first from the left and the second from the right;
        // a long heading is cut with an ellipsis to fit the band.
        const RECT band{area_.left, area_.top, area_.right, area_.top + line_};
        add({heading_, band, false, false, false, line_format | DT_END_ELLIPSIS});
        add({date_, band, false, false, false, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX});
        // About 1/150 inch thick, 4 pixels at 600 dots per inch, and at least one pixel on a
        // coarse device.
        const int rule = std::max(1, GetDeviceCaps(dc_, LOGPIXELSY) / 150);
        const int under = area_.top + line_ + line_ / 4;
        pages_.back().rules.push_back({area_.left, under, area_.right, under + rule});
        y_ = body_top();
    }

    HDC dc_;
    RECT area_{};
    int line_ = 0;
    int y_ = 0;
    std::wstring heading_;
    std::wstring date_;
    std::vector<PrintedPage> pages_;
};

// The height of the tallest cell with its padding, for the widths already settled. The face the
// row is drawn in must be selected before the call.
int cells_height(HDC dc, const Cells &cells, const std::vector<int> &widths, int padding,
                 bool head) {
    int height = 0;
    for (std::size_t c = 0; c < cells.size(); ++c)
        height = std::max<int>(
            height, measure(dc, cells[c], cell_format(c, head), widths[c] - 2 * padding).cy);
    return height + 2 * padding;
}

void tell(HWND owner, const wchar_t *text) {
    MessageBoxW(owner, text, print_title, MB_OK | MB_ICONWARNING);
}

bool print_document(HDC dc, const schedule::Schedule &schedule) {
    const std::wstring object = win::utf16(schedule.object_name());
    // All pages are composed before the job starts, since their number stands in the foot of the
    // first one too.
    const std::vector<PrintedPage> pages = schedule_pages(
        dc, schedule, object.empty() ? win::utf16(schedule_gui::program_title) : object, today());
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"Ведомость отопительных приборов";
    if (StartDocW(dc, &document) <= 0)
        return false;
    for (const PrintedPage &page : pages) {
        if (StartPage(dc) <= 0) {
            // Once StartDocW has succeeded, a refused page drops the whole job, and the caller
            // tells the person.
            AbortDoc(dc);
            return false;
        }
        draw_page(dc, page);
        if (EndPage(dc) <= 0) {
            AbortDoc(dc);
            return false;
        }
    }
    return EndDoc(dc) > 0;
}

// The printer the system would print on, its page turned to landscape; the
// print dialog starts from it.
void set_landscape(PRINTDLGW &dialog) {
    PRINTDLGW defaults{};
    defaults.lStructSize = sizeof defaults;
    // Gives the default printer's settings without showing a dialog; it requires both handles to
    // be null on entry, as they are in the zeroed structure. If it fails, the dialog opens with no
    // settings of ours.
    defaults.Flags = PD_RETURNDEFAULT;
    if (!PrintDlgW(&defaults) || !defaults.hDevMode)
        return;
    if (auto *mode = static_cast<DEVMODEW *>(GlobalLock(defaults.hDevMode))) {
        // The driver heeds dmOrientation only where its bit in dmFields is set.
        mode->dmFields |= DM_ORIENTATION;
        mode->dmOrientation = DMORIENT_LANDSCAPE;
        GlobalUnlock(defaults.hDevMode);
    }
    // The two handles now belong to the dialog structure, and print_schedule frees them.
    dialog.hDevMode = defaults.hDevMode;
    dialog.hDevNames = defaults.hDevNames;
}

} // namespace

std::vector<PrintedPage> schedule_pages(HDC dc, const schedule::Schedule &schedule,
                                        const std::wstring &heading, const std::wstring &date) {
    // Made before Pages, which reads the line height of the selected font.
    PrintedFonts fonts(dc);
    Pages pages(dc, heading, date);
    const int padding = std::max(1, pages.line() / 5);
    const std::vector<std::string> lines = schedule::schedule_text_lines(schedule);
    // The object's name and the regime head the text lines.
    for (std::size_t i = 0; i < 2 && i < lines.size(); ++i)
        pages.text(win::utf16(lines[i]), false, wrapped_format,
                   measure(dc, win::utf16(lines[i]), wrapped_format, pages.width()).cy);
    pages.gap(pages.line() / 2);

    Cells head;
    for (std::size_t c = 0; c < head.size(); ++c)
        head[c] = win::utf16(schedule::column_titles[c]);
    std::vector<Cells> rows;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const auto cells = schedule::row_cells(schedule, i);
        Cells row;
        for (std::size_t c = 0; c < row.size(); ++c)
            row[c] = win::utf16(cells[c]);
        rows.push_back(std::move(row));
    }
    const std::vector<int> widths = column_widths(dc, fonts, head, rows, pages.width(), padding);
    // cells_height measures in the selected face, and the head is drawn in bold.
    fonts.use(true);
    const int head_height = cells_height(dc, head, widths, padding, true);
    const auto put_head = [&] {
        fonts.use(true);
        pages.row(head, widths, head_height, true, false, true);
        fonts.use(false);
    };
    fonts.use(false);
    // Asks for one line more than the head, so that the head is not left alone at the foot of a
    // page.
    pages.make_room(head_height + pages.line());
    put_head();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int height = cells_height(dc, rows[i], widths, padding, false);
        // A new page gets the head again before the row that did not fit. put_head leaves the
        // regular face selected, which the next cells_height and the totals need.
        if (pages.make_room(height))
            put_head();
        pages.row(rows[i], widths, height, false, schedule.line(i).short_of_loss, false);
    }
    pages.gap(pages.line() / 2);
    for (const std::string &total : schedule::totals_lines(schedule)) {
        const std::wstring text = win::utf16(total);
        pages.text(text, false, wrapped_format,
                   measure(dc, text, wrapped_format, pages.width()).cy);
    }
    return pages.finish();
}

void draw_page(HDC dc, const PrintedPage &page) {
    PrintedFonts fonts(dc);
    // Keeps the text background from painting over what is already drawn.
    SetBkMode(dc, TRANSPARENT);
    const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    for (const RECT &rule : page.rules)
        FillRect(dc, &rule, black);
    // Must come to the same value as the padding in schedule_pages, a fifth of the regular face's
    // line, and so is read before the loop can select the bold one.
    const int padding = [&] {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        return std::max<int>(1, metrics.tmHeight / 5);
    }();
    for (const PrintedText &text : page.texts) {
        fonts.use(text.bold);
        SetTextColor(dc, text.red ? RGB(0xc0, 0, 0) : RGB(0, 0, 0));
        RECT place = text.place;
        if (text.ruled) {
            FrameRect(dc, &place, black);
            InflateRect(&place, -padding, -padding);
        }
        DrawTextW(dc, text.text.c_str(), -1, &place, text.format);
    }
}

std::wstring page_number(int page, int pages) {
    return L"Страница " + std::to_wstring(page) + L" из " + std::to_wstring(pages);
}

// Gives an empty string when the system cannot format the date; the pages then have a heading
// without one.
std::wstring today() {
    wchar_t date[64] = {};
    if (GetDateFormatEx(L"ru-RU", DATE_SHORTDATE, nullptr, nullptr, date, 64, nullptr) <= 0)
        return L"";
    return date;
}

void print_schedule(HWND owner, const schedule::Schedule &schedule) {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE;
    dialog.nCopies = 1;
    set_landscape(dialog);
    if (!PrintDlgW(&dialog)) {
        // Nothing more when the person cancelled, or when the dialog has
        // told that the system has no printer.
        const DWORD error = CommDlgExtendedError();
        if (error != 0 && error != PDERR_NODEFAULTPRN && error != PDERR_NODEVICES)
            tell(owner, L"Ведомость нельзя напечатать: принтер недоступен.");
    } else {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        if (!dialog.hDC || !print_document(dialog.hDC, schedule))
            tell(owner, L"Ведомость не удалось напечатать.");
    }
    // Reached after printing, failure and cancelling alike. The dialog may have put other handles
    // in place of those from set_landscape, so the ones in the structure now are the ones to free.
    if (dialog.hDC)
        DeleteDC(dialog.hDC);
    if (dialog.hDevMode)
        GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames)
        GlobalFree(dialog.hDevNames);
}

} // namespace win_schedule
