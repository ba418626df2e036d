// The window of the room schedule: the object's name and the design inlet
// and outlet, the table of the rooms, the totals and the list of devices
// under it, and the menus that add, open again, duplicate, move and remove
// rooms, undo the last change, show the six regimes, open and save the
// project, import and export CSV, copy and print. The schedule itself, its
// rows, lines, totals, files and undo are the library's; the window draws
// them and hands them what the person does. Lines are computed a slice at
// a time from the event loop, and a project is opened beside it, so that
// the window always answers.
#pragma once

#include "program.h"
#include "project_file.h"
#include "row_commands.h"
#include "schedule.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QAction;
class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;
class QTableView;

namespace schedule_gui {

class RowsModel;
class SlicedWork;

// The window's commands, for its menus and for the tests.
struct ScheduleActions {
    QAction *new_schedule;
    QAction *open;
    QAction *save;
    QAction *save_as;
    QAction *import_csv;
    QAction *export_csv;
    QAction *print;
    QAction *quit;
    QAction *undo;
    QAction *add_room;
    QAction *open_row;
    QAction *duplicate;
    QAction *move_up;
    QAction *move_down;
    QAction *remove;
    QAction *copy;
    QAction *regimes;
    QAction *about;
};

class ScheduleWindow : public QMainWindow {
  public:
    // separator: the system's decimal sign, the schedule's and its
    // windows'.
    explicit ScheduleWindow(char separator, QWidget *parent = nullptr);
    ~ScheduleWindow() override;

    const schedule::Schedule &schedule() const { return schedule_; }
    const ScheduleActions &actions() const { return actions_; }
    QTableView *table() const { return table_; }
    QLineEdit *object_box() const { return object_; }
    QLineEdit *inlet_box() const { return inlet_; }
    QLineEdit *outlet_box() const { return outlet_; }
    // The totals and the list of devices.
    QLabel *totals_label() const { return totals_; }
    // The project file the schedule was opened from or saved to; empty for
    // a new one.
    const QString &file() const { return file_; }
    bool modified() const { return schedule_.revision() != saved_revision_; }
    // Whether a project is being opened or lines computed.
    bool busy() const;

    // Opens the project file, beside the event loop; a file that cannot be
    // opened is told in a box and the schedule stays as it is. Asks
    // nothing about unsaved changes.
    void open_file(const QString &path);
    // Opens what the last session had open, if it is still there.
    void open_last_file();
    bool save_to(const QString &path);
    // The rooms of a CSV file, each with the device the person then
    // describes in the window of a program chosen for them.
    void import_file(const QString &path);
    bool export_to(const QString &path);

    // The printer the print dialog sets up and prints on.
    QPrinter &printer();
    // The schedule on the printer's pages, as «Печать…» prints it.
    void print_on(QPrinter &printer);

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    // schedule_window.cpp: the widgets, and what they show.
    QWidget *make_head();
    QWidget *make_foot();
    void show_schedule();
    void show_lines();
    void show_totals();
    void show_title();
    void fit_columns(bool exact);
    void enable_actions();
    void select_row(std::size_t row);
    std::optional<std::size_t> current_row() const;
    void when_lines_ready(std::function<void()> then);
    void show_error(const QString &text);

    // schedule_actions.cpp: the menus, the tool bar and their keys.
    void make_actions();

    // row_commands.cpp: what the person does to the rows.
    using MakeWindow =
        std::function<std::unique_ptr<calc::CalculatorWindow>(calc::MessageBox &box)>;
    using TakeDevice = std::function<std::optional<schedule::RowChange>(
        calc::CalculatorWindow &device, QWidget &dialog)>;
    void put_device(const programs::Program &program, const MakeWindow &make, bool activated,
                    const TakeDevice &take);
    MakeWindow new_window(const programs::Program &program) const;
    void add_room();
    void open_current_row();
    void open_row(std::size_t index);
    void duplicate_row();
    void move_row_up();
    void move_row_down();
    void move_row(int by);
    void remove_row();
    void undo();
    void object_name_edited();
    void regime_edited();
    void room_edited(std::size_t row, schedule::Room room);
    void show_change(const schedule::RowChange &change);

    // file_commands.cpp: the project and the CSV files.
    void new_schedule();
    void open_chosen();
    bool save();
    bool save_as();
    void import_chosen();
    void export_chosen();
    bool may_discard_changes();
    void project_opened(const QString &path,
                        std::variant<schedule::OpenedProject, schedule::ProjectError> &opened);
    void take_schedule(schedule::Schedule schedule, const QString &path);

    // output_commands.cpp: the clipboard, the printer and the regimes.
    void copy_schedule();
    void print();
    void show_regimes();
    void show_about();

    char separator_;
    schedule::Schedule schedule_;
    QString file_;
    std::uint64_t saved_revision_ = 0;
    // The revision whose rows the table shows.
    std::uint64_t shown_revision_ = 0;
    // The columns fit their texts anew once the lines of an opened schedule
    // are computed.
    bool fit_exactly_ = true;
    ScheduleActions actions_{};
    QLineEdit *object_ = nullptr;
    QLineEdit *inlet_ = nullptr;
    QLineEdit *outlet_ = nullptr;
    QTableView *table_ = nullptr;
    RowsModel *model_ = nullptr;
    QLabel *totals_ = nullptr;
    QScrollArea *totals_area_ = nullptr;
    QLabel *progress_ = nullptr;
    SlicedWork *lines_work_ = nullptr;
    std::vector<std::function<void()>> after_lines_;
    using Opening = std::variant<schedule::OpenedProject, schedule::ProjectError>;
    QFutureWatcher<std::shared_ptr<Opening>> opening_;
    // The project being opened beside the event loop; empty when none is.
    QString opening_file_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace schedule_gui
