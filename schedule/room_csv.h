// Rooms from a CSV file, as spreadsheets save a table of rooms: a room's
// name, its heat loss and its air temperature a line (the temperature may
// be empty for 20); and the schedule written as a CSV file that
// spreadsheets open into columns.
//
// Reading takes ";", "," or a tab as the separator (whichever the file's
// lines split by), fields in double quotes, a decimal comma or point, UTF-8
// with or without its byte-order mark, or Windows-1251 (a file that is not
// valid UTF-8). A first line that names the columns is passed over.
#pragma once

#include "room_row.h"
#include "schedule.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace schedule {

// A larger file is not read.
inline constexpr std::size_t csv_size_limit = 16 * 1024 * 1024;

// A line that cannot be read: its number (from 1, as an editor counts the
// lines of the file) and what is wrong, in the program's words.
struct CsvError {
    int line = 0;
    std::string text;
};

// The rooms of the file, in its order; the numbers written as typed with
// the separator (the system's decimal sign).
std::variant<std::vector<Room>, CsvError> read_room_csv(std::string_view bytes, char separator);

// The rows and the totals: ";" between fields, UTF-8 with its byte-order
// mark, numbers with the schedule's decimal sign, "\r\n" line ends, fields
// quoted where they hold a ";", a quote or a line end.
std::string schedule_csv(const Schedule &schedule);

} // namespace schedule
