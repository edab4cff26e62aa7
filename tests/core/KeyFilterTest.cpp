// The key filter of numeric edits: which typed characters pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/KeyFilter.h"

namespace tpcalc {
namespace {

// Both separators pass whatever the locale: "12,5" typed under a point locale must reach
// the edit, not become 125.
TEST(KeyFilter, OnlyDigitsBothSeparatorsAndBackspacePass) {
    for (char32_t ch : std::u32string(U"059.,\b")) EXPECT_TRUE(KeyFilterPasses(ch)) << std::uint32_t{ch};
    for (char32_t ch : std::u32string(U"-+ aEб\x03\x16\r\x1b\u066b"))
        EXPECT_FALSE(KeyFilterPasses(ch)) << std::uint32_t{ch};
    EXPECT_FALSE(KeyFilterPasses(U'\0'));
}

}  // namespace
}  // namespace tpcalc
