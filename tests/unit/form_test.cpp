// The event semantics of the form model that the handlers rely on: which
// writes run a control's handling, at once and nested.
#include "case_name.h"
#include "form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace calc;

// Sets up a form of one window and seven controls, drives it and compares what its handlers
// logged. FormEvents covers the program's own writes, which run handlers at once, so the order of
// log entries shows which ran inside which. PersonsEdits builds on it for edits that stay open
// until the field is left, and PersonsJournal on that for the record of a person's actions and its
// replay with redo. Each fixture's constructor starts from the state its base left, so a change to
// the base's set-up shifts the expected logs of the tests below it.
constexpr std::array<ControlRow, 8> controls{{
    {"Form1", ControlKind::Window, "Проба", {0, 0, 6000, 4000}},
    {"Text1", ControlKind::TextBox, "90", {120, 480, 735, 285}},
    {"Text2", ControlKind::TextBox, "", {120, 840, 735, 285}},
    {"Combo1", ControlKind::ComboBox, "", {120, 1200, 1200, 315}},
    {"Check1", ControlKind::CheckBox, "Вентиляторы выкл.", {120, 1560, 1500, 255}},
    {"Command1", ControlKind::Button, "+", {120, 1920, 255, 195}},
    {"Label1", ControlKind::Label, "T=", {120, 2280, 1695, 375}},
    {"Frame1(0)", ControlKind::Frame, "Параметры прибора", {240, 960, 4935, 1695}},
}};

// Every control records its Click and Change, with its text at that moment.
class FormEvents : public testing::Test {
  protected:
    // The name is captured by value, since the string lives for one turn of the loop while the
    // handler stays in the form. A test that sets its own handler for a control replaces the
    // recorder, so that control's plain "click" or "change" entry is then missing from the log.
    FormEvents() {
        for (const ControlRow &control : controls) {
            const std::string name(control.name);
            form.on_click(name, [this, name] { log.push_back(name + " click " + state(name)); });
            form.on_change(name, [this, name] { log.push_back(name + " change " + state(name)); });
        }
    }

    // A list adds its index to the text, as in "750 #2", so that a text which merely looks like an
    // entry can be told from a chosen one.
    std::string state(const std::string &name) const {
        const Control &c = form.at(name);
        if (c.kind == ControlKind::CheckBox)
            return c.ticked ? "ticked" : "clear";
        if (c.kind == ControlKind::ComboBox)
            return c.text + " #" + std::to_string(c.index);
        return c.text;
    }

    // Gives 300, 500 and 750 the indices 0, 1 and 2, which the expected logs and the case tables
    // count on.
    void fill_sizes() {
        for (const char *size : {"300", "500", "750"})
            form.add_item("Combo1", size);
    }

