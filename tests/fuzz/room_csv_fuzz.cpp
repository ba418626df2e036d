// The CSV reader on arbitrary bytes: a file from a colleague is untrusted.
// Nothing may crash, hang or trip a sanitizer, and on both separators:
// - an error names a line of the file;
// - every room has a name without blanks at its ends, valid UTF-8, a loss
//   of digits with at most one decimal sign (the system's), an air
//   temperature likewise with an optional minus;
// - the same bytes give the same rooms on both systems but for the sign.
#include "room_csv.h"
#include "utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

void expect(bool ok, const char *property) {
    if (ok)
        return;
    std::fprintf(stderr, "room_csv_fuzz: %s\n", property);
    std::abort();
}

bool typed_number(std::string_view text, bool minus, char separator) {
    if (minus && text.starts_with('-'))
        text.remove_prefix(1);
    const auto signs = std::count(text.begin(), text.end(), separator);
    const bool digits = std::all_of(
        text.begin(), text.end(), [&](char c) { return (c >= '0' && c <= '9') || c == separator; });
    return digits && signs <= 1 && static_cast<std::size_t>(signs) < text.size();
}

std::string with_point(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

int lines_of(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                            std::count(text.begin(), text.end(), '\r')) +
           1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto comma = schedule::read_room_csv(bytes, ',');
    const auto point = schedule::read_room_csv(bytes, '.');
    expect(comma.index() == point.index(), "both systems read the file alike");
    if (const auto *error = std::get_if<schedule::CsvError>(&comma)) {
        expect(error->line >= 1 && error->line <= lines_of(bytes), "the error names a line");
        expect(schedule::is_valid_utf8(error->text), "the error is valid UTF-8");
        return 0;
    }
    const auto &rooms = std::get<std::vector<schedule::Room>>(comma);
    const auto &rooms_point = std::get<std::vector<schedule::Room>>(point);
    expect(rooms.size() == rooms_point.size(), "both systems read the same rooms");
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const schedule::Room &room = rooms[i];
        expect(!room.name.empty() && room.name.front() != ' ' && room.name.back() != ' ',
               "a room has a name without blanks at its ends");
        expect(schedule::is_valid_utf8(room.name), "the name is valid UTF-8");
        expect(typed_number(room.loss, false, ','), "the loss is a number");
        expect(typed_number(room.air, true, ','), "the air is a number");
        expect(with_point(room.loss) == rooms_point[i].loss &&
                   with_point(room.air) == rooms_point[i].air && room.name == rooms_point[i].name,
               "the other system differs only in the sign");
    }
    return 0;
}
