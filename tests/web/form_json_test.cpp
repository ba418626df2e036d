// The snapshot the page draws: every field of every control as JSON, texts
// escaped so that any caption reads back whole, the colours by system
// index with the palette of their values (a label takes the fill of the
// frame it stands in, a check box shows the window under it), the
// layers with the frame under its controls, the Tab order by rows, and a
// caption's room up to the next control of its row, the label that names
// a list; after an event, the controls it changed.
#include "form_json.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using calc::ControlKind;
using calc::ControlRow;

struct EscapeCase {
    std::string_view name;
    std::string_view text;
    std::string_view json;
};

constexpr EscapeCase escape_cases[] = {
    {"plain", "90", "\"90\""},
    {"empty", "", "\"\""},
    {"quotes", "завода \"Тенгал\"", "\"завода \\\"Тенгал\\\"\""},
    {"backslash", "a\\b", "\"a\\\\b\""},
    {"line_feed", "больше 16\nУменьшите", "\"больше 16\\nУменьшите\""},
    {"tab_and_return", "a\tb\rc", "\"a\\tb\\rc\""},
    {"other_control_character", std::string_view("a\x01z", 3), "\"a\\u0001z\""},
    {"cyrillic_and_signs_as_they_are", "Δ°С «»", "\"Δ°С «»\""},
};

class JsonString : public testing::TestWithParam<EscapeCase> {};

