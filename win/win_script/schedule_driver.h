// The room schedule of a scenario on the real schedule window of
// room_schedule.exe: each calculator window the scenario opens is opened
// from the schedule as a person adds a room (Insert, the program chosen in
// the list, Enter) and each add is the person's «В ведомость…» on it, the
// room typed into the question's boxes; the other commands are the
// window's own handlers for the file and the regime it was given, and
// rows, matrix and totals read its schedule.
#pragma once

#include "scenario_lines.h"
#include "schedule_view.h"

#include "windows_api.h"

#include <functional>
#include <memory>

namespace win_script {

class ScheduleOnWindow : public scenario_lines::ScheduleCommands {
  public:
    // settle runs the window's messages until it is quiet (for longer after
    // a window has opened, whose display's events come in later); the
    // clipboard's owner is the window the typed texts are pasted from.
    using Settle = std::function<void(bool opened)>;
    ScheduleOnWindow(char separator, Settle settle, HWND clipboard_owner);
    ~ScheduleOnWindow() override;

    win_schedule::ScheduleView &view() { return *view_; }

    // A new window of the program over the schedule, as «Добавить
    // помещение…» opens it; the window open before is closed first.
    scenario_lines::Failure open_device(const programs::Program &program);
    // Closes the calculator window by its «Закрыть», where one is open.
    void close_device();
    win_schedule::DeviceWindow *device() const { return view_->device(); }

    const schedule::Schedule &schedule() const override { return view_->schedule(); }
    scenario_lines::Failure add(const schedule::Room &room, const programs::Program &program,
                                const calc::CalculatorWindow &window) override;
    scenario_lines::Failure set_regime(const schedule::Regime &regime) override;
    Outcome save(const std::string &file) override;
    Outcome load(const std::string &file) override;
    Outcome import(const std::string &file, const programs::Program &program,
                   const calc::CalculatorWindow &window) override;
    Outcome export_csv(const std::string &file) override;

  private:
    void click_menu_item(HWND window, int position);
    scenario_lines::Failure fill(HWND box, const std::wstring &text);

    std::unique_ptr<win_schedule::ScheduleView> view_;
    Settle settle_;
    HWND clipboard_owner_;
    // The last click on a menu bar's item: where on the screen, and when.
    POINT last_click_{-1, -1};
    DWORD last_click_time_ = 0;
};

} // namespace win_script
