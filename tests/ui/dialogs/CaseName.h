#pragma once
// Test names for a dialog's add cases, in words: "variant2_row3_length12_5", the same
// from run to run (the parameter's bytes would print pointers).
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/dialogs/DialogDriver.h"

namespace tpcalc::test {

inline std::string AddCaseName(const ::testing::TestParamInfo<AddCase>& info) {
    const AddCase& c = info.param;
    std::string name = "variant" + std::to_string(c.variant) + "_row" + std::to_string(c.row) + "_length";
    for (const char* p = c.entry.length; p && *p; ++p) name += (*p >= '0' && *p <= '9') ? *p : '_';
    return name;
}

}  // namespace tpcalc::test
