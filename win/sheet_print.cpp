/*
 * Prints a sheet's lines as wrapped text. print_sheet gets the printer's device context from the
 * system dialog, print_document begins and ends the job, and print_pages measures, breaks and
 * draws. A failure further down comes back as false, and print_sheet alone tells the user and
 * releases what the dialog handed over.
 */
#include "sheet_print.h"

#include "gdi_fonts.h"
#include "utf16.h"

#include <cderr.h>
#include <commdlg.h>

#include <string>
#include <vector>

namespace win {
namespace {

constexpr int printed_points = 10;
constexpr int margin_tenths_of_mm = 200;
constexpr wchar_t print_title[] = L"Печать расчёта";

void tell(HWND owner, const wchar_t *text) {
    MessageBoxW(owner, text, print_title, MB_OK | MB_ICONWARNING);
}

class PrinterFont {
  public:
    // A negative height asks for the character height, not the cell's: at 600 dpi, 10 points give
    // 83 pixels. old_ is initialised from font_, so font_ must stay declared before it.
    explicit PrinterFont(HDC dc)
        : font_(CreateFontW(-MulDiv(printed_points, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0,
                            FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                            interface_face().c_str())),
          dc_(dc), old_(SelectObject(dc, font_)) {}
    ~PrinterFont() {
        // The font must not be selected in the device context when it is deleted, so the old one
        // goes back first.
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    PrinterFont(const PrinterFont &) = delete;
    PrinterFont &operator=(const PrinterFont &) = delete;

  private:
    HFONT font_;
    HDC dc_;
    HGDIOBJ old_;
};

// The lines on pages inside the margins, each page begun and ended; false
// when the printer refused a page.
bool print_pages(HDC dc, const std::vector<std::string> &lines) {
    // An inch is 254 tenths of a millimetre, so at 600 dpi the 20 mm margin is 472 pixels. It is
    // counted from the edge of the printable area, not of the paper.
    const int left = MulDiv(margin_tenths_of_mm, GetDeviceCaps(dc, LOGPIXELSX), 254);
    const int top = MulDiv(margin_tenths_of_mm, GetDeviceCaps(dc, LOGPIXELSY), 254);
    const int right = GetDeviceCaps(dc, HORZRES) - left;
    const int bottom = GetDeviceCaps(dc, VERTRES) - top;
    if (right <= left || bottom <= top || StartPage(dc) <= 0)
        return false;
    const PrinterFont font(dc);
    int y = top;
    constexpr UINT format = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;
    for (const std::string &line : lines) {
        // An empty line is measured as a space, to keep the height of a line.
        const std::wstring text = line.empty() ? std::wstring(L" ") : utf16(line);
        RECT room{left, 0, right, 0};
        // DT_CALCRECT only measures. Drawing must use the same format and width, or the text would
        // wrap differently from its measured height.
        DrawTextW(dc, text.c_str(), -1, &room, format | DT_CALCRECT);
        const int height = room.bottom - room.top;
        // A line that does not fit moves whole to the next page. The test y > top keeps a line
        // taller than a page from leaving a blank page before it.
        if (y + height > bottom && y > top) {
            if (EndPage(dc) <= 0 || StartPage(dc) <= 0)
                return false;
            y = top;
        }
        RECT place{left, y, right, y + height};
        DrawTextW(dc, text.c_str(), -1, &place, format);
        y += height;
    }
    return EndPage(dc) > 0;
}

bool print_document(HDC dc, const std::vector<std::string> &lines) {
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"Расчёт теплоотдачи прибора";
    if (StartDocW(dc, &document) <= 0)
        return false;
    if (!print_pages(dc, lines)) {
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
    } else if (!dialog.hDC || !print_document(dialog.hDC, calc::sheet_text_lines(sheet))) {
        tell(owner, L"Расчёт не удалось напечатать.");
    }
    // The device context and both memory blocks are the caller's to release, whether or not the
    // printing succeeded.
    if (dialog.hDC)
        DeleteDC(dialog.hDC);
    if (dialog.hDevMode)
        GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames)
        GlobalFree(dialog.hDevNames);
}

} // namespace win
