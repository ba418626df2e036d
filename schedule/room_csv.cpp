/*
 * Reads a table of rooms from CSV bytes and writes a finished schedule as CSV. For reading, the
 * bytes become UTF-8 text, the field separator is chosen from the whole text, split_records cuts
 * it into records that remember their starting line, and room_of turns each record into a Room.
 * The first bad record ends the reading with its line number, and no rooms are returned. Numbers
 * read stay text, with blanks removed and the decimal sign replaced. Writing is independent of
 * these stages and puts ";" between fields whatever the input used.
 */
#include "room_csv.h"

#include "cp1251.h"
#include "number_text.h"
#include "schedule_table.h"
#include "utf8.h"

#include <array>
#include <optional>

namespace schedule {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// One record of the file and the line it starts on.
struct Record {
    int line = 0;
    // split_records puts at least one field in each record, an empty one for an empty line, so
    // front, back and f[0] need no test.
    std::vector<std::string> fields;
};

// The separator of the file: ";" where any line has one outside quotes,
// else a tab where any has one, else ",".
char separator_of(std::string_view text) {
    bool quoted = false;
    // A tab is just noted, because a ";" further on still outranks it. The comma comes last, as it
    // can also be a decimal sign.
    bool tab = false;
    for (const char c : text) {
        // A doubled quote flips the flag twice and so changes nothing. In "a;b",5 the ";" is
        // inside quotes, and the answer is ",".
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ';')
            return ';';
        else if (!quoted && c == '\t')
            tab = true;
    }
    return tab ? '\t' : ',';
}

// The records, with quoted fields ("" inside for a quote; a quoted field
// may hold separators and line ends). A line end is "\n", "\r\n" or "\r".
std::variant<std::vector<Record>, CsvError> split_records(std::string_view text, char separator) {
    // Works on bytes: no byte of a multi-byte UTF-8 character equals a quote, a separator or a
    // line end.
    std::vector<Record> records;
    Record record{1, {std::string()}};
    int line = 1;
    bool quoted = false;
    bool was_quoted = false; // the field had quotes: only blanks may follow them
    std::size_t i = 0;
    // The line count is raised before this is called, so the record begun here gets the number of
    // its own first line.
    const auto end_record = [&] {
        records.push_back(std::move(record));
        record = Record{line, {std::string()}};
        was_quoted = false;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (quoted) {
            // The pair has to be tested before the single quote, or its first half would close the
            // field: "a ""b""" gives a "b".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                record.fields.back() += '"';
                i += 2;
                continue;
            }
            if (c == '"')
                quoted = false;
            else
                record.fields.back() += c;
            // Line ends inside quotes stay in the field but still count, so later errors name the
            // right line; "\r\n" counts once, at its "\n".
            if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                ++line;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            i += c == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2u : 1u;
            ++line;
            end_record();
            continue;
        }
        if (c == separator) {
            record.fields.emplace_back();
            was_quoted = false;
        } else if (c == '"') {
            // Spaces before an opening quote are dropped. A quote after other text, as in 12", or
            // a second quoted part in one field is an error.
            const std::string &field = record.fields.back();
            if (was_quoted || field.find_first_not_of(" ") != std::string::npos)
                return CsvError{line, "кавычка внутри поля"};
            record.fields.back().clear();
            quoted = true;
            was_quoted = true;
        } else if (was_quoted && c != ' ') {
            return CsvError{line, "текст после закрывающей кавычки"};
        } else if (!was_quoted) {
            // A space after a closing quote reaches neither this branch nor the one above and is
            // dropped.
            record.fields.back() += c;
        }
        ++i;
    }
    // Names the line where the record starts, since the open quote has taken in everything up to
    // the end of the file.
    if (quoted)
        return CsvError{record.line, "кавычка не закрыта"};
    // A text that closes with a line end leaves one empty field here, which is no record; a last
    // line without a line end is still taken.
    if (record.fields.size() > 1 || !record.fields.front().empty())
        records.push_back(std::move(record));
    return records;
}

bool is_blank_byte(char c) {
    return c == ' ' || c == '\t';
}