TEST_P(JsonString, EscapesWhatJsonMust) {
    EXPECT_EQ(web::json_string(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(Rows, JsonString, testing::ValuesIn(escape_cases),
                         [](const auto &info) { return std::string(info.param.name); });

constexpr std::array<ControlRow, 6> rows{{
    {"Form1", ControlKind::Window, "Окно", {-1, -1, 3000, 1500}},
    {"Frame1", ControlKind::Frame, "Рамка", {120, 120, 2000, 900}, {}, calc::bold_8},
    {"Label1",
     ControlKind::Label,
     "1. Длина",
     {60, 240, 900, 255},
     "Frame1",
     calc::default_font,
     calc::Align::Right},
    {"Combo1", ControlKind::ComboBox, "", {1000, 240, 900, 315}, "Frame1"},
    {"Check1",
     ControlKind::CheckBox,
     "Вкл.",
     {120, 1100, 900, 255},
     {},
     calc::default_font,
     calc::Align::Left,
     true},
    calc::line_row("Line1", 10, 20, 30, 40, "Form1", {2, calc::LineStyle::dash_dot_dot}),
}};

TEST(SnapshotJson, WritesEveryFieldOfEveryControlAndTheMessages) {
    calc::Form form(rows);
    form.add_item("Combo1", "500");
    form.add_item("Combo1", "750");
    form.choose_index("Combo1", 1);
    form.set_visible("Frame1", false);
    const std::string json =
        web::snapshot_json(form, {{64, "Заголовок", "Текст\nвторой"}, {0, "Окно", "Ещё"}});
    const std::string font =
        R"("font":{"points":8.25,"bold":false,"italic":false,"underline":false})";
    const std::string bold =
        R"("font":{"points":8.25,"bold":true,"italic":false,"underline":false})";
    const std::string expected =
        R"({"controls":[)"
        R"({"name":"Form1","kind":"window","parent":"","text":"Окно","place":[-1,-1,3000,1500],)" +
        font +
        R"(,"align":"left","visible":true,"colours":{"fill":15,"text":18}},)"
        R"({"name":"Frame1","kind":"frame","parent":"","text":"Рамка","place":[120,120,2000,900],)" +
        bold +
        R"(,"align":"left","visible":false,"colours":{"fill":24,"text":23},"layer":0},)"
        R"({"name":"Label1","kind":"label","parent":"Frame1","text":"1. Длина","place":[60,240,900,255],)" +
        font +
        R"(,"align":"right","visible":true,"colours":{"fill":24,"text":18},"layer":1,"free_right":1000,"wraps":false},)"
        R"({"name":"Combo1","kind":"combobox","parent":"Frame1","text":"750","place":[1000,240,900,315],)" +
        font +
        R"(,"align":"left","visible":true,"colours":{"fill":5,"text":8},"layer":2,"tab":0,"named_by":"Label1","entries":["500","750"],"index":1},)"
        R"({"name":"Check1","kind":"checkbox","parent":"","text":"Вкл.","place":[120,1100,900,255],)" +
        font +
        R"(,"align":"left","visible":true,"colours":{"fill":null,"text":18},"layer":3,"tab":1,"ticked":true},)"
        R"({"name":"Line1","kind":"line","parent":"Form1","text":"","place":[10,20,30,40],)" +
        font +
        R"(,"align":"left","visible":true,"colours":{"fill":null,"text":18},"layer":4,"stroke":{"width":2,"style":"dash_dot_dot"}}],)"
        R"("palette":{"0":"#c8c8c8","5":"#ffffff","8":"#000000","13":"#308cc6","14":"#ffffff","15":"#efefef","16":"#9f9f9f","17":"#bebebe","18":"#000000","20":"#ffffff","21":"#767676","22":"#cacaca","23":"#000000","24":"#ffffdc"},)"
        R"("result_line":null,"calculate":"cmdRaschet","editing":null,"messages":[{"code":64,"title":"Заголовок","text":"Текст\nвторой"},{"code":0,"title":"Окно","text":"Ещё"}]})";
    EXPECT_EQ(json, expected);
}

// The names of the controls an answer carries, in order.
std::vector<std::string> names_in(const std::string &answer) {
    std::vector<std::string> names;
    const std::string key = R"({"name":")";
    for (std::size_t at = answer.find(key); at != std::string::npos;
         at = answer.find(key, at + 1)) {
        const std::size_t start = at + key.size();
        names.push_back(answer.substr(start, answer.find('"', start) - start));
    }
    return names;
}

// A stepper carries what a screen reader says for it, in the words of its
// box's label, and anew when the label changes; the snapshot names the
// result line, whose new texts a reader is told.
TEST(SnapshotJson, SaysWhatAStepperDoesAndNamesTheResultLine) {
    const std::array<calc::ControlRow, 5> stepped{{
        {"Form1", ControlKind::Window, "Окно", {-1, -1, 6000, 3000}},
        {"Label7", ControlKind::Label, "3. Количество секций по длине", {120, 480, 3135, 255}},
        {"Sekchia", ControlKind::TextBox, "8", {3360, 480, 855, 285}},
        {"Cmd_sec_plus", ControlKind::Button, "+", {4420, 450, 255, 195}},
        {"Label5", ControlKind::Label, "Теплоотдача прибора", {120, 1200, 5000, 255}},
    }};
    calc::Form form(stepped);
    web::ChangedControls changes;
    const std::string opened = changes.opened(form, {});
    EXPECT_NE(opened.find(R"("tab":1,"spoken":"Увеличить количество секций"})"), std::string::npos)
        << opened;
    EXPECT_NE(opened.find(R"("result_line":"Label5",)"), std::string::npos) << opened;
    form.set_text("Label7", "3. Длина кожуха L, мм.");
    const std::string answer = changes.changed(form, {}, "");
    EXPECT_EQ(names_in(answer), (std::vector<std::string>{"Label7", "Cmd_sec_plus"}));
    EXPECT_NE(answer.find(R"("spoken":"Увеличить длину"})"), std::string::npos) << answer;
}

// After the window opens with the whole snapshot, an event's answer holds
// the controls whose state it changed, each as the snapshot writes it (no
// layer or Tab place: those stay as the window was built), the control the
// event was fed to even where the handlers left it as it was, and the
// messages; a change is carried once.
TEST(ChangedControls, CarryWhatTheEventChangedAndTheControlItWasFedTo) {
    calc::Form form(rows);
    form.add_item("Combo1", "500");
    web::ChangedControls changes;
    const std::string opened = changes.opened(form, {});
    EXPECT_EQ(opened, web::snapshot_json(form, {}));

    EXPECT_EQ(changes.changed(form, {}, ""), R"({"controls":[],"editing":null,"messages":[]})");

    form.set_text("Label1", "2. Ширина");
    form.set_ticked("Check1", false);
    const std::string answer = changes.changed(form, {{48, "Окно", "Текст"}}, "Combo1");
    EXPECT_EQ(names_in(answer), (std::vector<std::string>{"Label1", "Combo1", "Check1"}));
    EXPECT_NE(answer.find(R"("text":"2. Ширина")"), std::string::npos) << answer;
    EXPECT_NE(answer.find(R"("ticked":false})"), std::string::npos) << answer;
    EXPECT_EQ(answer.find(R"("layer")"), std::string::npos) << answer;
    EXPECT_EQ(answer.find(R"("tab")"), std::string::npos) << answer;
    EXPECT_NE(
        answer.find(R"(],"editing":null,"messages":[{"code":48,"title":"Окно","text":"Текст"}]})"),
        std::string::npos)
        << answer;

    EXPECT_EQ(names_in(changes.changed(form, {}, "")), std::vector<std::string>{});
    form.set_visible("Frame1", false);
    EXPECT_EQ(names_in(changes.changed(form, {}, "Check1")),
              (std::vector<std::string>{"Frame1", "Check1"}));
}

// The field whose edit the person left open is named in the answer until
// the edit ends, so that the page reports its end once.
TEST(ChangedControls, NameTheFieldWhoseEditIsOpen) {
    calc::Form form(rows);
    form.add_item("Combo1", "500");
    web::ChangedControls changes;
    form.edit("Combo1", "50");
    EXPECT_NE(changes.opened(form, {}).find(R"("editing":"Combo1",)"), std::string::npos);
    form.edit("Combo1", "500");
    EXPECT_NE(changes.changed(form, {}, "Combo1").find(R"(],"editing":"Combo1","messages":[])"),
              std::string::npos);
    form.leave("Combo1");
    EXPECT_NE(changes.changed(form, {}, "Combo1").find(R"(],"editing":null,"messages":[])"),
              std::string::npos);
}

// A regime whose press showed a box keeps the box's code and its text whole.
TEST(RegimesJson, WritesEveryRowWithItsMessages) {
    std::vector<calc::RegimeResult> results{
        {{"90", "70"}, "20", "Теплоотдача=5 вт.", {}},
        {{"45", "35"}, "20", "", {{48, "Температура\nвыше"}}},
    };
    const std::string json = web::regimes_json(results);
    EXPECT_EQ(
        json.rfind(
            R"({"air":"20","rows":[{"inlet":"90","outlet":"70","result":"Теплоотдача=5 вт.","messages":[]},)"
            R"({"inlet":"45","outlet":"35","result":"","messages":[{"code":48,"text":"Температура\nвыше"}]}],"text":")",
            0),
        0u)
        << json;
}

} // namespace
