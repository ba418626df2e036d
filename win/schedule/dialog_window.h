// A small window of the room schedule that asks for something: boxes under
// their labels (a room's name, loss and air) or a list to choose from (a
// program), and a button that takes what was given and one that cancels.
// It is modal over its owner without a loop of its own: the owner is
// disabled while it is up, and the program's one loop hands it its keys
// (dispatch): Tab between its controls, Enter for the taking button,
// Escape for the cancelling one, Alt and a label's letter for its box.
#pragma once

#include "gdi_fonts.h"

#include "windows_api.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace win_schedule {

// The class of the window, for those that look for it.
inline constexpr wchar_t dialog_window_class[] = L"HeatingScheduleDialog";

// The dialog item numbers of its controls: the boxes from first_box_id on
// in their order, the list, and IDOK and IDCANCEL for its buttons.
inline constexpr int first_box_id = 200;
inline constexpr int list_id = 300;

struct DialogLayout {
    struct Box {
        std::wstring label; // with & before its letter
        std::wstring text;
    };
    std::wstring title;
    std::vector<Box> boxes;
    // A list under its label, with one entry chosen, where there is one.
    std::wstring list_label;
    std::vector<std::wstring> entries;
    int chosen = 0;
    std::wstring take;
    std::wstring cancel;
};

// What the person gave: the boxes' texts and the list's chosen entry (-1
// for none).
struct DialogAnswer {
    std::vector<std::wstring> texts;
    int chosen = -1;
};

class DialogWindow {
  public:
    // Runs once the window has gone (its owner enabled again), with the
    // answer when the person took it, with nothing when they cancelled.
    // The window itself stays until its keeper drops it, after this.
    using Done = std::function<void(std::optional<DialogAnswer> answer)>;

    DialogWindow(HWND owner, const DialogLayout &layout, Done done);
    ~DialogWindow();
    DialogWindow(const DialogWindow &) = delete;
    DialogWindow &operator=(const DialogWindow &) = delete;

    // The window while it is up; nullptr once it has gone.
    HWND handle() const { return hwnd_; }

    // Its keys, for the program's loop; true when the message was its.
    bool dispatch(MSG &message);

  private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    LRESULT window_message(UINT message, WPARAM w, LPARAM l);
    void make_controls(const DialogLayout &layout);
    HWND child(const wchar_t *window_class, const std::wstring &text, DWORD style, DWORD ex_style,
               int id);
    void finish(bool taken);

    HWND owner_;
    HWND hwnd_ = nullptr;
    std::unique_ptr<win::FontSet> fonts_;
    std::vector<HWND> boxes_;
    HWND list_ = nullptr;
    Done done_;
};

} // namespace win_schedule