// Blanks, no-break spaces and narrow no-break spaces (thousands groups)
// go; the rest stays.
std::string without_blanks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_blank_byte(text[i]))
            continue;
        // substr stops at the end of the text, so a cut-off character is compared without reading
        // past it. The loop's own step passes the last byte of a match.
        if (text.substr(i, 2) == "\xC2\xA0") {
            ++i;
            continue;
        }
        if (text.substr(i, 3) == "\xE2\x80\xAF") {
            i += 2;
            continue;
        }
        out += text[i];
    }
    return out;
}

// Keeps the blanks inside the text, as a room's name needs them.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Digits with one decimal comma or point, a sign where allowed: the
// number written with the separator, or nothing.
std::optional<std::string> typed_number(std::string_view field, bool signed_number,
                                        char separator) {
    // Blanks go first, so 1 250,5 becomes 1250.5 when the separator is a point. A second comma or
    // point gives nothing, as in 1.250,5, and so does a plus sign.
    const std::string text = without_blanks(field);
    std::string out;
    bool digit = false;
    bool decimal = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            out += c;
            digit = true;
        } else if ((c == ',' || c == '.') && !decimal) {
            out += separator;
            decimal = true;
        } else if (c == '-' && signed_number && i == 0) {
            out += c;
        } else {
            return std::nullopt;
        }
    }
    // Turns away an empty field, a lone minus and a lone comma, while "5," and ",5" pass.
    if (!digit)
        return std::nullopt;
    return out;
}

// A line of bare separators, such as ;; counts as blank too.
bool blank_record(const Record &record) {
    for (const std::string &field : record.fields)
        if (without_blanks(field).size() > 0)
            return false;
    return true;
}

