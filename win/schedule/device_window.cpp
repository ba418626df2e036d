/*
 * Puts a program's calculator window over its owner and keeps the owner disabled while it is up.
 * The constructor joins model, message box and view, hooks the menu and the closing, and only then
 * disables the owner and shows the view. On WM_CLOSE the subclass procedure enables the owner; the
 * view's destruction callback then clears open_ and runs closed_. handle(), dispatch() and the
 * destructor all go by open_.
 */
#include "device_window.h"

#include "message_loop.h"

#include <commctrl.h>

#include <algorithm>

namespace win_schedule {
namespace {

HMENU device_menu() {
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, put_item, L"&В ведомость…");
    AppendMenuW(bar, MF_STRING, close_item, L"&Закрыть");
    return bar;
}

// Over the middle of the owner, inside the owner's monitor.
void centre_over(HWND window, HWND owner) {
    RECT over{};
    RECT own{};
    GetWindowRect(owner, &over);
    GetWindowRect(window, &own);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &work = monitor.rcWork;
    const LONG width = own.right - own.left;
    const LONG height = own.bottom - own.top;
    // std::max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow: a window 1200 wide in a work area from 0 to 1000 gets 0 for both bounds and so starts
    // at the left edge.
    const LONG left = std::clamp(over.left + (over.right - over.left - width) / 2, work.left,
                                 std::max(work.right - width, work.left));
    const LONG top = std::clamp(over.top + (over.bottom - over.top - height) / 2, work.top,
                                std::max(work.bottom - height, work.top));
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

DeviceWindow::DeviceWindow(HWND owner, const programs::Program &program, const MakeWindow &make,
                           bool activated, Put put, std::function<void()> closed)
    : program_(program), owner_(owner), window_(make(box_)),
      view_(std::make_unique<win::FormWindow>(*window_, owner)), put_(std::move(put)),
      closed_(std::move(closed)) {
    box_.set_view(view_.get());
    view_->set_program(program.caption, program.summary);
    if (activated)
        view_->take_as_activated();
    // The closing item posts WM_CLOSE, so it passes through closing_proc as the caption's button
    // does, and only after this handler has returned.
    view_->set_menu(device_menu(), [this](int item) {
        if (item == put_item && put_)
            put_(*this);
        else if (item == close_item)
            PostMessageW(view_->handle(), WM_CLOSE, 0, 0);
    });
    view_->on_destroyed([this] {
        open_ = false;
        if (closed_)
            closed_();
    });
    SetWindowSubclass(view_->handle(), &DeviceWindow::closing_proc, 1,
                      reinterpret_cast<DWORD_PTR>(this));
    centre_over(view_->handle(), owner_);
    EnableWindow(owner_, FALSE);
    open_ = true;
    view_->show();
}

DeviceWindow::~DeviceWindow() {
    // The callback is emptied first, so that destroying the view below does not run closed_ from a
    // device already being torn down.
    view_->on_destroyed({});
    if (open_) {
        EnableWindow(owner_, TRUE);
        open_ = false;
    }
    // The message box lets go of the view before the view is destroyed.
    box_.set_view(nullptr);
    view_.reset();
}

bool DeviceWindow::dispatch(MSG &message) {
    const HWND window = handle();
    if (!window || (message.hwnd != window && !IsChild(window, message.hwnd)))
        return false;
    win::dispatch_message(*view_, message);
    return true;
}

// The schedule is enabled again before the window goes, so that it is the
// one activated then.
LRESULT CALLBACK DeviceWindow::closing_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                            DWORD_PTR device) {
    if (message == WM_CLOSE)
        EnableWindow(reinterpret_cast<DeviceWindow *>(device)->owner_, TRUE);
    return DefSubclassProc(hwnd, message, w, l);
}

} // namespace win_schedule
