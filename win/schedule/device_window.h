// A room's device in its calculator's own window, opened from the room
// schedule and modal over it: the program's window model and its Win32
// view as the calculator itself shows them (its handlers, message boxes,
// keys and calculation sheet), with a menu bar of two commands:
// «В ведомость…», which hands the window as it stands to the schedule, and
// «Закрыть». The window stays open after «В ведомость…», for the next room
// of the same kind of device; Ctrl+W, Ctrl+Q, Alt+F4 and the caption's
// button close it, as they close the calculator.
#pragma once

#include "calculator_window.h"
#include "form_window.h"
#include "program.h"
#include "win_message_box.h"

#include "windows_api.h"

#include <functional>
#include <memory>

namespace win_schedule {

// The menu bar's item numbers.
inline constexpr int put_item = 100;
inline constexpr int close_item = 101;

class DeviceWindow {
  public:
    // What «В ведомость…» does with the window.
    using Put = std::function<void(DeviceWindow &device)>;

    // Makes the window model, reporting through the device's message box.
    using MakeWindow =
        std::function<std::unique_ptr<calc::CalculatorWindow>(calc::MessageBox &box)>;

    // The window that make gives, shown over the owner: a new window of the
    // program is activated as it first shows; a row's window, activated
    // before, is not. closed runs once the window has gone; the owner is
    // enabled again by then. The caller keeps the device until then.
    DeviceWindow(HWND owner, const programs::Program &program, const MakeWindow &make,
                 bool activated, Put put, std::function<void()> closed);
    ~DeviceWindow();
    DeviceWindow(const DeviceWindow &) = delete;
    DeviceWindow &operator=(const DeviceWindow &) = delete;

    const programs::Program &program() const { return program_; }
    calc::CalculatorWindow &window() { return *window_; }
    const calc::CalculatorWindow &window() const { return *window_; }
    win::FormWindow &view() { return *view_; }
    // The window while it is up; nullptr once it has gone.
    HWND handle() const { return open_ ? view_->handle() : nullptr; }

    // The calculator's keys, for the program's loop; true when the message
    // was the window's.
    bool dispatch(MSG &message);

    // A box or window of the schedule's over the device (the room's
    // questions): the edit open in a box stays open meanwhile.
    void hold_edits() { view_->own_modal_started(); }
    void release_edits() { view_->own_modal_ended(); }

  private:
    static LRESULT CALLBACK closing_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                         DWORD_PTR device);

    const programs::Program &program_;
    HWND owner_;
    win::WinMessageBox box_;
    std::unique_ptr<calc::CalculatorWindow> window_;
    std::unique_ptr<win::FormWindow> view_;
    Put put_;
    std::function<void()> closed_;
    bool open_ = false;
};

} // namespace win_schedule
