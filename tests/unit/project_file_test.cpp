// The project file: written whole or not at all, opened with nothing to
// undo, and a file damaged anywhere refused with what is wrong in it.
#include "case_name.h"
#include "programs.h"
#include "project_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using schedule::OpenedProject;
using schedule::ProjectError;

// Saves, reopens and damages a schedule of one room, built for each test from a real lidorna_calc
// window with one text typed into it. Saving returns an error or nothing; reading returns either
// an opened project or an error. Damage to the file's structure refuses the whole file, while a
// well-formed row that does not fit its program's window is left out and reported in the opened
// project. The damage tests edit the saved text in memory and read it straight back, so they
// depend on its exact spelling and layout.
class QuietBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

// Binary mode keeps line ends as they are on disk, so the comparison is byte for byte. A file that
// cannot be opened reads as empty text.
std::string file_text(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProjectFiles : public testing::Test {
  protected:
    // Each test gets a folder of its own name, cleared first in case an aborted run left files. A
    // parameterised test's name contains a slash, which makes the folder nested and
    // create_directories necessary.
    ProjectFiles() {
        folder = std::filesystem::temp_directory_path() /
                 ("project_file_test_" +
                  std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const programs::Program &program = *programs::find("lidorna_calc");
        auto window = program.make_window(',', box);
        window->activate();
        window->form().type("Sekchia", "7");
        // The window is local and gone when the constructor ends; the tests use the schedule after
        // that.
        schedule.add(schedule::RoomRow({"Кухня", "150", "20"}, program, *window));
        schedule.set_object_name("Дом");
    }
    ~ProjectFiles() override { std::filesystem::remove_all(folder); }

    // Declared before the schedule and so destroyed after it.
    QuietBox box;
    std::filesystem::path folder;
    schedule::Schedule schedule{','};
};

TEST_F(ProjectFiles, SavingPutsTheNewFileInTheOldOnesPlace) {
    const auto path = folder / "дом.json";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the save begins.
    std::ofstream(path) << "old";
    // An empty result means the save succeeded.
    EXPECT_FALSE(schedule::save_project(schedule, path));
    EXPECT_EQ(file_text(path), schedule::project_text(schedule));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left";

    const auto opened = schedule::open_project(path, ',');
    // std::get throws if reading gave an error, which fails the test. The reference points into
    // opened, which has to stay alive.
    const auto &project = std::get<OpenedProject>(opened);
    EXPECT_TRUE(project.refused.empty());
    EXPECT_EQ(project.schedule.object_name(), "Дом");
    EXPECT_EQ(project.schedule.row(0).device().form().text("Sekchia"), "7");
    EXPECT_FALSE(project.schedule.can_undo()) << "an opened schedule has nothing to undo";
}

TEST_F(ProjectFiles, AFailedSaveLeavesNothing) {
    // The parent folder is deliberately absent: saving must report the failure and not create it.
    const auto path = folder / "нет папки" / "дом.json";
    const auto error = schedule::save_project(schedule, path);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, "Не удалось записать файл " + path.string() + ".");
    EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

TEST_F(ProjectFiles, ARowWhoseActionsNameAnotherWindowsControlIsRefused) {
    std::string text = schedule::project_text(schedule);
    const auto at = text.find("\"control\": \"Sekchia\"");
    ASSERT_NE(at, std::string::npos);
    // 20 is the length of the piece found: 9 for "control" with its quotes, 2 for colon and blank,
    // 9 for "Sekchia" with its quotes. The text stays valid JSON, so only the row is refused, not
    // the file.
    text.replace(at, 20, "\"control\": \"Text1\"");
    const auto opened = schedule::read_project(text, ',');
    const auto &project = std::get<OpenedProject>(opened);
    EXPECT_EQ(project.schedule.size(), 0u);
    EXPECT_EQ(project.refused,
              (std::vector<std::string>{"Помещение «Кухня» (строка 1 ведомости) не открыто: в окне "
                                        "программы нет элемента Text1."}));
}

// The piece in from must occur in the fixture's saved text; only its first occurrence is replaced.
struct DamagedCase {
    std::string_view name;
    std::string_view from; // a piece of the saved text...
    std::string_view to;   // ...and what the damage makes of it
    std::string_view message;
};

// Several messages quote positions and numbers. In cut_short the stray brace follows two blanks of
// indent and the nine characters up to the bracket, hence position 12, counted from 1; a new line
// ahead of the rows would change the 6. Room numbers also count from 1.
constexpr DamagedCase damaged_cases[] = {
    {"no_rows", "\"rows\"", "\"rooms\"", "Файл ведомости повреждён: нет списка помещений."},
    {"version_zero", "\"version\": 1", "\"version\": 0",
     "Файл ведомости повреждён: нет номера версии."},
    {"version_as_text", "\"version\": 1", "\"version\": \"1\"",
     "Файл ведомости повреждён: нет номера версии."},
    {"version_fraction", "\"version\": 1", "\"version\": 1.5",
     "Файл ведомости повреждён: нет номера версии."},
    {"newer_version", "\"version\": 1", "\"version\": 12",
     "Файл сохранён более новой версией программы (версия формата 12); эта версия читает "
     "версию 1."},
    {"other_format", "heating-room-schedule", "heating-room-list",
     "Файл не является ведомостью отопительных приборов."},
    {"no_regime", "\"inlet\"", "\"in\"", "Файл ведомости повреждён: нет температур теплоносителя."},
    {"no_object", "\"object\"", "\"objet\"", "Файл ведомости повреждён: нет названия объекта."},
    {"row_without_loss", "\"loss\"", "\"los\"",
     "Файл ведомости повреждён: помещение 1 описано не полностью."},
    {"bad_separator", "\"separator\": \",\"", "\"separator\": \";\"",
     "Файл ведомости повреждён: помещение 1: неверный десятичный разделитель."},
    {"unknown_action", "\"do\": \"type\"", "\"do\": \"paste\"",
     "Файл ведомости повреждён: помещение 1: неверное действие в окне программы."},
    {"control_without_entries", ", -1, false, true, 0]", ", -1, false, true]",
     "Файл ведомости повреждён: помещение 1: неверное описание элемента окна."},
    {"cut_short", "\"rows\": [", "\"rows\": [}",
     "Файл ведомости повреждён: ожидалось значение (строка 6, позиция 12)."},
    {"not_json", "{", "Помещение;", "Файл не является ведомостью отопительных приборов."},
};

// Takes only the parameter interface, because ProjectFiles already derives from testing::Test and
// TestWithParam would bring in a second one.
class DamagedProject : public ProjectFiles, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedProject, IsRefusedWithWhatIsWrong) {
    const DamagedCase &c = GetParam();
    std::string text = schedule::project_text(schedule);
    const auto at = text.find(c.from);
    // Stops a case whose piece no longer matches the saved format; replace would throw at npos.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    const auto opened = schedule::read_project(text, ',');
    // Has to be fatal, since std::get below throws when the damaged text was opened after all.
    ASSERT_TRUE(std::holds_alternative<ProjectError>(opened));
    EXPECT_EQ(std::get<ProjectError>(opened).text, c.message);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedProject, testing::ValuesIn(damaged_cases),
                         unit::CaseName{});

} // namespace
