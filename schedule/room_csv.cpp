#include "room_csv.h"

namespace schedule {

std::variant<std::vector<Room>, CsvError> read_room_csv(std::string_view, char) {
    return CsvError{1, "не готово"};
}

std::string schedule_csv(const Schedule &) {
    return {};
}

} // namespace schedule
