// Every message box that the window's handlers open, read as a person reads
// it (its title, its icon, its text) and closed with its OK button, by the
// mouse. The handler that opened it then goes on.
#pragma once

#include "windows_api.h"

#include <functional>
#include <string>

namespace win_script {

struct SeenBox {
    int code; // 0, or the code of its icon: 16, 32, 48, 64; -1 for another icon
    std::wstring title;
    std::wstring text;
};

class BoxWatch {
  public:
    using Seen = std::function<void(const SeenBox &box)>;

    // Watches the boxes of the calling thread; seen runs for each before it
    // is closed.
    explicit BoxWatch(Seen seen);
    ~BoxWatch();
    BoxWatch(const BoxWatch &) = delete;
    BoxWatch &operator=(const BoxWatch &) = delete;

    // A window of the watch's own, for the clipboard.
    HWND window() const { return window_; }

  private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    void look();

    Seen seen_;
    HWND window_ = nullptr;
    HWND closing_ = nullptr; // clicked, not yet gone
    int waited_ = 0;         // looks since the click
};

} // namespace win_script
