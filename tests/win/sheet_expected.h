// The sheets a scenario of tests/scenarios expects: its "sheet: " lines,
// one list a `sheet` step, as calc_script prints them.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace win_test {

inline std::vector<std::vector<std::string>> expected_sheets(const std::string &scenario) {
    std::ifstream in(std::string(CALC_SOURCE_DIR) + "/tests/scenarios/" + scenario + ".expected");
    std::vector<std::vector<std::string>> sheets;
    bool in_sheet = false;
    constexpr std::string_view prefix = "sheet: ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) != 0) {
            in_sheet = false;
            continue;
        }
        if (!in_sheet)
            sheets.emplace_back();
        in_sheet = true;
        sheets.back().push_back(line.substr(prefix.size()));
    }
    return sheets;
}

// The lines as text on the Windows clipboard: each ended by CR LF.
inline std::string windows_text(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace win_test
