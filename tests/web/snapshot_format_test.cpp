// Every program's snapshot as its window opens, and the answers to a pick
// and a press, read back and held against the format's table that the
// page reads them by (snapshot_format.h): each record holds only the
// table's fields, each field a value of the table's kind, every field the
// table writes always is there, the kinds, alignments and line styles are
// the table's names, and every field of the table is written by some
// program.
#include "form_json.h"
#include "json.h"
#include "snapshot_format.h"
#include "web_programs.h"
#include "web_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using schedule::json::Value;
using web::Record;

// What the check found wrong, and the fields it saw, by record and name.
struct Check {
    // Faults are gathered here instead of failing at once, so one run reports them all, each with
    // its path.
    std::vector<std::string> wrong;
    // Only ever added to, across all programs; the end of the test compares it with the whole
    // table.
    std::set<std::pair<std::string, std::string>> seen;
};

// Null means that the name is no record of the table. of_kind relies on this to tell a nested
// record from a plain kind.
const web::RecordName *record_named(std::string_view name) {
    for (const web::RecordName &row : web::record_names)
        if (row.name == name)
            return &row;
    return nullptr;
}

template <typename Value_, std::size_t N>
bool has_name(const std::array<web::ValueName<Value_>, N> &names, std::string_view name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const auto &row) { return row.name == name; });
}

// An empty array passes, since all_of holds for no entries; a value that is not an array does not.
bool strings(const Value &value) {
    const auto *array = value.array();
    return array && std::all_of(array->begin(), array->end(),
                                [](const Value &entry) { return entry.string() != nullptr; });
}

// Declared ahead because it and of_kind call each other: a record's field may itself be a record
// or an array of records.
void check_record(const web::RecordName &record, const Value &value, const std::string &where,
                  Check &check);

// Whether the value is of the kind the table gives for a field.
bool of_kind(std::string_view kind, const Value &value, const std::string &where, Check &check) {
    constexpr std::string_view or_null = " | null";
    // This suffix must come off before the [] test. A kind "X[] | null" first becomes "X[]" and
    // then "X"; in the other order the brackets would not be at the end. A value that is not null
    // goes on to be checked against the shortened kind.
    if (kind.ends_with(or_null)) {
        kind.remove_suffix(or_null.size());
        if (std::holds_alternative<std::nullptr_t>(value.data))
            return true;
    }
    if (kind.ends_with("[]")) {
        kind.remove_suffix(2);
        const auto *array = value.array();
        const web::RecordName *record = record_named(kind);
        if (!array || !record)
            return false;
        // Faults inside the entries do not make this false. check_record has already noted them
        // under their own paths, such as where[0].name, so the array itself counts as being of its
        // kind.
        for (std::size_t i = 0; i < array->size(); ++i)
            check_record(*record, (*array)[i], where + "[" + std::to_string(i) + "]", check);
        return true;
    }
    if (const web::RecordName *record = record_named(kind)) {
        check_record(*record, value, where, check);
        return value.object() != nullptr;
    }
    // Null when the value is not a string, so the name kinds below test it before they look it up.
    const std::string *text = value.string();
    if (kind == "text")
        return text != nullptr;
    if (kind == "number")
        return std::holds_alternative<schedule::json::Number>(value.data);
    if (kind == "boolean")
        return value.boolean() != nullptr;
    if (kind == "names" || kind == "texts")
        return strings(value);
    // Exactly four entries, each readable as an integer.
    if (kind == "twips") {
        const auto *array = value.array();
        return array && array->size() == 4 &&
               std::all_of(array->begin(), array->end(),
                           [](const Value &length) { return length.integer().has_value(); });
    }
    if (kind == "kind")
        return text && has_name(web::kind_names, *text);
    if (kind == "align")
        return text && has_name(web::align_names, *text);
    if (kind == "style")
        return text && has_name(web::style_names, *text);
    // The members are keyed by index, so there are no fixed names to check. Each value must be a
    // string of seven bytes, and an empty object passes.
    if (kind == "colour values by index") {
        const auto *object = value.object();
        return object && std::all_of(object->begin(), object->end(), [](const auto &member) {
                   return member.value.string() && member.value.string()->size() == 7;
               });
    }
    // A kind added to the table without a branch here fails the test through this entry. True is
    // returned so that the caller does not add a second, misleading "not ..." for the same field.
    check.wrong.push_back(where + ": the table's kind " + std::string(kind) + " is not checked");
    return true;
}

