#include "scenario.h"

#include "box_watch.h"
#include "control_text.h"
#include "form_window.h"
#include "message_loop.h"
#include "real_input.h"
#include "scenario_lines.h"
#include "schedule_driver.h"
#include "utf16.h"
#include "win_message_box.h"

#include <cstdio>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace win_script {
namespace {

using calc::Control;
using calc::ControlKind;
using scenario_lines::Command;
using scenario_lines::escaped;
using scenario_lines::Failure;

// Milliseconds without a message after which the window is taken to have
// done all that an action set off.
constexpr DWORD quiet_time = 2;

// After the window first shows: the display's own events (mapping, focus)
// come in a little later.
constexpr DWORD quiet_time_at_open = 50;

// The scenario's commands done with the mouse and the keyboard on the real
// window, and what its controls show read back from them.
// A scenario of the room schedule opens its windows from the real schedule
// window (schedule_driver.h); the others open each window on its own, as
// the calculator programs do.
class RealWindowDriver : public scenario_lines::Driver {
  public:
    RealWindowDriver(Output &out, bool with_schedule)
        : out_(out), watch_([this](const SeenBox &box) { print_box(box); }),
          with_schedule_(with_schedule) {}

    ~RealWindowDriver() override {
        message_box_.set_view(nullptr);
        own_view_.reset();
        schedule_.reset();
    }

    Failure open(const programs::Program &program, char separator) override {
        if (with_schedule_)
            return open_from_schedule(program, separator);
        own_window_ = program.make_window(separator, message_box_);
        own_view_ = std::make_unique<win::FormWindow>(*own_window_);
        window_ = own_window_.get();
        view_ = own_view_.get();
        message_box_.set_view(view_);
        view_->show();
        SetForegroundWindow(view_->handle());
        settle(quiet_time_at_open);
        return std::nullopt;
    }

    // The model of the real window: its variables, its sheet and its
    // regimes are no controls of the window.
    const calc::CalculatorWindow *window() const override { return window_; }

    scenario_lines::ScheduleCommands *schedule_commands() override { return schedule_.get(); }

    Failure act(const Command &c, calc::ControlName control_name) override {
        const Control &control = window_->form().at(control_name);
        const std::string name(c.name);
        const HWND hwnd = view_->control(name);
        // A hidden control takes neither typing nor a click.
        if ((c.word == "type" || c.word == "click") && !shown(control, hwnd))
            return name + " is hidden";
        if (c.word == "type")
            return type(name, hwnd, control.kind, c.text);
        if (c.word == "edit")
            return edit(name, hwnd, control.kind, c.text);
        if (c.word == "leave")
            return leave(hwnd);
        if (c.word == "pick")
            return pick(name, hwnd, c.text);
        if (c.word == "click")
            return press_button(name, hwnd);
        if (c.word == "text") {
            print(name + ": " + escaped(win::utf8(win::window_text(hwnd))));
        } else if (c.word == "shown") {
            print(name + ": " + (shown(control, hwnd) ? "shown" : "hidden"));
        } else if (c.word == "list") {
            print_list(name, hwnd);
        } else {
            const bool ticked = SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
            print(name + ": " + (ticked ? "ticked" : "unticked"));
        }
        return std::nullopt;
    }

    void print(const std::string &line) override { out_.line(line); }

    // The program's window, once the scenario has opened it; the schedule's,
    // its calculator window closed, where the scenario has a schedule.
    HWND window_handle() {
        if (schedule_) {
            schedule_->close_device();
            settle();
            return schedule_->view().handle();
        }
        if (!view_)
            return nullptr;
        settle();
        return view_->handle();
    }

