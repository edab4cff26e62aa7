// Amounts written and read as text: plain and exponent forms, refusals, the comma separator.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Errors.h"
#include "core/ExtendedLiteral.h"
#include "core/MessageText.h"
#include "core/NumberText.h"
#include "tests/core/ErrorMessage.h"
#include "tests/core/ExtendedTesting.h"
#include "tests/core/Separator.h"

namespace tpcalc {
namespace {

// Checks both directions between amounts and text, mostly through tables of exact expected
// results. AmountToText writes at most 15 significant digits from a double, while TextToAmount
// reads into the wider Extended, so a text can be readable and still be too large to store.
// ReadAmount adds the narrowing to double and the ban on negatives. The separator tests set the
// decimal separator through a SeparatorScope object that must stay alive while the checks run.
TEST(NumberText, AmountToTextPlainAndExponent) {
    // Plain form covers magnitudes from 0.0001 up to 15 whole digits; outside that the exponent
    // form is used. The choice follows the rounded digits: 999999999999999.5 has a 5 as its 16th
    // digit, carries to 1 followed by 15 zeros, and so comes out as 1E15.
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1234.5, "1234.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {999999999999999.5, "1E15"},
        {1e15, "1E15"},
        {1e16, "1E16"},
        {1.5e15, "1.5E15"},
        {100, "100"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-5"},
        {1.25e-10, "1.25E-10"},
        {-2.5, "-2.5"},
        {-1.5e20, "-1.5E20"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases) EXPECT_EQ(AmountToText(c.x), c.text) << c.text;
}

TEST(NumberText, TextToAmountReadsNumbers) {
    // An exponent mark without digits counts as exponent 0, and a lone separator reads as zero.
    // Too small a value is not an error: 1E-4999 becomes 0. 1E400 is kept because Extended reaches
    // about 1.19E4932.
    const struct {
        const char* text;
        Extended value;
    } cases[] = {
        {"12.5", 12.5_ext},
        {" 7 ", 7},
        {"+4", 4},
        {"-4", -4},
        {"1e3", 1000},
        {"5E", 5},
        {"5E+", 5},
        {"5e-", 5},
        {".", 0},
        {"5.", 5},
        {".5", 0.5_ext},
        {"  -.5e-1  ", -0.05_ext},
        {"0.1", 0.1_ext},
        {"007", 7},
        {"1E400", 1E400_ext},
        {"1E0500", 1E500_ext},
        {"0E4999", 0},
        {"1E-4999", 0},
        {"1E4932", 1E4932_ext},
        {"4.5E-3", 0.0045_ext},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToAmount(c.text), c.value) << c.text;
    // The sign of a zero survives reading, so it is checked on the sign bit itself.
    EXPECT_TRUE(TextToAmount("-0").SignBit());
}

TEST(NumberText, TextToAmountRefusesWithTheWholeText) {
    // Only spaces at the ends are skipped; tabs and inner spaces are refused. 1E4933 is well
    // formed but beyond Extended, and gets the same error as malformed text.
    for (const char* text : {"",    "   ", "1.2.3", "1,2.3", "12,,5", "1E5000", "1E4933", "E5",  "+",     "-",
                             "1 2", "\t5", "5\t",   "- 5",   "5 E3",  "0x10",   "inf",    "nan", "1e5.5", "١"}) {
        std::string message(1, '\'');
        message.append(VisibleText(text)).append("' is not a valid floating point value");  // the tab shown as ␉
        EXPECT_EQ(MessageOf<ConversionError>([text] { TextToAmount(text); }), message) << text;
    }
}

TEST(NumberText, TheCommaSeparator) {
    const test::SeparatorScope comma(',');
    EXPECT_EQ(TextToAmount("12,5"), 12.5_ext);
    EXPECT_EQ(TextToAmount(","), 0);
    EXPECT_EQ(TextToAmount("125"), 125);
    EXPECT_EQ(AmountToText(28533.15), "28533,15");
    EXPECT_EQ(AmountToText(1234.5), "1234,5");
    // The separator also applies to the digits before the exponent.
    EXPECT_EQ(AmountToText(1.5e15), "1,5E15");
    EXPECT_EQ(AmountToText(0.00012), "0,00012");
}

// Both separators read as the decimal one under every locale's separator; amounts are
// still written with the locale's.
TEST(NumberText, BothSeparatorsReadUnderEveryLocale) {
    for (const char separator : {'.', ','}) {
        const test::SeparatorScope scope(separator);
        for (const char* text : {"12.5", "12,5", " 12,5 ", "12,50E0", "12.5e+0"})
            EXPECT_EQ(TextToAmount(text), 12.5_ext) << text << " under " << separator;
        EXPECT_EQ(TextToAmount(","), 0);
        EXPECT_EQ(TextToAmount(",5"), 0.5_ext);
        // One separator of either kind is allowed per text, and neither works as a thousands mark.
        for (const char* text : {"1,2.3", "1.2,3", "12,,5", "1,2,3", "1 000,5"})
            EXPECT_THROW(TextToAmount(text), ConversionError) << text << " under " << separator;
        EXPECT_EQ(AmountToText(12.5), std::string("12") + separator + "5");
    }
}

TEST(NumberText, ReadAmountStoresADoubleAndRefusesNegatives) {
    EXPECT_EQ(ReadAmount("12.5"), 12.5);
    EXPECT_EQ(ReadAmount("1E308"), 1e308);
    // A negative zero is accepted, because its value is not below zero.
    const double zero = ReadAmount("-0");
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(MessageOf<OverflowError>([] { ReadAmount("1E400"); }), "Floating point overflow");
    // Just above the largest double, about 1.798E308, so reading succeeds and storing fails.
    EXPECT_EQ(MessageOf<OverflowError>([] { ReadAmount("1.8E308"); }), "Floating point overflow");
    EXPECT_EQ(MessageOf<NegativeValueError>([] { ReadAmount(" -4"); }), "' -4': значение не может быть отрицательным");
    // As a double this would shrink to zero, so the refusal has to come from the Extended value,
    // where it is still negative.
    EXPECT_EQ(MessageOf<NegativeValueError>([] { ReadAmount("-1E-400"); }),
              "'-1E-400': значение не может быть отрицательным");
    EXPECT_EQ(MessageOf<ConversionError>([] { ReadAmount("1..2"); }), "'1..2' is not a valid floating point value");
}

}  // namespace
}  // namespace tpcalc
