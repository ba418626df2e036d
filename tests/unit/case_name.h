// Names the rows of a table of cases after their own name field, so that a
// failing row is reported by name.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace unit {

struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case> &info) const {
        return std::string(info.param.name);
    }
};

// The two decimal separators every number-text test runs on.
inline constexpr char separators[] = {',', '.'};

} // namespace unit
