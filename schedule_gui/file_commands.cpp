// The schedule's files: its project (opened beside the event loop, saved
// by the library into a new file put in the old one's place), the last one
// reopened at the next start, and the CSV files of rooms it imports and of
// the schedule it exports. What the library finds wrong with a file is
// told in its own words, and the schedule stays as it was.
#include "device_dialog.h"
#include "file_dialogs.h"
#include "program_choice.h"
#include "qt_message_box.h"
#include "room_csv.h"
#include "rows_model.h"
#include "schedule_window.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace schedule_gui {
namespace {

// The setting that keeps the project open at the end of a session.
const QString last_file_key = QStringLiteral("last_file");

std::filesystem::path path_of(const QString &name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

void remember(const QString &path) {
    QSettings().setValue(last_file_key, QFileInfo(path).absoluteFilePath());
}

QString file_named(const QString &path) {
    return QStringLiteral("«") + QFileInfo(path).fileName() + QStringLiteral("»");
}

// The bytes of a file, or nothing with what went wrong.
std::optional<std::string> read_bytes(const QString &path, QString &error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Файл ") + file_named(path) +
                QStringLiteral(" не удаётся прочитать: ") + file.errorString();
        return std::nullopt;
    }
    // One byte over the limit is enough for the reader to refuse the file.
    const QByteArray bytes = file.read(static_cast<qint64>(schedule::csv_size_limit) + 1);
    return bytes.toStdString();
}

} // namespace

void ScheduleWindow::new_schedule() {
    if (!may_discard_changes())
        return;
    take_schedule(schedule::Schedule(separator_), QString());
}

void ScheduleWindow::open_chosen() {
    if (!may_discard_changes())
        return;
    const QString path = project_to_open(this, QFileInfo(file_).absolutePath());
    if (!path.isEmpty())
        open_file(path);
}

// The watcher hands the result over in the window's thread (schedule_window.cpp);
// the commands wait meanwhile.
void ScheduleWindow::open_file(const QString &path) {
    if (!opening_file_.isEmpty())
        return;
    opening_file_ = path;
    progress_->setText(QStringLiteral("Открывается ") + file_named(path) + QStringLiteral("…"));
    const std::filesystem::path file = path_of(path);
    const char separator = separator_;
    opening_.setFuture(QtConcurrent::run([file, separator] {
        return std::make_shared<Opening>(schedule::open_project(file, separator));
    }));
    enable_actions();
}

void ScheduleWindow::open_last_file() {
    const QString last = QSettings().value(last_file_key).toString();
    if (!last.isEmpty() && QFileInfo::exists(last))
        open_file(last);
}

void ScheduleWindow::project_opened(const QString &path, Opening &opened) {
    if (const auto *error = std::get_if<schedule::ProjectError>(&opened)) {
        show_error(QStringLiteral("Ведомость ") + file_named(path) +
                   QStringLiteral(" не открыта.\n") + QString::fromStdString(error->text));
        return;
    }
    auto &project = std::get<schedule::OpenedProject>(opened);
    take_schedule(std::move(project.schedule), path);
    remember(path);
    if (!project.refused.empty()) {
        QStringList refused;
        for (const std::string &text : project.refused)
            refused << QString::fromStdString(text);
        show_error(QStringLiteral("Не все помещения ведомости открыты:\n") +
                   refused.join(QLatin1Char('\n')));
    }
}

void ScheduleWindow::take_schedule(schedule::Schedule schedule, const QString &path) {
    schedule_ = std::move(schedule);
    file_ = path;
    saved_revision_ = schedule_.revision();
    fit_exactly_ = true;
    model_->reset();
    shown_revision_ = schedule_.revision();
    show_schedule();
    if (!schedule_.empty())
        select_row(0);
}

bool ScheduleWindow::save() {
    return file_.isEmpty() ? save_as() : save_to(file_);
}

bool ScheduleWindow::save_as() {
    QString suggested = file_;
    if (suggested.isEmpty())
        suggested =
            (schedule_.object_name().empty() ? QStringLiteral("Ведомость")
                                             : QString::fromStdString(schedule_.object_name())) +
            project_ending;
    const QString path = project_to_save(this, suggested);
    return !path.isEmpty() && save_to(path);
}

bool ScheduleWindow::save_to(const QString &path) {
    // A name typed in a box that still has the focus is the schedule's too.
    object_name_edited();
    regime_edited();
    if (const std::optional<schedule::ProjectError> error =
            schedule::save_project(schedule_, path_of(path))) {
        show_error(QStringLiteral("Ведомость не сохранена в ") + file_named(path) +
                   QStringLiteral(".\n") + QString::fromStdString(error->text));
        return false;
    }
    file_ = path;
    saved_revision_ = schedule_.revision();
    remember(path);
    show_title();
    return true;
}

// The question before unsaved changes are lost; true when they may go.
bool ScheduleWindow::may_discard_changes() {
    object_name_edited();
    regime_edited();
    if (!modified())
        return true;
    const QString name = file_.isEmpty() ? QStringLiteral("«Без имени»") : file_named(file_);
    QMessageBox box(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")),
                    QStringLiteral("Ведомость ") + name +
                        QStringLiteral(" изменена. Сохранить изменения?"),
                    QMessageBox::NoButton, this);
    QPushButton *keep = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton *drop = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.exec();
    if (box.clickedButton() == keep)
        return save();
    return box.clickedButton() == drop;
}

void ScheduleWindow::import_chosen() {
    const QString path = table_to_import(this, QFileInfo(file_).absolutePath());
    if (!path.isEmpty())
        import_file(path);
}

// The rooms are read first: a file with a line that cannot be read adds
// nothing. Then the person chooses the program and describes the device
// every room of the file takes.
void ScheduleWindow::import_file(const QString &path) {
    QString failure;
    const std::optional<std::string> bytes = read_bytes(path, failure);
    if (!bytes) {
        show_error(failure);
        return;
    }
    auto read = schedule::read_room_csv(*bytes, separator_);
    if (const auto *error = std::get_if<schedule::CsvError>(&read)) {
        show_error(QStringLiteral("Помещения из ") + file_named(path) +
                   QStringLiteral(" не загружены.\nСтрока %1: ").arg(error->line) +
                   QString::fromStdString(error->text));
        return;
    }
    const std::vector<schedule::Room> rooms = std::get<std::vector<schedule::Room>>(read);
    const programs::Program *program = choose_program(
        QString::fromStdString(std::string(schedule::program_question.import_title)) +
            file_named(path),
        this);
    if (!program)
        return;
    put_device(*program, new_window(*program), false,
               [this, &rooms, program](calc::CalculatorWindow &device, QWidget &) {
                   return std::optional(schedule::add_rooms(schedule_, rooms, *program, device));
               });
}

void ScheduleWindow::export_chosen() {
    QString suggested = QFileInfo(file_).completeBaseName();
    if (suggested.isEmpty())
        suggested = QStringLiteral("Ведомость");
    const QString path = table_to_export(this, suggested + QStringLiteral(".csv"));
    if (!path.isEmpty())
        when_lines_ready([this, path] { export_to(path); });
}

bool ScheduleWindow::export_to(const QString &path) {
    QSaveFile file(path);
    const std::string text = schedule::schedule_csv(schedule_);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !file.commit()) {
        show_error(QStringLiteral("Ведомость не выгружена в ") + file_named(path) +
                   QStringLiteral(": ") + file.errorString());
        return false;
    }
    return true;
}

} // namespace schedule_gui
