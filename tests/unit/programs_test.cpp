// The registry holds exactly the programs of the build's list, in its order;
// each row makes the window of its own program, names the desktop entry and
// icon the package installs for it, and has benchmark steps its window can
// take.
#include "benchmark_cases.h"
#include "programs.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// Checks the program registry against what other parts of the tree say about it: the build's list
// of names, the desktop entries and icons under packaging, and the benchmark cases. Plain tests
// look at the registry as a whole; the parameterised ones find one program by name, make fresh
// windows from it and drive their forms. The names are held together from both ends: a tested row
// that is not registered fails in set-up, and a registered program without a row fails in the last
// test.
class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

// Splits at commas only, so "a,b" gives a and b. Blanks are not trimmed: one written after a comma
// would stay in the name.
std::vector<std::string> build_list() {
    std::vector<std::string> names;
    std::istringstream list(CALC_PROGRAM_LIST);
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    return names;
}

TEST(Programs, HoldTheBuildsListInItsOrder) {
    std::vector<std::string> names;
    for (const programs::Program &program : programs::all())
        names.emplace_back(program.name);
    EXPECT_EQ(names, build_list());
}

// Addresses are compared, not contents: find has to hand out the very element that all() walks,
// not an equal copy.
TEST(Programs, FindEachByItsNameOnly) {
    for (const programs::Program &program : programs::all())
        EXPECT_EQ(programs::find(program.name), &program) << program.name;
    // Near misses of ln_calc: its ending, nothing, other case, a trailing blank, its beginning.
    // The lookup must match the whole name exactly.
    for (const std::string_view name : {"calc", "", "LN_CALC", "ln_calc ", "ln"})
        EXPECT_EQ(programs::find(name), nullptr) << '"' << name << '"';
}

// Each program and the caption its window opens under.
struct ProgramCase {
    std::string_view name;
    std::string_view window_caption;
    // The box its search reads the required output from; empty for a
    // program without a search direction.
    std::string_view required_output_box;
};

void PrintTo(const ProgramCase &c, std::ostream *out) {
    *out << c.name;
}

// The size is written out and has to grow with the rows. One row too few would leave an element
// with an empty name, which find does not know, and its set-up would fail.
constexpr std::array<ProgramCase, 5> program_cases{{
    {"ln_calc",
     "Расчёт теплопроизводительности приборов ЛН и ЛНД завода ВНПМ \"Тенгал\"  г.Ставель",
     "Sekchia"},
    {"ln_calc_v2", "Расчёт теплопроизводительности приборов ЛН и ЛНД завода ВНПМ \"Тенгал\"", ""},
    {"lidorna_calc",
     "Расчёт теплопроизводительности приборов типа ЛИДОРНА завода ВНПМ "
     "\"Тенгал\"  г.Ставель",
     "Sekchia"},
    {"melot_calc",
     "Расчёт теплопроизводительности приборов типа МЕЛОТ завода ВНПМ \"Тенгал\"  г.Ставель",
     "Text1"},
    {"tilvar_calc",
     "Расчёт теплопроизводительности приборов типа ТИЛЬВАР завода ВНПМ \"Тенгал\"  г.Ставель",
     "Text1"},
}};

class ProgramRow : public testing::TestWithParam<ProgramCase> {
  protected:
    // A fatal failure here keeps GoogleTest from running the test body, so row() is not reached
    // with a null pointer.
    void SetUp() override {
        program_ = programs::find(GetParam().name);
        ASSERT_NE(program_, nullptr);
    }
    const programs::Program &row() const { return *program_; }
    // Outlives the windows made with it, which are locals of the test bodies.
    SilentMessageBox boxes;

  private:
    const programs::Program *program_ = nullptr;
};

TEST_P(ProgramRow, MakesTheWindowOfItsProgram) {
    for (const char separator : unit::separators) {
        const auto window = row().make_window(separator, boxes);
        window->activate();
        EXPECT_EQ(window->form().text(window->form().window_name()), GetParam().window_caption);
        EXPECT_EQ(window->separator(), separator);
    }
}