    Form form{controls};
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

// The whole log is compared after each write, so a second run of the handler would show as well as
// a missing one.
TEST_F(FormEvents, TextBoxRunsChangeOncePerChangedText) {
    form.set_text("Text1", "70");
    EXPECT_EQ(log, Log{"Text1 change 70"});
    form.set_text("Text1", "70");
    EXPECT_EQ(log, Log{"Text1 change 70"}) << "an equal text is no change";
    form.set_text("Text1", "");
    // A list of several entries needs its own parentheses here, as the macro would otherwise split
    // its arguments at the commas inside the braces.
    EXPECT_EQ(log, (Log{"Text1 change 70", "Text1 change "}));
}

TEST_F(FormEvents, CaptionWritesRunNothing) {
    form.set_text("Label1", "T=60 °C");
    form.set_text("Command1", "—");
    form.set_text("Frame1(0)", "Параметры радиатора");
    EXPECT_EQ(form.text("Label1"), "T=60 °C");
    EXPECT_EQ(form.text("Command1"), "—");
    EXPECT_TRUE(log.empty());
}

TEST_F(FormEvents, HandlerWritesRunNestedAndTheOuterHandlerGoesOn) {
    fill_sizes();
    // Takes the place of the recorder, hence no "Text1 change 60" in the expected log. Text2 keeps
    // its recorder, which is where "Text2 change x500" comes from.
    form.on_change("Text1", [this] {
        log.push_back("Text1 begin " + form.text("Text1"));
        // Index 1 is 500, so Combo1's click handler runs in full within this call and has written
        // "x500" to Text2 before the next line reads it.
        form.choose_index("Combo1", 1);
        // The outer handler sees what the nested ones left.
        log.push_back("Text1 end, Text2 " + form.text("Text2"));
    });
    form.on_click("Combo1", [this] {
        log.push_back("Combo1 begin " + form.text("Combo1"));
        form.set_text("Text2", "x" + form.text("Combo1"));
        log.push_back("Combo1 end");
    });
    form.set_text("Text1", "60");
    EXPECT_EQ(log, (Log{"Text1 begin 60", "Combo1 begin 500", "Text2 change x500", "Combo1 end",
                        "Text1 end, Text2 x500"}));
}

// Writing 60 starts the outer run, which writes 50 and so starts a nested one. The nested run
// finds 50, writes nothing and ends first. The outer one then reads the box afresh, so both end
// with "end 50".
TEST_F(FormEvents, HandlerRewritingItsOwnBoxRunsItAgainNested) {
    form.on_change("Text1", [this] {
        log.push_back("begin " + form.text("Text1"));
        if (form.text("Text1") == "60")
            form.set_text("Text1", "50");
        log.push_back("end " + form.text("Text1"));
    });
    form.set_text("Text1", "60");
    EXPECT_EQ(log, (Log{"begin 60", "begin 50", "end 50", "end 50"}));
    EXPECT_EQ(form.text("Text1"), "50");
}

TEST_F(FormEvents, ChoosingAnIndexSetsTheTextAndRunsClick) {
    fill_sizes();
    EXPECT_TRUE(log.empty()) << "adding entries runs nothing";
    // The log entry holds both the new text and the new index, so both are in place before the
    // click handler runs.
    form.choose_index("Combo1", 2);
    EXPECT_EQ(log, Log{"Combo1 click 750 #2"});
    form.choose_index("Combo1", 0);
    EXPECT_EQ(log, (Log{"Combo1 click 750 #2", "Combo1 click 300 #0"}));
}

TEST_F(FormEvents, ClearingAListRunsNothing) {
    fill_sizes();
    form.choose_index("Combo1", 1);
    log.clear();
    form.clear("Combo1");
    EXPECT_TRUE(form.at("Combo1").entries.empty());
    EXPECT_EQ(form.at("Combo1").index, -1);
    EXPECT_TRUE(log.empty());
}

// Writing a list's text runs nothing; a text equal to an entry chooses it.
struct ListTextCase {
    std::string_view name;
    std::string_view text;
    // The index the list holds after the write, -1 when no entry equals the text. The match is
    // exact: "300 " with its blank chooses nothing.
    int index;
};

constexpr auto list_text_cases = std::to_array<ListTextCase>({
    {"first_entry", "300", 0},
    {"last_entry", "750", 2},
    {"typed_size", "600", -1},
    {"entry_with_blank", "300 ", -1},
    {"empty", "", -1},
});

class ListText : public FormEvents, public testing::WithParamInterface<ListTextCase> {};

TEST_P(ListText, ChoosesAMatchingEntrySilently) {
    const ListTextCase &c = GetParam();
    fill_sizes();
    // Starts at index 1, which no row expects, so a write that left the index alone would fail in
    // every row.
    form.choose_index("Combo1", 1);
    log.clear();
    form.set_text("Combo1", c.text);
    EXPECT_EQ(form.text("Combo1"), c.text);
    EXPECT_EQ(form.at("Combo1").index, c.index);
    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ListText, testing::ValuesIn(list_text_cases), unit::CaseName{});

// Clearing sets the index to -1 and refilling does not choose anything for the test, so the write
// has to find 500 among the new entries.
TEST_F(FormEvents, WritingTheShownTextAfterARefillChoosesItsEntry) {
    fill_sizes();
    form.choose_index("Combo1", 1);
    form.clear("Combo1");
    fill_sizes();
    log.clear();
    form.set_text("Combo1", "500");
    EXPECT_EQ(form.text("Combo1"), "500");
    EXPECT_EQ(form.at("Combo1").index, 1) << "a text equal to an entry chooses that entry";
    EXPECT_TRUE(log.empty());
}

TEST_F(FormEvents, CheckBoxRunsClickOnlyWhenItsTickChanges) {
    form.set_ticked("Check1", true);
    EXPECT_EQ(log, Log{"Check1 click ticked"});
    form.set_ticked("Check1", true);
    EXPECT_EQ(log, Log{"Check1 click ticked"}) << "the same tick is no change";
    form.set_ticked("Check1", false);
    EXPECT_EQ(log, (Log{"Check1 click ticked", "Check1 click clear"}));
}

TEST_F(FormEvents, ClickFlipsTheCheckBoxAndRunsItsClick) {
    form.click("Check1");
    EXPECT_TRUE(form.at("Check1").ticked);
    form.click("Check1");
    EXPECT_FALSE(form.at("Check1").ticked);
    EXPECT_EQ(log, (Log{"Check1 click ticked", "Check1 click clear"}));
}

TEST_F(FormEvents, ClickOnAButtonRunsItsClick) {
    form.click("Command1");
    form.click("Command1");
    EXPECT_EQ(log, (Log{"Command1 click +", "Command1 click +"}));
}

} // namespace

