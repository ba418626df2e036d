// The windows a modal loop of the test's thread opens (a message box, a
// context menu, a dialog), looked at while they are up: a timer of the
// thread runs inside their loops too. Each window is handed once to the
// handler, which reads it as a person would and closes it with the
// keyboard or the mouse.
#pragma once

#include "windows_api.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace win_test {

inline std::wstring class_of(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

class ModalWatch {
  public:
    using Seen = std::function<void(HWND window)>;

    // Watches for windows of the thread other than the main one.
    ModalWatch(HWND main, Seen seen) : main_(main), seen_(std::move(seen)) {
        WNDCLASSEXW watch{};
        watch.cbSize = sizeof watch;
        watch.lpfnWndProc = &ModalWatch::window_proc;
        watch.hInstance = GetModuleHandleW(nullptr);
        watch.lpszClassName = L"HeatingCalculatorModalWatch";
        RegisterClassExW(&watch);
        window_ = CreateWindowExW(0, watch.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  watch.hInstance, this);
        SetTimer(window_, 1, 20, nullptr);
    }
    ~ModalWatch() { DestroyWindow(window_); }
    ModalWatch(const ModalWatch &) = delete;
    ModalWatch &operator=(const ModalWatch &) = delete;

    // The class names of the windows seen, in order.
    const std::vector<std::wstring> &seen() const { return classes_; }

  private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(
                hwnd, GWLP_USERDATA,
                reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW *>(l)->lpCreateParams));
        auto *watch = reinterpret_cast<ModalWatch *>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_TIMER && watch) {
            watch->look();
            return 0;
        }
        return DefWindowProcW(hwnd, message, w, l);
    }

    void look() {
        struct Found {
            ModalWatch *watch;
            HWND window;
        } found{this, nullptr};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND hwnd, LPARAM l) -> BOOL {
                auto *f = reinterpret_cast<Found *>(l);
                if (hwnd != f->watch->main_ && IsWindowVisible(hwnd) && class_of(hwnd) != L"IME" &&
                    !IsChild(f->watch->main_, hwnd)) {
                    f->window = hwnd;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        // A window is handed on once, after a look that found it already.
        if (!found.window || found.window == handled_) {
            candidate_ = found.window;
            return;
        }
        if (found.window != candidate_) {
            candidate_ = found.window;
            return;
        }
        handled_ = found.window;
        classes_.push_back(class_of(found.window));
        seen_(found.window);
    }

    HWND main_;
    Seen seen_;
    HWND window_ = nullptr;
    HWND candidate_ = nullptr;
    HWND handled_ = nullptr;
    std::vector<std::wstring> classes_;
};

} // namespace win_test
