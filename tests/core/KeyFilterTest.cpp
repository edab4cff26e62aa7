// The key filter of numeric edits: which typed characters pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/KeyFilter.h"

namespace tpcalc {
namespace {

TEST(KeyFilter, OnlyDigitsThePointTheSeparatorAndBackspacePass) {
    const struct {
        char separator;
        std::u32string passes;
        std::u32string refused;
    } cases[] = {
        {'.', U"059.\b", U",-+ aEб\x03\x16\r\x1b"},
        {',', U"059.,\b", U"-+ aEб\x03\x16\r\x1b"},
    };
    for (const auto& c : cases) {
        for (char32_t ch : c.passes) EXPECT_TRUE(KeyFilterPasses(ch, c.separator)) << std::uint32_t{ch};
        for (char32_t ch : c.refused) EXPECT_FALSE(KeyFilterPasses(ch, c.separator)) << std::uint32_t{ch};
        EXPECT_FALSE(KeyFilterPasses(U'\0', c.separator));
    }
}

}  // namespace
}  // namespace tpcalc