// Lower-case ASCII and Cyrillic letters, for the words of a header.
std::string lower(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 'A' && b <= 'Z') {
            out += static_cast<char>(b + 32);
        } else if (b == 0xD0 && i + 1 < text.size()) {
            // The small letters from р on have the lead byte D1, so the two ranges differ: П (D0
            // 9F) becomes D0 BF, but Р (D0 A0) becomes D1 80.
            const auto n = static_cast<unsigned char>(text[i + 1]);
            if (n >= 0x90 && n <= 0x9F) // А..П
                out += "\xD0", out += static_cast<char>(n + 0x20);
            else if (n >= 0xA0 && n <= 0xAF) // Р..Я
                out += "\xD1", out += static_cast<char>(n - 0x20);
            else if (n == 0x81) // Ё
                out += "\xD1\x91";
            else
                out += text.substr(i, 2);
            ++i;
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

// Stems in lower case, because they are sought in lowered text; "помещ" finds both Помещение and
// ПОМЕЩЕНИЯ.
constexpr std::array<std::string_view, 10> header_words{
    "помещ", "комнат", "наименов", "теплопот", "потер", "нагруз", "мощн", "room", "loss", "name"};

// A line that names the columns: its loss is no number, and it has a word
// of a header.
bool is_header(const Record &record) {
    // A number in the second field settles it: Комната отдыха;1200 is a room although it holds a
    // header word. The separator passed has no effect, as the result is just tested for presence.
    if (record.fields.size() >= 2 && typed_number(record.fields[1], false, '.'))
        return false;
    std::string all;
    for (const std::string &field : record.fields)
        all += lower(field) + ' ';
    for (std::string_view word : header_words)
        if (all.find(word) != std::string::npos)
            return true;
    return false;
}

std::variant<Room, CsvError> room_of(const Record &record, char separator) {
    const auto &f = record.fields;
    // Empty fields past the third are let through, so Кухня;1200;20;; is read.
    for (std::size_t i = 3; i < f.size(); ++i)
        if (!without_blanks(f[i]).empty())
            return CsvError{record.line, "лишнее поле «" + trimmed(f[i]) + "»"};
    Room room;
    room.name = trimmed(f[0]);
    if (room.name.empty())
        return CsvError{record.line, "нет названия помещения"};
    if (f.size() < 2 || without_blanks(f[1]).empty())
        return CsvError{record.line, "нет теплопотерь помещения"};
    const auto loss = typed_number(f[1], false, separator);
    if (!loss)
        return CsvError{record.line, "теплопотери «" + trimmed(f[1]) + "» не число"};
    room.loss = *loss;
    // With no temperature given, room.air keeps the value a new Room has. A minus is allowed here
    // but not in the loss.
    if (f.size() >= 3 && !without_blanks(f[2]).empty()) {
        const auto air = typed_number(f[2], true, separator);
        if (!air)
            return CsvError{record.line, "температура воздуха «" + trimmed(f[2]) + "» не число"};
        room.air = *air;
    }
    return room;
}

// The text as UTF-8: without its byte-order mark, or from Windows-1251.
std::string utf8_text(std::string_view bytes) {
    if (bytes.starts_with(byte_order_mark))
        bytes.remove_prefix(byte_order_mark.size());
    return is_valid_utf8(bytes) ? std::string(bytes) : cp1251_to_utf8(bytes);
}

std::string quoted_field(std::string_view field) {
    // A comma needs no quotes, since the fields are parted by ";".
    if (field.find_first_of(";\"\r\n") == std::string_view::npos)
        return std::string(field);
    std::string out = "\"";
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

// The views may point at temporaries made in the call, such as std::to_string(i + 1), which last
// until the call is over.
void write_record(std::string &out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (std::string_view field : fields) {
        if (!first)
            out += ';';
        out += quoted_field(field);
        first = false;
    }
    out += "\r\n";
}

std::string margin_number(const RowLine &line) {
    if (!line.margin)
        return {};
    // Holds the largest double in this format: 309 digits, a sign and the closing zero.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", *line.margin);
    return text;
}

} // namespace

std::variant<std::vector<Room>, CsvError> read_room_csv(std::string_view bytes, char separator) {
    if (bytes.size() > csv_size_limit)
        return CsvError{1, "файл слишком велик"};
    const std::string text = utf8_text(bytes);
    // Two separators are at work: the one found here parts the fields, while the parameter is the
    // decimal sign put into the numbers.
    auto split = split_records(text, separator_of(text));
    if (auto *error = std::get_if<CsvError>(&split))
        return *error;
    std::vector<Room> rooms;
    bool first = true;
    for (const Record &record : std::get<std::vector<Record>>(split)) {
        // Blank records leave first as it is, so a header may follow empty lines.
        if (blank_record(record))
            continue;
        if (first && is_header(record)) {
            first = false;
            continue;
        }
        first = false;
        auto room = room_of(record, separator);
        if (auto *error = std::get_if<CsvError>(&room))
            return *error;
        rooms.push_back(std::move(std::get<Room>(room)));
    }
    // A file with no rooms gives an empty list, not an error.
    return rooms;
}

std::string schedule_csv(const Schedule &schedule) {
    std::string out(byte_order_mark);
    const auto &t = column_titles;
    write_record(out, {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8]});
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        const Room &room = schedule.row(i).room();
        const RowLine &line = schedule.line(i);
        // A dash in the line's text becomes an empty cell.
        const std::string flow = line.flow_text == "-" ? "" : line.flow_text;
        write_record(out, {std::to_string(i + 1), room.name, room.air, room.loss, line.device,
                           line.output_text, flow, margin_number(line), messages_text(line)});
    }
    const Totals totals = schedule.totals();
    const char sep = schedule.separator();
    const std::string loss = calc::double_text(totals.loss, sep);
    const std::string output = calc::double_text(totals.output, sep);
    const std::string flow = calc::flow_text(static_cast<float>(totals.flow), sep);
    // Keeps the nine columns of the rows, so each sum stands under its own: loss fourth, output
    // sixth, flow seventh.
    write_record(out, {"", "Итого", "", loss, "", output, flow, "", ""});
    write_record(out,
                 {"", "Помещений с недостатком теплоотдачи", std::to_string(totals.rooms_short)});
    // An empty line parts the totals from the device table, which has two columns of its own.
    out += "\r\n";
    write_record(out, {"Спецификация"});
    write_record(out, {"Прибор", "Количество, шт."});
    for (const DeviceCount &device : totals.devices)
        write_record(out, {device.device, std::to_string(device.count)});
    return out;
}

} // namespace schedule
