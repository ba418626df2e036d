#include "sheet_print.h"

#include "menu_texts.h"
#include "sheet_table.h"
#include "utf16.h"

#include <cderr.h>
#include <commdlg.h>

#include <chrono>

namespace win {
namespace {

constexpr int margin_tenths_of_mm = 200;

void tell(HWND owner, const wchar_t *text) {
    MessageBoxW(owner, text, utf16(calc::print_title).c_str(), MB_OK | MB_ICONWARNING);
}

std::chrono::year_month_day local_date() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {std::chrono::year(now.wYear), std::chrono::month(now.wMonth),
            std::chrono::day(now.wDay)};
}

// The page inside its margins; empty where the printer tells no page.
RECT printed_area(HDC dc) {
    const int left = MulDiv(margin_tenths_of_mm, GetDeviceCaps(dc, LOGPIXELSX), 254);
    const int top = MulDiv(margin_tenths_of_mm, GetDeviceCaps(dc, LOGPIXELSY), 254);
    return {left, top, GetDeviceCaps(dc, HORZRES) - left, GetDeviceCaps(dc, VERTRES) - top};
}

// The sheet on pages, each page begun and ended; false when the printer
// refused a page.
bool print_pages(HDC dc, const calc::Sheet &sheet) {
    const RECT area = printed_area(dc);
    if (area.right <= area.left || area.bottom <= area.top || StartPage(dc) <= 0)
        return false;
    const bool drawn =
        draw_sheet_table(dc, area, sheet, [dc] { return EndPage(dc) > 0 && StartPage(dc) > 0; });
    return EndPage(dc) > 0 && drawn;
}

bool print_document(HDC dc, const calc::Sheet &sheet) {
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"Расчёт теплоотдачи прибора";
    if (StartDocW(dc, &document) <= 0)
        return false;
    if (!print_pages(dc, sheet)) {
        AbortDoc(dc);
        return false;
    }
    return EndDoc(dc) > 0;
}

} // namespace

void print_sheet(HWND owner, const calc::Sheet &sheet) {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE;
    dialog.nCopies = 1;
    if (!PrintDlgW(&dialog)) {
        // Nothing more when the user cancelled, or when the dialog has told
        // that the system has no printer.
        const DWORD error = CommDlgExtendedError();
        if (error != 0 && error != PDERR_NODEFAULTPRN && error != PDERR_NODEVICES)
            tell(owner, L"Расчёт нельзя напечатать: принтер недоступен.");
    } else if (!dialog.hDC ||
               !print_document(dialog.hDC, calc::printed_sheet(sheet, local_date()))) {
        tell(owner, L"Расчёт не удалось напечатать.");
    }
    if (dialog.hDC)
        DeleteDC(dialog.hDC);
    if (dialog.hDevMode)
        GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames)
        GlobalFree(dialog.hDevNames);
}

} // namespace win
