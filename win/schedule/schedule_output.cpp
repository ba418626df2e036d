// What goes out of the schedule: the clipboard (the schedule as an HTML
// table and as text), the printer, the matrix of the six regimes and the
// «О программе» box. Each computes first the lines it needs that are not
// ready, under the wait cursor.
#include "about_text.h"
#include "matrix_window.h"
#include "menu_texts.h"
#include "program_texts.h"
#include "schedule_table.h"
#include "schedule_view.h"
#include "sheet_clipboard.h"
#include "table_print.h"
#include "utf16.h"

#include <chrono>

namespace win_schedule {
namespace {

void wait_cursor() {
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

std::string lines_text(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

} // namespace

void ScheduleView::copy_schedule() {
    wait_cursor();
    win::put_on_clipboard(hwnd_, lines_text(schedule::schedule_text_lines(schedule_)),
                          schedule::schedule_html(schedule_));
}

void ScheduleView::print() {
    object_name_edited();
    print_schedule(hwnd_, schedule_);
}

void ScheduleView::show_regimes() {
    wait_cursor();
    while (!schedule_.compute_matrix(std::chrono::milliseconds(100))) {
    }
    show_matrix_window(hwnd_, schedule_, fonts_->font(calc::default_font), fonts_->dpi());
}

// Named by its title, as the calculators' boxes name them by their
// captions, with the window's caption.
void ScheduleView::show_about() {
    const int length = GetWindowTextLengthW(hwnd_);
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(hwnd_, caption.data(), length + 1);
    caption.resize(static_cast<std::size_t>(length));
    const std::string text = calc::about_text(schedule_gui::program_title, CALC_VERSION,
                                              schedule_gui::program_summary, win::utf8(caption));
    MessageBoxW(hwnd_, win::utf16(text).c_str(), win::utf16(calc::about_title).c_str(),
                MB_OK | MB_ICONINFORMATION);
}

} // namespace win_schedule
