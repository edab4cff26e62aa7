// The dates as the windows and TOML write them, padded, and a date out of the calendar
// (a file's slip reported back) still written as printf wrote it.
#include <gtest/gtest.h>

#include "core/tariff/Tariff.h"

namespace tpcalc {
namespace {

TEST(Date, WrittenPaddedAsTheWindowsAndTomlWriteIt) {
    const struct {
        Date date;
        const char* text;
        const char* iso;
    } kCases[] = {
        {{2027, 1, 1}, "01.01.2027", "2027-01-01"},  {{1, 12, 31}, "31.12.0001", "0001-12-31"},
        {{9999, 10, 9}, "09.10.9999", "9999-10-09"}, {{0, 0, 0}, "00.00.0000", "0000-00-00"},
        {{-5, 2, 3}, "03.02.-005", "-005-02-03"},    {{12345, 100, 7}, "07.100.12345", "12345-100-07"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(c.date.Text(), c.text);
        EXPECT_EQ(c.date.Iso(), c.iso);
    }
}

}  // namespace
}  // namespace tpcalc
