// The window of the room schedule in the Win32 view: the object's name and
// the design inlet and outlet, the table of the rooms (a list view), the
// totals and the list of devices under it, and the menus that add, open
// again, duplicate, move and remove rooms, undo the last change, show the
// six regimes, open and save the project, import and export CSV, copy and
// print. The schedule itself, its rows, lines, totals, files and undo are
// the library's; the window draws them and hands them what the person does.
// Lines are computed a slice at a time between the window's messages. The
// calculator windows it opens, and its questions, are modal over it
// without loops of their own: dispatch hands each message to whichever is
// up.
#pragma once

#include "device_window.h"
#include "dialog_window.h"
#include "gdi_fonts.h"
#include "project_file.h"
#include "room_csv.h"
#include "row_commands.h"
#include "schedule.h"

#include "windows_api.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace win_schedule {

// The class of the window, for those that look for it.
inline constexpr wchar_t schedule_window_class[] = L"HeatingRoomSchedule";

// The dialog item numbers of its controls.
enum ControlId : int {
    object_id = 100,
    inlet_id,
    outlet_id,
    rooms_id,
    totals_id,
    status_id,
};

// The window's commands: its menu's item numbers.
enum Command : int {
    new_command = 1000,
    open_command,
    save_command,
    save_as_command,
    import_command,
    export_command,
    print_command,
    quit_command,
    undo_command,
    copy_command,
    add_command,
    open_row_command,
    edit_room_command,
    duplicate_command,
    move_up_command,
    move_down_command,
    remove_command,
    regimes_command,
    about_command,
};

// Why the rooms of a CSV file were not read: the file could not be read
// (line 0), or one of its lines.
struct ImportError {
    int line = 0;
    std::string text;
};

class ScheduleView {
  public:
    // separator: the system's decimal sign, the schedule's and its
    // windows'.
    explicit ScheduleView(char separator);
    ~ScheduleView();
    ScheduleView(const ScheduleView &) = delete;
    ScheduleView &operator=(const ScheduleView &) = delete;

    HWND handle() const { return hwnd_; }
    HWND control(ControlId id) const { return GetDlgItem(hwnd_, id); }
    const schedule::Schedule &schedule() const { return schedule_; }
    // The project file the schedule was opened from or saved to; empty for
    // a new one.
    const std::filesystem::path &file() const { return file_; }
    bool modified() const { return schedule_.revision() != saved_revision_; }

    // The calculator window open over the schedule, and the question open
    // over it or over the schedule; nullptr where none is.
    DeviceWindow *device() const { return device_.get(); }
    DialogWindow *dialog() const { return dialog_.get(); }

    void show(int show_command = SW_SHOWNORMAL);

    // One message of the thread, for the program's loop: the keys of the
    // question or calculator window that is up, else the schedule's own,
    // then the message to its window.
    void dispatch(MSG &message);

    // Runs once the window has been destroyed (closed by the person).
    void on_destroyed(std::function<void()> handler) { on_destroyed_ = std::move(handler); }

    // The person's commands, as the menu does them.
    void run(Command command);

    // What the commands on files do once the file is chosen; each tells
    // what went wrong in the library's words, and the menu's commands put
    // it in a box. A project opened takes the place of the schedule, its
    // refused rows told; a failure leaves the schedule as it was.
    std::variant<std::vector<std::string>, schedule::ProjectError>
    open_file(const std::filesystem::path &path);
    std::optional<schedule::ProjectError> save_to(const std::filesystem::path &path);
    std::optional<std::string> export_to(const std::filesystem::path &path);
    std::variant<std::vector<schedule::Room>, ImportError>
    read_rooms(const std::filesystem::path &path) const;
    // The rooms, each with a copy of the window as its device, as one change.
    void add_rooms(const std::vector<schedule::Room> &rooms, const programs::Program &program,
                   const calc::CalculatorWindow &window);

    // The inlet and the outlet as typed in their boxes and left.
    void set_regime(const schedule::Regime &regime);

  private:
    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM w, LPARAM l);
    LRESULT window_message(UINT message, WPARAM w, LPARAM l);

    // schedule_view.cpp: the controls, their places and what they show.
    void make_controls();
    void lay_out();
    void change_dpi(unsigned dpi, const RECT &suggested);
    void show_schedule();
    void show_title();
    void show_totals();
    void show_progress();
    void compute_slice();
    LRESULT notified(NMHDR &header);
    std::optional<std::size_t> current_row() const;
    void select_row(std::size_t row);
    void later(std::function<void()> then);
    void tell(const std::string &text) const;

    // schedule_keys.cpp: the menu bar, the table's own menu and the keys.
    HMENU make_menu() const;
    void enable_commands();
    void enable_commands(HMENU menu) const;
    bool schedule_key(const MSG &message);
    void show_rows_menu(LPARAM at);

    // schedule_rows.cpp: what the person does to the rows and boxes.
    void add_room();
    void open_device(const programs::Program &program, const DeviceWindow::MakeWindow &make,
                     bool activated, DeviceWindow::Put put);
    void put_room(DeviceWindow &device, const std::optional<std::size_t> &row);
    void ask_room(const schedule::Room &room, HWND over,
                  std::function<void(std::optional<schedule::Room> room)> done);
    void choose_program(const std::wstring &title,
                        std::function<void(const programs::Program &program)> chosen);
    void open_row(std::size_t index);
    void edit_room();
    void duplicate_row();
    void move_row(int by);
    void remove_row();
    void undo();
    void object_name_edited();
    void regime_edited();
    bool device_can_be_kept(DeviceWindow &device);
    void show_change(const schedule::RowChange &change);

    // schedule_files.cpp: the project and the CSV files.
    void new_schedule();
    void open_chosen();
    bool save();
    bool save_as();
    void import_chosen();
    void export_chosen();
    bool may_discard_changes();
    void take_schedule(schedule::Schedule schedule, const std::filesystem::path &path);

    // schedule_output.cpp: the clipboard, the printer, the regimes and the
    // «О программе» box.
    void copy_schedule();
    void print();
    void show_regimes();
    void show_about();

    char separator_;
    schedule::Schedule schedule_;
    std::filesystem::path file_;
    std::uint64_t saved_revision_ = 0;
    HWND hwnd_ = nullptr;
    HWND rooms_ = nullptr;
    std::unique_ptr<win::FontSet> fonts_;
    // Whether the totals under the table show the lines as they are now.
    bool totals_shown_ = false;
    bool computing_ = false;
    HWND focus_before_deactivation_ = nullptr;
    std::unique_ptr<DeviceWindow> device_;
    std::unique_ptr<DialogWindow> dialog_;
    std::vector<std::function<void()>> waiting_;
    std::function<void()> on_destroyed_;
};

} // namespace win_schedule
