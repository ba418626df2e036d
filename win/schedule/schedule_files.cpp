// The schedule's files: its project (saved by the library into a new file
// put in the old one's place), and the CSV files of rooms it imports and of
// the schedule it exports. What the library finds wrong with a file is told
// in a box in its own words, and the schedule stays as it was.
#include "file_dialogs.h"
#include "program_texts.h"
#include "schedule_view.h"
#include "utf16.h"

#include <commctrl.h>

#include <fstream>
#include <iterator>
#include <utility>

namespace win_schedule {
namespace {

std::string file_named(const std::filesystem::path &path) {
    return "«" + win::utf8(path.filename().wstring()) + "»";
}

std::string box_text(HWND box) {
    const int length = GetWindowTextLengthW(box);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(box, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return win::utf8(text);
}

// The bytes of a file, at most one over the limit (enough for the reader to
// refuse it); nothing when it cannot be read.
std::optional<std::string> read_bytes(const std::filesystem::path &path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes(limit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Asks whether a changed schedule is saved: IDYES, IDNO or IDCANCEL.
int ask_to_save(HWND owner, const std::wstring &title, const std::wstring &text) {
    const TASKDIALOG_BUTTON buttons[] = {
        {IDYES, L"Сохранить"}, {IDNO, L"Не сохранять"}, {IDCANCEL, L"Отмена"}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = text.c_str();
    config.cButtons = 3;
    config.pButtons = buttons;
    config.nDefaultButton = IDYES;
    int chosen = IDCANCEL;
    if (FAILED(TaskDialogIndirect(&config, &chosen, nullptr, nullptr)))
        chosen = MessageBoxW(owner, text.c_str(), title.c_str(), MB_YESNOCANCEL | MB_ICONWARNING);
    return chosen;
}

} // namespace

void ScheduleView::new_schedule() {
    if (may_discard_changes())
        take_schedule(schedule::Schedule(separator_), {});
}

void ScheduleView::open_chosen() {
    if (!may_discard_changes())
        return;
    const std::optional<std::filesystem::path> path = project_to_open(hwnd_, file_.parent_path());
    if (!path)
        return;
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    auto opened = open_file(*path);
    if (const auto *error = std::get_if<schedule::ProjectError>(&opened)) {
        tell("Ведомость " + file_named(*path) + " не открыта.\n" + error->text);
        return;
    }
    const auto &refused = std::get<std::vector<std::string>>(opened);
    if (!refused.empty()) {
        std::string text = "Не все помещения ведомости открыты:";
        for (const std::string &row : refused)
            text += "\n" + row;
        tell(text);
    }
}

std::variant<std::vector<std::string>, schedule::ProjectError>
ScheduleView::open_file(const std::filesystem::path &path) {
    auto opened = schedule::open_project(path, separator_);
    if (auto *error = std::get_if<schedule::ProjectError>(&opened))
        return std::move(*error);
    auto &project = std::get<schedule::OpenedProject>(opened);
    take_schedule(std::move(project.schedule), path);
    return std::move(project.refused);
}

void ScheduleView::take_schedule(schedule::Schedule schedule, const std::filesystem::path &path) {
    schedule_ = std::move(schedule);
    file_ = path;
    saved_revision_ = schedule_.revision();
    ListView_SetItemCountEx(rooms_, 0, 0);
    show_schedule();
    if (!schedule_.empty())
        select_row(0);
}

bool ScheduleView::save() {
    if (file_.empty())
        return save_as();
    if (const auto error = save_to(file_)) {
        tell("Ведомость не сохранена в " + file_named(file_) + ".\n" + error->text);
        return false;
    }
    return true;
}

bool ScheduleView::save_as() {
    std::filesystem::path suggested = file_;
    if (suggested.empty()) {
        const std::string name = box_text(control(object_id));
        suggested = win::utf16(name.empty() ? "Ведомость" : name) + project_ending;
    }
    const std::optional<std::filesystem::path> path = project_to_save(hwnd_, suggested);
    if (!path)
        return false;
    if (const auto error = save_to(*path)) {
        tell("Ведомость не сохранена в " + file_named(*path) + ".\n" + error->text);
        return false;
    }
    return true;
}

std::optional<schedule::ProjectError> ScheduleView::save_to(const std::filesystem::path &path) {
    // A name typed in a box that still has the focus is the schedule's too.
    object_name_edited();
    regime_edited();
    if (auto error = schedule::save_project(schedule_, path))
        return error;
    file_ = path;
    saved_revision_ = schedule_.revision();
    show_title();
    return std::nullopt;
}

// The question before unsaved changes are lost; true when they may go.
bool ScheduleView::may_discard_changes() {
    object_name_edited();
    regime_edited();
    if (!modified())
        return true;
    const std::string name = file_.empty() ? "«Без имени»" : file_named(file_);
    const int chosen =
        ask_to_save(hwnd_, win::utf16(schedule_gui::program_title),
                    win::utf16("Ведомость " + name + " изменена. Сохранить изменения?"));
    if (chosen == IDYES)
        return save();
    return chosen == IDNO;
}

std::variant<std::vector<schedule::Room>, ImportError>
ScheduleView::read_rooms(const std::filesystem::path &path) const {
    const std::optional<std::string> bytes = read_bytes(path, schedule::csv_size_limit);
    if (!bytes)
        return ImportError{};
    auto read = schedule::read_room_csv(*bytes, separator_);
    if (auto *error = std::get_if<schedule::CsvError>(&read))
        return ImportError{error->line, std::move(error->text)};
    return std::move(std::get<std::vector<schedule::Room>>(read));
}

// The rooms are read first: a file with a line that cannot be read adds
// nothing. Then the person chooses the program and describes the device
// every room of the file takes; its «В ведомость…» takes them all and
// closes the window.
void ScheduleView::import_chosen() {
    const std::optional<std::filesystem::path> path = table_to_import(hwnd_, file_.parent_path());
    if (!path)
        return;
    auto read = read_rooms(*path);
    if (const auto *error = std::get_if<ImportError>(&read)) {
        tell(error->line == 0 ? "Файл " + file_named(*path) + " не удаётся прочитать."
                              : "Помещения из " + file_named(*path) + " не загружены.\nСтрока " +
                                    std::to_string(error->line) + ": " + error->text);
        return;
    }
    auto rooms = std::make_shared<std::vector<schedule::Room>>(
        std::move(std::get<std::vector<schedule::Room>>(read)));
    choose_program(
        win::utf16(std::string(schedule::program_question.import_title) + file_named(*path)),
        [this, rooms](const programs::Program &program) {
            const char separator = separator_;
            open_device(
                program,
                [&program, separator](calc::MessageBox &box) {
                    return program.make_window(separator, box);
                },
                false,
                [this, rooms](DeviceWindow &device) {
                    if (!device_can_be_kept(device))
                        return;
                    add_rooms(*rooms, device.program(), device.window());
                    PostMessageW(device.handle(), WM_CLOSE, 0, 0);
                });
        });
}

void ScheduleView::export_chosen() {
    std::wstring suggested = file_.stem().wstring();
    if (suggested.empty())
        suggested = L"Ведомость";
    std::filesystem::path folder = file_.parent_path() / (suggested + L".csv");
    const std::optional<std::filesystem::path> path = table_to_export(hwnd_, folder);
    if (!path)
        return;
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    if (const auto error = export_to(*path))
        tell("Ведомость не выгружена в " + file_named(*path) + ": " + *error);
}

// Written beside the file, then put in its place: a failure leaves what was
// there as it was.
std::optional<std::string> ScheduleView::export_to(const std::filesystem::path &path) {
    const std::string text = schedule::schedule_csv(schedule_);
    std::filesystem::path written = path;
    written += L".tmp";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(written, ignored);
            return "файл не удаётся записать.";
        }
    }
    if (!MoveFileExW(written.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        std::error_code ignored;
        std::filesystem::remove(written, ignored);
        return "файл не удаётся заменить.";
    }
    return std::nullopt;
}

} // namespace win_schedule
