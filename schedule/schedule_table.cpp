#include "schedule_table.h"

namespace schedule {

std::array<std::string, column_titles.size()> row_cells(const Schedule &, std::size_t) {
    return {};
}

std::vector<std::string> totals_lines(const Schedule &) {
    return {};
}

std::string schedule_html(const Schedule &) {
    return {};
}

std::vector<std::string> schedule_text_lines(const Schedule &) {
    return {};
}

} // namespace schedule
