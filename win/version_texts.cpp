// version_texts PROGRAM OUT.h: the texts of a Windows program's version
// resource, its caption and its summary from its row of the registry (or
// room_schedule's own texts), as the two macros the resource script of the
// program includes. version_texts --installer OUT.cmake: every program's
// name, caption and summary for the installer's build. A program of the
// build machine, built and run while the Windows programs are cross-built.
#include "program_texts.h"
#include "rows.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

struct Texts {
    std::string_view name;
    std::string_view caption;
    std::string_view summary;
};

// The texts of the rows alone, taken when this compiles: nothing of the
// windows the rows name is linked; then room_schedule's.
consteval std::array<Texts, programs::rows.size() + 1> texts_of_rows() {
    std::array<Texts, programs::rows.size() + 1> texts{};
    for (std::size_t i = 0; i < programs::rows.size(); ++i)
        texts[i] = {programs::rows[i].name, programs::rows[i].caption, programs::rows[i].summary};
    texts.back() = {schedule_gui::program_name, schedule_gui::program_title,
                    schedule_gui::program_summary};
    return texts;
}

constexpr auto row_texts = texts_of_rows();

// A string of a resource script: in quotes, each quote doubled.
std::string rc_string(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A string of a CMake script: in quotes, each quote, backslash, dollar and
// semicolon escaped.
std::string cmake_string(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || c == '$' || c == ';')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The names, captions and summaries of every program, as the variables of a
// CMake script that the installer's build includes.
int write_installer_texts(const char *path) {
    std::string script = "set(CALC_INSTALLED_PROGRAMS";
    for (const Texts &texts : row_texts)
        script += " " + std::string(texts.name);
    script += ")\n";
    for (const Texts &texts : row_texts) {
        const std::string name(texts.name);
        script += "set(CALC_CAPTION_" + name + " " + cmake_string(texts.caption) + ")\n";
        script += "set(CALC_SUMMARY_" + name + " " + cmake_string(texts.summary) + ")\n";
    }
    std::FILE *out = std::fopen(path, "w");
    const bool written = out && std::fputs(script.c_str(), out) >= 0;
    if (!out || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "version_texts: cannot write %s\n", path);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fputs("usage: version_texts PROGRAM OUT.h | version_texts --installer OUT.cmake\n",
                   stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "--installer")
        return write_installer_texts(argv[2]);
    for (const Texts &texts : row_texts) {
        if (texts.name != name)
            continue;
        std::FILE *out = std::fopen(argv[2], "w");
        const bool written =
            out &&
            std::fprintf(out, "#define CALC_DESCRIPTION %s\n#define CALC_COMMENT %s\n",
                         rc_string(texts.caption).c_str(), rc_string(texts.summary).c_str()) > 0;
        if (!out || std::fclose(out) != 0 || !written) {
            std::fprintf(stderr, "version_texts: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "version_texts: no program %s\n", argv[1]);
    return 2;
}
