#include "project_file.h"

namespace schedule {

std::string project_text(const Schedule &) {
    return {};
}

std::variant<OpenedProject, ProjectError> read_project(std::string_view, char) {
    return ProjectError{"не готово"};
}

std::optional<ProjectError> save_project(const Schedule &, const std::filesystem::path &) {
    return ProjectError{"не готово"};
}

std::variant<OpenedProject, ProjectError> open_project(const std::filesystem::path &, char) {
    return ProjectError{"не готово"};
}

} // namespace schedule
