// The command line of the programs, read before any display is opened:
// --help and --version print and end the program with 0, the options Qt
// reads itself open the window, anything else ends it with 2 and the usage.
#include "command_line.h"
#include "programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Three values only: the fourth, which opener below sets to true, is left at its default. With
// this program a bare argument such as room.txt is refused.
constexpr gui::ProgramInfo program{"ln_calc", "1.2.3", "Теплоотдача радиатора"};
// Has to agree with the name and description in program; the full stop after the description
// belongs to the usage text, not to the description.
constexpr std::string_view usage = "Использование: ln_calc [параметры]\nТеплоотдача радиатора.\n";

// One command line and what must come of it. An empty out_starts or err_starts is a demand too:
// that stream must stay empty.
struct Case {
    std::string_view name;
    std::vector<const char *> arguments; // after the program's own path
    std::optional<int> status;           // nothing: the window opens
    std::string_view out_starts;         // what the standard output begins with
    std::string_view err_starts;         // what the error output begins with
};

// The rows also fix which rule wins. Help beats version even when it comes second, and an unknown
// option beats help even when it comes last, so {"--help", "--bogus"} ends with 2 and prints
// nothing to the standard output. The word after -style is its value: "fusion" is not refused as a
// surplus argument.
const auto cases = std::to_array<Case>({
    {"no_arguments", {}, std::nullopt, "", ""},
    {"help", {"--help"}, 0, usage, ""},
    {"help_short", {"-h"}, 0, usage, ""},
    {"help_before_version", {"--version", "--help"}, 0, usage, ""},
    {"version", {"--version"}, 0, "ln_calc 1.2.3\n", ""},
    {"version_short", {"-v"}, 0, "ln_calc 1.2.3\n", ""},
    {"unknown_long", {"--bogus"}, 2, "", "ln_calc: неизвестный параметр «--bogus»\n\n"},
    {"unknown_short", {"-x"}, 2, "", "ln_calc: неизвестный параметр «-x»\n\n"},
    {"letters_are_one_word", {"-hv"}, 2, "", "ln_calc: неизвестный параметр «-hv»\n\n"},
    {"unknown_beside_help",
     {"--help", "--bogus"},
     2,
     "",
     "ln_calc: неизвестный параметр «--bogus»\n\n"},
    {"argument", {"room.txt"}, 2, "", "ln_calc: лишний аргумент «room.txt»\n\n"},
    {"value_on_help", {"--help=yes"}, 2, "", "ln_calc: лишнее значение после «--help»\n\n"},
    {"qt_option_without_value", {"-style"}, 2, "", "ln_calc: нет значения после «-style»\n\n"},
    {"qt_option_and_value", {"-style", "fusion"}, std::nullopt, "", ""},
    {"qt_option_joined_value", {"-style=fusion"}, std::nullopt, "", ""},
    {"qt_option_two_dashes", {"--platform", "offscreen"}, std::nullopt, "", ""},
    {"qt_flag", {"-reverse"}, std::nullopt, "", ""},
    {"qt_options_then_help", {"-platform", "offscreen", "--help"}, 0, usage, ""},
});

class CommandLine : public testing::TestWithParam<Case> {};