// What a person does: an edit lasts until the person leaves the field, and
// a list field ends it holding one of its entries or what it held before.
class PersonsEdits : public FormEvents {
  protected:
    // Only Text1 gets a leave handler, so the end of an edit in Text2 logs nothing. The list
    // starts on 300 at index 0, the text it falls back to, and the log is emptied of the click
    // that this choice ran.
    PersonsEdits() {
        form.on_leave("Text1", [this] { log.push_back("Text1 leave " + state("Text1")); });
        fill_sizes();
        form.choose_index("Combo1", 0);
        log.clear();
    }
};

TEST_F(PersonsEdits, AKeystrokeInABoxRunsItsChangeAndItsLeaveWaitsForTheEnd) {
    // Each edit passes the whole text the box holds after the keystroke, not the character added.
    form.edit("Text1", "1");
    form.edit("Text1", "12");
    EXPECT_TRUE(form.editing(*form.name_of("Text1")));
    form.leave("Text1");
    form.leave("Text1"); // no edit open: nothing
    EXPECT_EQ(log, (Log{"Text1 change 1", "Text1 change 12", "Text1 leave 12"}));
    EXPECT_FALSE(form.editing(*form.name_of("Text1")));
}

struct LeaveCase {
    std::string_view name;
    std::string_view typed;
    std::string_view text_after;
    int index_after;
    // Whether leaving runs the list's click. The test expects the 750 entry by a fixed text, so a
    // new row that clicks with another size needs that expectation changed too.
    bool clicked;
};

// Leaving compares with the entry held before the edit: 750 is a new choice and clicks, 300 is the
// one already held and does not.
constexpr auto leave_cases = std::to_array<LeaveCase>({
    {"an_entry_is_picked", "750", "750", 2, true},
    {"another_text_is_put_back", "600", "300", 0, false},
    {"an_entry_with_a_blank_is_another_text", "750 ", "300", 0, false},
    {"the_text_it_held_runs_nothing", "300", "300", 0, false},
});

class ListLeave : public PersonsEdits, public testing::WithParamInterface<LeaveCase> {};

TEST_P(ListLeave, TakesOnlyTheListsEntries) {
    const LeaveCase &c = GetParam();
    form.edit("Combo1", c.typed);
    EXPECT_EQ(form.text("Combo1"), c.typed) << "while typing the field holds the text";
    EXPECT_TRUE(log.empty()) << "typing into a list runs nothing";
    form.leave("Combo1");
    EXPECT_EQ(form.text("Combo1"), c.text_after);
    EXPECT_EQ(form.at("Combo1").index, c.index_after);
    EXPECT_EQ(log, c.clicked ? Log{"Combo1 click 750 #2"} : Log{});
}

INSTANTIATE_TEST_SUITE_P(Rows, ListLeave, testing::ValuesIn(leave_cases), unit::CaseName{});

// The click on Command1 first settles Combo1 on 500, so that entry precedes the button's. Editing
// Text2 closes Text1, and the pick closes Text2 before it chooses 750.
TEST_F(PersonsEdits, AnyOtherActionEndsAnOpenEditFirst) {
    form.edit("Combo1", "500");
    form.click("Command1");
    form.edit("Text1", "7");
    form.edit("Text2", "5");
    form.pick("Combo1", 2);
    EXPECT_EQ(log, (Log{"Combo1 click 500 #1", "Command1 click +", "Text1 change 7",
                        "Text1 leave 7", "Text2 change 5", "Combo1 click 750 #2"}));
}

// The 900 is no entry, so the list goes back to 300 within the same call and no click is logged.
TEST_F(PersonsEdits, TypingIsAnEditAndItsEnd) {
    form.type("Text1", "80");
    form.type("Combo1", "900");
    EXPECT_EQ(log, (Log{"Text1 change 80", "Text1 leave 80"}));
    EXPECT_EQ(form.text("Combo1"), "300");
}

