// The project file's reader on arbitrary bytes: a file from a colleague is
// untrusted. Nothing may crash, hang or trip a sanitizer, and:
// - the JSON reader's value, written and read again, writes the same text;
// - a schedule that opens, saved again, opens to the same text, with its
//   rows and none refused.
#include "json.h"
#include "project_file.h"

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
    std::fprintf(stderr, "project_file_fuzz: %s\n", property);
    std::abort();
}

void check_json(std::string_view text) {
    const auto value = schedule::json::parse(text);
    if (!std::holds_alternative<schedule::json::Value>(value))
        return;
    const std::string written = schedule::json::write(std::get<schedule::json::Value>(value));
    const auto again = schedule::json::parse(written);
    expect(std::holds_alternative<schedule::json::Value>(again), "written JSON reads back");
    expect(schedule::json::write(std::get<schedule::json::Value>(again)) == written,
           "written JSON writes the same again");
}

void check_project(std::string_view text) {
    const auto opened = schedule::read_project(text, ',');
    if (!std::holds_alternative<schedule::OpenedProject>(opened))
        return;
    const schedule::Schedule &schedule = std::get<schedule::OpenedProject>(opened).schedule;
    const std::string saved = schedule::project_text(schedule);
    const auto again = schedule::read_project(saved, ',');
    expect(std::holds_alternative<schedule::OpenedProject>(again), "a saved schedule opens");
    const auto &reopened = std::get<schedule::OpenedProject>(again);
    expect(reopened.refused.empty(), "no row of a saved schedule is refused");
    expect(reopened.schedule.size() == schedule.size(), "the rows are all there");
    expect(schedule::project_text(reopened.schedule) == saved, "it saves the same text again");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    check_json(text);
    check_project(text);
    return 0;
}
