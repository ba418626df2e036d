// The project file of a room schedule: a JSON text with its format name and
// version, the object's name, the regime and each row with its room, its
// program and how to rebuild its window (the program's decimal separator,
// what the person did in the window, and what each control showed). Its
// format is docs/project-file.md.
//
// Reading is strict and bounded: a text that is not such a file, or of a
// newer version, gives a Russian message and no schedule. A row whose window
// does not come back exactly as it was saved is refused, with a message
// naming its room; the other rows are read.
#pragma once

#include "schedule.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace schedule {

inline constexpr std::string_view project_format = "heating-room-schedule";
inline constexpr int project_version = 1;
// A larger file is not read.
inline constexpr std::size_t project_size_limit = 64 * 1024 * 1024;

std::string project_text(const Schedule &schedule);

struct OpenedProject {
    Schedule schedule;
    // One message a refused row, in the file's order.
    std::vector<std::string> refused;
};

// Why a text is not a project this version can read, in the program's
// words.
struct ProjectError {
    std::string text;
};

// separator: the system's decimal sign, the opened schedule's.
std::variant<OpenedProject, ProjectError> read_project(std::string_view text, char separator);

// Writes the project to a new file beside path, then puts it in path's
// place: a failure leaves what was at path as it was. Nothing on success,
// else what went wrong.
std::optional<ProjectError> save_project(const Schedule &schedule,
                                         const std::filesystem::path &path);

std::variant<OpenedProject, ProjectError> open_project(const std::filesystem::path &path,
                                                       char separator);

} // namespace schedule