  private:
    Failure open_from_schedule(const programs::Program &program, char separator) {
        if (!schedule_)
            schedule_ = std::make_unique<ScheduleOnWindow>(
                separator,
                [this](bool opened) { settle(opened ? quiet_time_at_open : quiet_time); },
                watch_.window());
        window_ = nullptr;
        view_ = nullptr;
        if (Failure failed = schedule_->open_device(program))
            return failed;
        window_ = &schedule_->device()->window();
        view_ = &schedule_->device()->view();
        settle(quiet_time_at_open);
        return std::nullopt;
    }

    // A click where the button can be seen, else Tab to it and Space.
    Failure press_button(const std::string &name, HWND button) {
        if (const auto point = visible_point(button)) {
            win_script::click(button, *point);
        } else {
            if (!reach_by_tab(button))
                return name + " cannot be reached";
            press(VK_SPACE);
        }
        settle();
        return std::nullopt;
    }

    // The new text, and the focus moved on.
    Failure type(const std::string &name, HWND control, ControlKind kind, std::string_view text) {
        if (Failure failed = edit(name, control, kind, text))
            return failed;
        return leave(control);
    }

    // The field gets the focus unless it has it (a click on it, or Tab where
    // other controls cover it: leaving another field ends its edit), its
    // text is selected whole (Home, then Shift+End) and the new text comes
    // in as one edit: pasted with Ctrl+V, or the selection deleted for an
    // empty text.
    Failure edit(const std::string &name, HWND control, ControlKind kind, std::string_view text) {
        const HWND field = kind == ControlKind::ComboBox ? list_field(control) : control;
        if (!has_focus(control)) {
            if (const auto point = visible_point(field)) {
                win_script::click(field, *point);
                settle();
            }
            // A click soon after one at the same place is a double click,
            // which selects a word but does not bring the focus.
            if (!reach_by_tab(control))
                return name + " cannot be reached";
        }
        press(VK_HOME);
        press_with(VK_SHIFT, VK_END);
        settle();
        if (text.empty()) {
            press(VK_DELETE);
        } else {
            if (!copy_to_clipboard(watch_.window(), win::utf16(text)))
                return std::string("the clipboard cannot be had");
            press_with(VK_CONTROL, 'V');
        }
        settle();
        return std::nullopt;
    }

    // The end of the edit: Tab from the field, where the focus is in it.
    Failure leave(HWND control) {
        if (has_focus(control)) {
            press(VK_TAB);
            settle();
        }
        return std::nullopt;
    }

