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

struct ExpectedRegime {
    std::string inlet, outlet, air, result;
};

// The lines "regime I/O/A: T" a scenario's `regimes` step prints.
inline std::vector<ExpectedRegime> expected_regimes(const std::string &scenario) {
    std::ifstream in(std::string(CALC_SOURCE_DIR) + "/tests/scenarios/" + scenario + ".expected");
    std::vector<ExpectedRegime> regimes;
    constexpr std::string_view prefix = "regime ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) != 0)
            continue;
        const std::size_t first = line.find('/');
        const std::size_t second = line.find('/', first + 1);
        const std::size_t colon = line.find(": ", second);
        regimes.push_back({line.substr(prefix.size(), first - prefix.size()),
                           line.substr(first + 1, second - first - 1),
                           line.substr(second + 1, colon - second - 1), line.substr(colon + 2)});
    }
    return regimes;
}

// The lines as text on the Windows clipboard: each ended by CR LF.
inline std::string windows_text(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

} // namespace win_test