// The room schedule types a room's loss into this box when the window
// searches for a size.
TEST_P(ProgramRow, NamesTheBoxItsSearchReadsTheRequiredOutputFrom) {
    const auto window = row().make_window(',', boxes);
    const auto box = window->required_output_box();
    // A window without such a box compares as empty text, the value in the ln_calc_v2 row.
    EXPECT_EQ(box ? box->view() : std::string_view(), GetParam().required_output_box);
}

// The keys of a desktop entry with their values.
std::map<std::string, std::string> desktop_entry(const std::filesystem::path &path) {
    std::map<std::string, std::string> keys;
    std::ifstream file(path);
    // The cut is at the first '=', so a value may contain more of them. Group headings have none
    // and are skipped; a repeated key keeps its last value.
    for (std::string line; std::getline(file, line);)
        if (const auto equals = line.find('='); equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    return keys;
}

TEST_P(ProgramRow, NamesTheDesktopEntryAndIconOfItsProgram) {
    const std::filesystem::path packaging = std::filesystem::path(CALC_SOURCE_DIR) / "packaging";
    const std::filesystem::path entry = packaging / "desktop" / row().desktop_entry;
    // Without this stop a missing file would read as an empty map, and at() below would throw
    // without naming the file.
    ASSERT_TRUE(std::filesystem::exists(entry)) << entry;
    const auto keys = desktop_entry(entry);
    EXPECT_EQ(keys.at("Exec"), row().name);
    EXPECT_EQ(keys.at("Icon"), row().icon);
    EXPECT_EQ(keys.at("Name"), row().caption);
    EXPECT_EQ(keys.at("Comment"), row().summary);
    // The entry gives the icon's bare name; the extension belongs to the file alone.
    const std::string icon = std::string(row().icon) + ".svg";
    EXPECT_TRUE(std::filesystem::exists(packaging / "icons" / icon)) << icon;
}

std::int16_t direction(const calc::CalculatorWindow &window) {
    return std::get<std::int16_t>(window.variable("Napr_rasch").value());
}

// Steps that missed their entry would time something else than they say.
TEST_P(ProgramRow, HasBenchmarkStepsItsWindowTakes) {
    const bench::BenchmarkCases *kept = bench::cases_of(row().name);
    ASSERT_NE(kept, nullptr) << row().name;
    const bench::BenchmarkCases &cases = *kept;
    const auto searched = row().make_window(',', boxes);
    searched->activate();
    for (const bench::FormStep &step : cases.to_search)
        EXPECT_TRUE(bench::run_step(searched->form(), step)) << step.control.view();
    // A program without a search direction has no steps here, and its variable is left unchecked.
    if (!cases.to_search.empty()) {
        EXPECT_EQ(direction(*searched), 1);
    }

    // A second window, so that the search steps above cannot influence the chain.
    const auto chained = row().make_window(',', boxes);
    chained->activate();
    for (const bench::FormStep &step : cases.chain_setup)
        EXPECT_TRUE(bench::run_step(chained->form(), step)) << step.control.view();
    // The second round also covers the pick from the last entry back to the first: entries a, b
    // are taken as a, b, a, b.
    for (int round = 0; round < 2; ++round) {
        for (const std::string_view entry : cases.chain_entries) {
            const bench::FormStep pick{bench::FormStep::Action::pick, cases.chain_list, entry};
            EXPECT_TRUE(bench::run_step(chained->form(), pick)) << entry;
        }
    }
    EXPECT_EQ(chained->form().text(cases.chain_list), cases.chain_entries.back());
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramRow, testing::ValuesIn(program_cases), unit::CaseName{});

// Catches a program added to the registry but not to the table above, which the parameterised
// tests would silently pass over.
TEST(Programs, EachIsATestedRow) {
    for (const programs::Program &program : programs::all())
        EXPECT_TRUE(std::any_of(program_cases.begin(), program_cases.end(),
                                [&](const ProgramCase &c) { return c.name == program.name; }))
            << program.name;
}

} // namespace
