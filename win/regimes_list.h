// The frame of the Win32 view's tables at the standard coolant regimes (a
// calculator's «Другие режимы…» and the room schedule's «Режимы…»): a
// modal window over its owner with a list view of rows (one chosen at a
// time, the whole row, grid lines, a cut cell whole in its tip) and the
// buttons «Копировать» and «Закрыть» under it. «Копировать» puts the table
// on the clipboard as text and as HTML; Escape, Enter, «Закрыть» and the
// caption's close button close the window. The owner stays disabled while
// it is up. Each table lays out, fills and copies its own rows.
#pragma once

#include "window_place.h"

#include "windows_api.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace win {

// A column of the list: its title, and whether its cells and its title
// stand centred (else from the left).
struct RegimesColumn {
    std::wstring title;
    bool centred_cells = false;
    bool centred_title = false;
};

class RegimesList {
  public:
    struct Frame {
        const wchar_t *window_class;
        const wchar_t *title;
        DWORD style; // the window's; its extended style is a dialog's frame
        int list_id;
        int copy_id; // «Закрыть» is IDCANCEL
        DWORD more_list_styles = 0;
    };

    // Sizes at 96 DPI.
    static constexpr int margin = 10;
    static constexpr int gap = 8;
    static constexpr int button_width = 100;
    static constexpr int button_height = 25;
    static constexpr int frame_room = 32; // what the screen keeps beside the window

    // The window, not shown yet, without controls; handle() is nullptr
    // where it could not be made.
    RegimesList(HWND owner, const Frame &frame, HFONT font, unsigned dpi);
    virtual ~RegimesList();
    RegimesList(const RegimesList &) = delete;
    RegimesList &operator=(const RegimesList &) = delete;

    HWND handle() const { return window_; }

    // Shows the window with the focus on focus and runs its messages until
    // it is closed. The owner is enabled before the window goes, so that it
    // is the one activated then.
    void run(HWND focus);

    // The table as the clipboard takes it.
    struct Copied {
        std::string text;
        std::string html;
    };

  protected:
    virtual Copied copied() const = 0;
    // A notice of a control, where the table answers it.
    virtual std::optional<LRESULT> notified(NMHDR &notice);
    // The window's client area has a new size.
    virtual void resized() {}

    // A control of the window in its font.
    HWND child(const wchar_t *window_class, const std::wstring &text, DWORD style, DWORD ex_style,
               int id) const;
    // The list with its columns, then the buttons. With a naming column the
    // list has one more column before them, not shown, whose cells name
    // their rows: a list view draws its first column from the left whatever
    // its format, and a typed digit finds a row by that column, a screen
    // reader reads it for the row. Its edge in the header is neither dragged
    // nor double-clicked open.
    void make_list(const std::vector<RegimesColumn> &columns, bool naming_column);
    // The row's cells from the list's first column on (the naming column's
    // first, where there is one).
    void add_row(std::size_t row, const std::vector<std::wstring> &cells) const;
    // The column of the first title.
    int first_column() const { return naming_column_ ? 1 : 0; }

    HWND list() const { return list_; }
    HWND close_button() const { return close_; }
    HWND owner() const { return owner_; }
    HFONT font() const { return font_; }
    unsigned dpi() const { return dpi_; }
    int scaled(int pixels) const;
    // The work area of the owner's monitor.
    view_geometry::PixelRect work() const;
    // «Закрыть» with its right edge at right, «Копировать» before it.
    void place_buttons(int right, int top, bool repaint) const;
    // The window round a client area of the size, over the middle of its
    // owner, inside the work area.
    void place_window(int client_width, int client_height) const;

  private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    LRESULT window_message(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    void add_columns(const std::vector<RegimesColumn> &columns) const;
    void copy() const;
    void destroy();

    HWND owner_;
    Frame frame_;
    HFONT font_;
    unsigned dpi_;
    HWND window_ = nullptr;
    HWND list_ = nullptr;
    HWND copy_ = nullptr;
    HWND close_ = nullptr;
    bool naming_column_ = false;
    bool done_ = false;
};

} // namespace win