TEST_P(CommandLine, EndsOrOpensTheWindow) {
    const Case &c = GetParam();
    // The program's path takes the first place, as in main, so {"--version", "--help"} gives a
    // count of 3. No null pointer closes this array, so the reader has to stop at the count.
    std::vector<const char *> argv{"/usr/bin/ln_calc"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status =
        gui::handle_command_line(static_cast<int>(argv.size()), argv.data(), program, out, err);
    // An empty optional equals only another empty one, so opening the window is never mistaken for
    // ending with 0.
    EXPECT_EQ(status, c.status);
    EXPECT_TRUE(out.str().starts_with(c.out_starts)) << out.str();
    EXPECT_TRUE(err.str().starts_with(c.err_starts)) << err.str();
    // Every text starts with an empty string, so the prefix checks above pass on unexpected
    // output; comparing emptiness catches it.
    EXPECT_EQ(out.str().empty(), c.out_starts.empty()) << out.str();
    EXPECT_EQ(err.str().empty(), c.err_starts.empty()) << err.str();
    // A refusal shows how the program is used.
    if (c.status == 2) {
        // Searched for anywhere, not at the start, because the refusal's own message and an empty
        // line come before the usage.
        EXPECT_NE(err.str().find(usage), std::string::npos) << err.str();
    }
}

// The row's name becomes the end of the test's name, so it must be unique in the table and hold
// only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLine, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });

// A program that opens a file takes one, and only one, beside the options.
constexpr gui::ProgramInfo opener{"room_schedule", "1.2.3", "Ведомость", true};
constexpr std::string_view opener_usage =
    "Использование: room_schedule [параметры] [ФАЙЛ]\nВедомость.\n";

// Here an empty file means that none is handed to the window. The standard output has no column,
// as it is checked only for the rows that end with 0.
struct FileCase {
    std::string_view name;
    std::vector<const char *> arguments;
    std::optional<int> status;
    std::string_view file;       // the file the window opens
    std::string_view err_starts; // what the error output begins with
};

// With two files the message names the second, the one too many. A file given beside --help is not
// reported: the request's file is expected empty, as it is after a refusal.
const auto file_cases = std::to_array<FileCase>({
    {"none", {}, std::nullopt, "", ""},
    {"one", {"дом.hrs"}, std::nullopt, "дом.hrs", ""},
    {"beside_qt_options", {"-style", "fusion", "/tmp/a b.hrs"}, std::nullopt, "/tmp/a b.hrs", ""},
    {"two", {"a.hrs", "b.hrs"}, 2, "", "room_schedule: лишний аргумент «b.hrs»\n\n"},
    {"help_wins", {"a.hrs", "--help"}, 0, "", ""},
    {"unknown_option", {"a.hrs", "--bogus"}, 2, "", "room_schedule: неизвестный параметр"},
});

class FileCommandLine : public testing::TestWithParam<FileCase> {};

// Goes through read_command_line, whose request carries the file beside the status;
// handle_command_line, used above, returns the status alone.
TEST_P(FileCommandLine, TakesOneFile) {
    const FileCase &c = GetParam();
    std::vector<const char *> argv{"/usr/bin/room_schedule"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    const gui::CommandLineRequest request =
        gui::read_command_line(static_cast<int>(argv.size()), argv.data(), opener, out, err);
    EXPECT_EQ(request.status, c.status);
    EXPECT_EQ(request.file, c.file);
    EXPECT_TRUE(err.str().starts_with(c.err_starts)) << err.str();
    if (c.status == 0) {
        EXPECT_TRUE(out.str().starts_with(opener_usage)) << out.str();
        // The help explains the file argument in a line of its own, beyond the [ФАЙЛ] of the
        // usage.
        EXPECT_NE(out.str().find("ФАЙЛ, если он дан, программа открывает в своём окне."),
                  std::string::npos);
    }
    if (c.status == 2) {
        EXPECT_NE(err.str().find(opener_usage), std::string::npos) << err.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Arguments, FileCommandLine, testing::ValuesIn(file_cases),
                         [](const testing::TestParamInfo<FileCase> &info) {
                             return std::string(info.param.name);
                         });

// Name and description are expected from the program's registry entry, the version from the
// build's CALC_PROJECT_VERSION. The assertion on the pointer ends the test before a missing entry
// would be dereferenced.
TEST(ProgramInfo, IsTheProgramsRowWithTheSuitesVersion) {
    const programs::Program *tilvar = programs::find("tilvar_calc");
    ASSERT_NE(tilvar, nullptr);
    const gui::ProgramInfo info = gui::program_info(*tilvar);
    EXPECT_EQ(info.name, "tilvar_calc");
    EXPECT_EQ(info.version, CALC_PROJECT_VERSION);
    EXPECT_EQ(info.description, "Теплоотдача конвектора Тильвар, или длина для требуемой "
                                "теплоотдачи");
}

} // namespace