    // The drop-down opens by a click on its arrow (the focus coming to the
    // list ends an edit left open in another field, which may refill the
    // list), and the entry is clicked in it (scrolled into sight first where
    // the list is long).
    Failure pick(const std::string &name, HWND combo, std::string_view text) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(combo, &info);
        const RECT &arrow = info.rcButton;
        const POINT middle{(arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2};
        if (seen_at(combo, middle)) {
            win_script::click(combo, middle);
        } else {
            // Covered: Tab to the list and F4 opens its drop-down.
            if (!reach_by_tab(combo))
                return name + " cannot be reached";
            press(VK_F4);
        }
        settle();
        if (!SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0))
            return name + "'s drop-down does not open";
        const std::vector<std::wstring> entries = win::list_entries(combo);
        const std::wstring wanted = win::utf16(text);
        std::size_t index = 0;
        while (index < entries.size() && entries[index] != wanted)
            ++index;
        if (index == entries.size()) {
            press(VK_ESCAPE);
            settle();
            return name + " has no entry " + std::string(text);
        }
        const auto i = static_cast<WPARAM>(index);
        RECT item{};
        RECT inside{};
        GetClientRect(info.hwndList, &inside);
        SendMessageW(info.hwndList, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item));
        if (item.top < inside.top || item.bottom > inside.bottom) {
            SendMessageW(info.hwndList, LB_SETTOPINDEX, i, 0);
            SendMessageW(info.hwndList, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item));
        }
        win_script::click(info.hwndList,
                          {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        settle();
        return std::nullopt;
    }

    static HWND list_field(HWND combo) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(combo, &info);
        return info.hwndItem;
    }

    // Whether the mouse at the point of the window's client area is over the
    // window (or a part of it), not over another that covers it.
    static bool seen_at(HWND window, POINT point) {
        ClientToScreen(window, &point);
        const HWND under = WindowFromPoint(point);
        return under == window || IsChild(window, under);
    }

    // The middle of the window, or else the first point of a grid over it
    // that can be seen.
    static std::optional<POINT> visible_point(HWND window) {
        RECT client{};
        GetClientRect(window, &client);
        const LONG width = client.right - client.left;
        const LONG height = client.bottom - client.top;
        const POINT middle{client.left + width / 2, client.top + height / 2};
        if (seen_at(window, middle))
            return middle;
        constexpr int steps = 8;
        for (int i = 1; i < steps; ++i)
            for (int j = 1; j < steps; ++j) {
                const POINT point{client.left + width * j / steps, client.top + height * i / steps};
                if (seen_at(window, point))
                    return point;
            }
        return std::nullopt;
    }

    // Whether the focus is in the control (a list's in its text field).
    static bool has_focus(HWND control) {
        const HWND focus = GetFocus();
        return focus && (focus == control || IsChild(control, focus));
    }

    // Tab, as often as it takes for the focus to reach the control.
    bool reach_by_tab(HWND control) {
        const std::size_t most = window_->form().controls().size() + 1;
        for (std::size_t tries = 0; tries < most && !has_focus(control); ++tries) {
            press(VK_TAB);
            settle();
        }
        return has_focus(control);
    }

    bool shown(const Control &control, HWND hwnd) const {
        if (control.kind == ControlKind::Line)
            return control.visible; // drawn by the view, not a window
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
        return (style & WS_VISIBLE) != 0;
    }

    void print_list(const std::string &name, HWND combo) {
        std::vector<std::string> entries;
        for (const std::wstring &entry : win::list_entries(combo))
            entries.push_back(win::utf8(entry));
        print(scenario_lines::list_line(name, SendMessageW(combo, CB_GETCURSEL, 0, 0), entries));
    }

    void print_box(const SeenBox &box) {
        print(scenario_lines::message_line(box.code, win::utf8(box.title), win::utf8(box.text)));
    }

    // Runs the window's messages, as the program's loop does, until the
    // window has been quiet for the given time.
    void settle(DWORD quiet = quiet_time) {
        MSG message;
        for (;;) {
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                dispatch(message);
            if (MsgWaitForMultipleObjectsEx(0, nullptr, quiet, QS_ALLINPUT & ~QS_TIMER,
                                            MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT)
                return;
        }
    }

    void dispatch(MSG &message) {
        if (schedule_) {
            schedule_->view().dispatch(message);
        } else if (view_) {
            win::dispatch_message(*view_, message);
        } else {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    Output &out_;
    BoxWatch watch_;
    bool with_schedule_;
    win::WinMessageBox message_box_;
    // The window open now and its view: the driver's own, or the
    // schedule's calculator window.
    calc::CalculatorWindow *window_ = nullptr;
    win::FormWindow *view_ = nullptr;
    std::unique_ptr<calc::CalculatorWindow> own_window_;
    std::unique_ptr<win::FormWindow> own_view_;
    std::unique_ptr<ScheduleOnWindow> schedule_;
};

} // namespace

int run_scenario(std::istream &in, Output &out, std::ostream &err, const AtEnd &at_end) {
    std::ostringstream text;
    text << in.rdbuf();
    const std::string scenario = text.str();
    RealWindowDriver driver(out, scenario_lines::takes_schedule(scenario));
    std::istringstream lines(scenario);
    const int status = scenario_lines::run_scenario(lines, err, "win_script", driver);
    if (status != 0)
        return status;
    return at_end ? at_end(driver.window_handle()) : 0;
}

void StandardOutput::line(const std::string &text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace win_script
