// Rooms read from the CSV files spreadsheets save: each case a file and the
// rooms it gives, or the line that cannot be read.
#include "case_name.h"
#include "room_csv.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using schedule::CsvError;
using schedule::Room;

// A case that leaves error_line at 0 expects the file to be read and the rooms to match; a nonzero
// one expects a refusal, and its rooms are not looked at.
struct CsvCase {
    std::string_view name;
    std::string_view bytes;
    std::vector<Room> rooms;
    int error_line = 0;
    std::string_view error = {};
};

// Air left out or empty comes back as 20. A minus is taken for air (-2) but refused for a loss
// (-150). In blanks_and_thousands the literal is split after the no-break space because a hex
// escape takes in the hex digits that follow it, and 18 would join it.
const CsvCase csv_cases[] = {
    {"semicolon", "Кухня;150;18\nЗал;800,5;\n", {{"Кухня", "150", "18"}, {"Зал", "800,5", "20"}}},
    {"comma_with_quoted_decimal", "Кухня,\"150,5\",18\r\n", {{"Кухня", "150,5", "18"}}},
    {"tab", "Кухня\t150.5\t-2\r", {{"Кухня", "150,5", "-2"}}},
    {"bom_and_header",
     "\xEF\xBB\xBFПОМЕЩЕНИЕ;Теплопотери, Вт;t\nКухня;150;20\n",
     {{"Кухня", "150", "20"}}},
    {"header_in_english", "Room,Loss,Air\nA,1,2\n", {{"A", "1", "2"}}},
    {"windows_1251", "\xCA\xF3\xF5\xED\xFF;150\n", {{"Кухня", "150", "20"}}},
    {"quotes_hold_separators_line_ends_and_quotes",
     "\"Зал; \"\"главный\"\"\n2 этаж\";200;20\n",
     {{"Зал; \"главный\"\n2 этаж", "200", "20"}}},
    {"blanks_and_thousands",
     "  Кухня  ; 1 250,5 ;\xC2\xA0"
     "18\n",
     {{"Кухня", "1250,5", "18"}}},
    {"blank_lines_and_empty_fields_pass", "\n;;\nКухня;150;20;;\n\n", {{"Кухня", "150", "20"}}},
    {"no_rooms", "", {}},
    {"loss_not_a_number", "Кухня;150\nЗал;много\n", {}, 2, "теплопотери «много» не число"},
    {"first_line_without_header_words", "Кухня;abc\n", {}, 1, "теплопотери «abc» не число"},
    {"negative_loss", "Кухня;-150\n", {}, 1, "теплопотери «-150» не число"},
    {"two_decimal_signs", "Кухня;1,5.5\n", {}, 1, "теплопотери «1,5.5» не число"},
    {"air_not_a_number", "Кухня;150;тепло\n", {}, 1, "температура воздуха «тепло» не число"},
    {"no_loss", "Кухня\n", {}, 1, "нет теплопотерь помещения"},
    {"no_name", ";150\n", {}, 1, "нет названия помещения"},
    {"extra_field", "Кухня;150;20;окно\n", {}, 1, "лишнее поле «окно»"},
    {"quote_left_open_counts_from_its_line", "A;1\n\"Зал;2\n\nB;3\n", {}, 2, "кавычка не закрыта"},
    {"text_after_a_closing_quote", "\"Зал\"x;2\n", {}, 1, "текст после закрывающей кавычки"},
    {"line_after_a_quoted_line_end", "\"A\nB\";1\nC;x\n", {}, 3, "теплопотери «x» не число"},
};

class RoomCsv : public testing::TestWithParam<CsvCase> {};

TEST_P(RoomCsv, ReadsTheRoomsOrTellsTheLine) {
    const CsvCase &c = GetParam();
    // The expected rooms are written for this comma: the tab case's 150.5 must come back as 150,5.
    const auto read = schedule::read_room_csv(c.bytes, ',');
    if (c.error_line) {
        const auto *error = std::get_if<CsvError>(&read);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, c.error_line);
        EXPECT_EQ(error->text, c.error);
        return;
    }
    const auto *rooms = std::get_if<std::vector<Room>>(&read);
    // The streamed text is evaluated only when the assertion fails, when read holds a CsvError; on
    // a success std::get would throw.
    ASSERT_TRUE(rooms) << std::get<CsvError>(read).text;
    EXPECT_EQ(*rooms, c.rooms);
}

INSTANTIATE_TEST_SUITE_P(Files, RoomCsv, testing::ValuesIn(csv_cases), unit::CaseName{});

// With a point as the system's separator the conversion runs the other way, for the loss and the
// air alike: 150,5 becomes 150.5.
TEST(RoomCsvNumbers, AreWrittenWithTheSystemsSeparator) {
    const auto read = schedule::read_room_csv("Кухня;150,5;18,5\n", '.');
    EXPECT_EQ(std::get<std::vector<Room>>(read), (std::vector<Room>{{"Кухня", "150.5", "18.5"}}));
}

} // namespace