TEST_F(PersonsEdits, TabsAndLineEndsNeverEnterAField) {
    form.edit("Text1", "1\t2\r\n");
    EXPECT_EQ(form.text("Text1"), "12");
    // Had the tab stayed, the text would match no entry and the list would return to 300.
    form.type("Combo1", "500\t");
    EXPECT_EQ(form.text("Combo1"), "500");
}

// The handlers write to this fixture's log, so a click run by the copy would appear there. The
// copy still settles on 750, at index 2.
TEST_F(PersonsEdits, ACopyKeepsTheOpenEditWithoutTheHandlers) {
    form.edit("Combo1", "750");
    Form copy(form);
    EXPECT_TRUE(copy.editing(*copy.name_of("Combo1")));
    copy.leave("Combo1");
    EXPECT_EQ(copy.at("Combo1").index, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(form.editing(*form.name_of("Combo1"))) << "the original's edit stays open";
}

// The journal keeps what a person did, as it was done: the program's own
// writes and what its handlers do are not a person's.
class PersonsJournal : public PersonsEdits {
  protected:
    using Kind = PersonAction::Kind;
    // The defaults are what the journal holds for parts an action does not use: a pick has an
    // empty text, the others the index -1.
    static PersonAction action(Kind kind, std::string control, std::string text = {},
                               int index = -1) {
        return {kind, std::move(control), std::move(text), index};
    }
};

TEST_F(PersonsJournal, KeepsEachActionOfThePersonInOrder) {
    form.edit("Text1", "1");
    form.edit("Text1", "12");
    form.pick("Combo1", 2); // ends the edit of Text1 itself
    form.type("Text2", "5");
    form.click("Check1");
    form.finish_edit(); // nothing open: not an action
    form.leave("Text1");
    form.edit("Combo1", "300");
    // This one closes Combo1's open edit and so is recorded, without a control's name.
    form.finish_edit();
    EXPECT_EQ(form.journal(), (std::vector<PersonAction>{
                                  action(Kind::edit, "Text1", "1"),
                                  action(Kind::edit, "Text1", "12"),
                                  action(Kind::pick, "Combo1", {}, 2),
                                  action(Kind::type, "Text2", "5"),
                                  action(Kind::click, "Check1"),
                                  action(Kind::edit, "Combo1", "300"),
                                  action(Kind::finish_edit, {}),
                              }));
}

TEST_F(PersonsJournal, LeavesOutTheProgramsWritesAndWhatItsHandlersDo) {
    form.on_click("Command1", [this] {
        // These are a person's calls made from within a handler: they take effect, as the 70 at
        // the end shows, but the journal keeps just the click that led to them.
        form.type("Text1", "70");
        form.pick("Combo1", 1);
    });
    form.set_text("Text2", "3");
    form.choose_index("Combo1", 2);
    form.set_ticked("Check1", true);
    form.click("Command1");
    EXPECT_EQ(form.journal(), (std::vector<PersonAction>{action(Kind::click, "Command1")}));
    EXPECT_EQ(form.text("Text1"), "70");
}

TEST_F(PersonsJournal, DoneAgainOnANewFormGivesTheSameForm) {
    form.edit("Text1", "4");
    form.pick("Combo1", 1);
    form.click("Check1");
    form.edit("Combo1", "75");
    const Form copy(form);
    EXPECT_EQ(copy.journal(), form.journal()) << "a copy keeps the journal";

    Form again{controls};
    // The starting entries and choice are the program's writes, absent from the journal, so the
    // new form must be given them before the replay.
    for (const char *size : {"300", "500", "750"})
        again.add_item("Combo1", size);
    again.choose_index("Combo1", 0);
    for (const PersonAction &done : form.journal())
        EXPECT_TRUE(again.redo(done));
    for (const Control &c : form.controls()) {
        const Control &other = again.at(c.name);
        EXPECT_EQ(other.text, c.text) << c.name;
        EXPECT_EQ(other.index, c.index) << c.name;
        EXPECT_EQ(other.ticked, c.ticked) << c.name;
    }
    EXPECT_TRUE(again.editing(*again.name_of("Combo1"))) << "the open edit is open again";
    // Redoing an action records it too, so the journals match. The failing redo comes after this
    // comparison.
    EXPECT_EQ(again.journal(), form.journal());
    EXPECT_FALSE(again.redo(action(Kind::click, "Command9"))) << "a control the form lacks";
}
