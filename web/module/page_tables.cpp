// Writes the page's modules of the tables the module and the views share,
// into the folder given: snapshot_format.mjs (the snapshot's records and
// fields and the names of its values, from snapshot_format.h) and
// separator_rule.mjs (the separators a person may ask for and the locale
// sign written as it is, from decimal_separator.h). Run by the web build.
#include "decimal_separator.h"
#include "form_json.h"
#include "snapshot_format.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr std::string_view written_by =
    "// Written by the web build (web/module/page_tables.cpp) from ";

// A frozen value the page's bundler may leave out where nothing of the page
// reads it (the table of fields documents the format for a reader).
constexpr std::string_view frozen = "/* @__PURE__ */ Object.freeze(";

template <typename Value, std::size_t N>
std::string names_object(const std::array<web::ValueName<Value>, N> &names) {
    std::string out = std::string(frozen) + "{";
    for (const web::ValueName<Value> &row : names)
        out += web::json_string(row.key) + ": " + web::json_string(row.name) + ", ";
    return out + "})";
}

std::string fields_of(web::Record record) {
    std::string out = std::string(frozen) + "{";
    for (const web::Field &f : web::snapshot_fields)
        if (f.record == record)
            out += web::json_string(f.name) + ": " + web::json_string(f.value) + ", ";
    return out + "})";
}

std::string snapshot_format() {
    std::string out = std::string(written_by) + "web/module/snapshot_format.h.\n";
    out += "// The names the snapshot writes for the controls' kinds, alignments and\n"
           "// line styles, by the program's names for them.\n";
    out += "export const kinds = " + names_object(web::kind_names) + ";\n";
    out += "export const aligns = " + names_object(web::align_names) + ";\n";
    out += "export const styles = " + names_object(web::style_names) + ";\n";
    out += "// Each record's fields and the kind of value each holds.\n";
    out += "export const fields = " + std::string(frozen) + "{\n";
    for (const web::RecordName &record : web::record_names)
        out += "  " + web::json_string(record.name) + ": " + fields_of(record.record) + ",\n";
    return out + "});\n";
}

std::string separator_rule() {
    std::string out = std::string(written_by) + "common/frame/decimal_separator.h.\n";
    out += "// The separators a person may ask for in place of the locale's; the one\n"
           "// locale sign written as it is, every other sign written as the last.\n";
    out += "export const askedSeparators = " + std::string(frozen) + "[";
    for (const char separator : calc::asked_separators)
        out += web::json_string(std::string_view(&separator, 1)) + ", ";
    out += "]);\n";
    out += "export const pointSign = " + web::json_string(calc::point_sign) + ";\n";
    out += "export const otherSignSeparator = " +
           web::json_string(std::string_view(&calc::other_sign_separator, 1)) + ";\n";
    return out;
}

bool write(const std::filesystem::path &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: page_tables FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const bool written = write(folder / "snapshot_format.mjs", snapshot_format()) &&
                         write(folder / "separator_rule.mjs", separator_rule());
    if (!written) {
        std::cerr << "page_tables: cannot write into " << folder << '\n';
        return 1;
    }
    return 0;
}
