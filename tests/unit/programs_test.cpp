// The table of windows by program name holds exactly the programs of the
// build's list, each with a window that opens under its own caption.
#include "programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

class SilentMessageBox : public calc::MessageBox {
  public:
    void show(const std::string &, int, const std::string &) override {}
};

std::vector<std::string> build_list() {
    std::vector<std::string> names;
    std::istringstream list(CALC_PROGRAM_LIST);
    for (std::string name; std::getline(list, name, ',');)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Programs, TableHoldsTheBuildsList) {
    std::vector<std::string> table;
    for (const std::string_view name : program_names())
        table.emplace_back(name);
    std::sort(table.begin(), table.end());
    EXPECT_EQ(table, build_list());
}

TEST(Programs, EachOpensItsWindow) {
    SilentMessageBox boxes;
    for (const std::string &name : build_list()) {
        const WindowFactory make = find_program(name);
        ASSERT_NE(make, nullptr) << name;
        const auto window = make(',', boxes);
        window->activate();
        EXPECT_NE(window->form().text("Form1").find("Расчёт теплопроизводительности приборов"),
                  std::string::npos)
            << name;
    }
    EXPECT_EQ(find_program("calc"), nullptr);
}

} // namespace