void check_record(const web::RecordName &record, const Value &value, const std::string &where,
                  Check &check) {
    // Both directions are needed: the first loop goes through what was written and finds extra
    // fields and wrong kinds, the second goes through the table and finds what is absent.
    const auto *object = value.object();
    if (!object) {
        check.wrong.push_back(where + ": no " + std::string(record.name));
        return;
    }
    for (const auto &member : *object) {
        const std::string at = where + "." + member.name;
        // The record is part of the match, so a name that belongs only to another record is still
        // reported.
        const auto field = std::find_if(
            web::snapshot_fields.begin(), web::snapshot_fields.end(), [&](const web::Field &f) {
                return f.record == record.record && f.name == member.name;
            });
        if (field == web::snapshot_fields.end()) {
            check.wrong.push_back(at + ": not a field of " + std::string(record.name));
            continue;
        }
        // Noted before the kind is checked, so a field with a wrong value is reported once and not
        // again as never written.
        check.seen.emplace(record.name, member.name);
        if (!of_kind(field->value, member.value, at, check))
            check.wrong.push_back(at + ": not " + std::string(field->value));
    }
    // An empty f.written marks a field that must always be there. The others may be absent here,
    // but some program has to write them before the test ends.
    for (const web::Field &f : web::snapshot_fields)
        if (f.record == record.record && f.written.empty() && !value.member(f.name))
            check.wrong.push_back(where + ": no " + std::string(f.name));
}

void check_text(Record record, const std::string &text, const std::string &where, Check &check) {
    const auto parsed = schedule::json::parse(text);
    const Value *value = std::get_if<Value>(&parsed);
    // A failed ASSERT leaves only this helper. The caller goes on to its next text, so one
    // unreadable answer does not hide the rest.
    ASSERT_NE(value, nullptr) << where << ": " << text;
    for (const web::RecordName &row : web::record_names)
        if (row.record == record)
            check_record(row, *value, where, check);
}

TEST(SnapshotFormat, EveryProgramWritesItsWindowAndAnswersByTheTable) {
    // One check for all programs, because no single window has to write every field.
    Check check;
    for (const std::string &program : web::web_program_names()) {
        web::WebSession session;
        ASSERT_TRUE(session.open(program, ','));
        // New for each window, and given its opening state before any answer: the same object goes
        // on into both outcome_json calls.
        web::ChangedControls changes;
        check_text(Record::snapshot, changes.opened(session.form(), session.activation().messages),
                   program, check);
        // A pick of the first list's other entry and a press of the
        // calculate button.
        const auto &controls = session.form().controls();
        // More than one entry is required so that there is another to pick. A program without such
        // a list skips the pick and gets only the press.
        const auto list = std::find_if(controls.begin(), controls.end(), [](const auto &c) {
            return c.kind == calc::ControlKind::ComboBox && c.entries.size() > 1;
        });
        if (list != controls.end()) {
            // Copied before the pick runs, since its handlers may change the controls that list
            // points into.
            const std::string name = list->name;
            // Valid whatever is selected: index 0 gives 1, and 2 or no selection gives 0.
            const int other = list->index == 0 ? 1 : 0;
            check_text(Record::answer,
                       web::outcome_json(session, session.pick(name, other), changes, name),
                       program + " pick", check);
        }
        check_text(Record::answer,
                   web::outcome_json(session, session.click("cmdRaschet"), changes, "cmdRaschet"),
                   program + " press", check);
    }
    // An answer with a message: 20 sections, where 16 is the most for the
    // 750 mm size.
    web::WebSession session;
    ASSERT_TRUE(session.open("ln_calc", ','));
    web::ChangedControls changes;
    // The snapshot returned is not checked here; the call gives changes the opening state, as in
    // the loop above.
    changes.opened(session.form(), {});
    const auto &sizes = session.form().at("Combo1").entries;
    const auto size = std::find(sizes.begin(), sizes.end(), "750");
    // Without the entry, the subtraction below would give an index past the end of the list.
    ASSERT_NE(size, sizes.end());
    // The size goes first, because the limit that 20 must exceed belongs to it.
    session.pick("Combo1", static_cast<int>(size - sizes.begin()));
    const web::Outcome typed = session.type("Sekchia", "20");
    // Makes sure the answer really carries a message; otherwise the check after it would say
    // nothing about the message's fields.
    ASSERT_EQ(typed.messages.size(), 1u);
    check_text(Record::answer, web::outcome_json(session, typed, changes, "Sekchia"),
               "ln_calc sections", check);

    // Compared with an empty list rather than tested with empty(), so a failure prints the
    // entries.
    EXPECT_EQ(check.wrong, std::vector<std::string>{});
    std::vector<std::string> never;
    for (const web::Field &f : web::snapshot_fields) {
        // The result is used directly, so each record named in snapshot_fields needs its row in
        // record_names.
        const auto record = std::find_if(web::record_names.begin(), web::record_names.end(),
                                         [&](const auto &row) { return row.record == f.record; });
        // Optional fields count too. A new one needs a program, or a session like the one above,
        // that makes it appear.
        if (!check.seen.contains({std::string(record->name), std::string(f.name)}))
            never.push_back(std::string(record->name) + "." + std::string(f.name));
    }
    EXPECT_EQ(never, std::vector<std::string>{});
}

} // namespace
