// The edge cases of the money rules, the number texts and the calculation state, as tables.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/CalculationState.h"
#include "core/Errors.h"
#include "core/KeyFilter.h"
#include "core/MessageText.h"
#include "core/Money.h"
#include "core/NumberText.h"
#include "tests/core/ExtendedTesting.h"
#include "tests/core/Separator.h"

namespace tpcalc {
namespace {

// Only an Error or a class derived from it is turned into text; an exception of another type
// leaves the function and fails the test by itself. A call that throws nothing gives "<no error>",
// so the failed comparison shows a missing error rather than a different wording.
template <class Error, class F>
std::string MessageOf(F f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(Money, KopeckStepIsTheDoubleJustAboveOneHundredth) {
    // This double lies about 2e-19 above 0.01, so 0.125 divided by it falls just under 12.5, in
    // line with the 0.12 expected of RoundMoney below.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(KopeckStep), 0x3F847AE147AE147Bu);
}

// The binary value of the double decides, not its decimal spelling. 0.375 is exact and gives 0.37,
// where halves to even would give 0.38; 2.675 is stored slightly below its decimal and gives 2.67,
// 0.035 slightly above and gives 0.04. 0.005 is exactly half of KopeckStep and goes to 0. The row
// for -0.125 tells towards zero from downwards.
TEST(Money, RoundMoneyGoesTowardsZeroAtExactHalves) {
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0.125, "0.12"},     {0.375, "0.37"},      {0.625, "0.62"},       {73210.875, "73210.87"},
        {1000.125, "1000.12"}, {2.675, "2.67"},    {0.035, "0.04"},       {0.015, "0.01"},
        {0.005, "0"},        {1234.565, "1234.57"}, {99.995, "100"},      {-0.125, "-0.12"},
        {28533.15, "28533.15"}, {0, "0"},          {1464217.5, "1464217.5"}, {85448, "85448"},
    };
    // Comparing texts allows for a result one ulp off the nearest double, since AmountToText keeps
    // 15 significant digits.
    for (const auto& c : cases) EXPECT_EQ(AmountToText(RoundMoney(c.x)), c.text) << c.x;
}

TEST(Money, RoundMoneyMayLandOneUlpAboveTheNearestDouble) {
    // As doubles, 35 times KopeckStep rounds to the neighbour above 0.35, while 35 divided by 100
    // would give 0.35 itself; the exact comparison notices if one is swapped for the other.
    EXPECT_EQ(RoundMoney(0.35), std::nextafter(0.35, 1.0));
    EXPECT_EQ(AmountToText(RoundMoney(0.35)), "0.35");
}

TEST(Money, RoundMoneyFailsWhenTheKopecksDoNotFit64Bits) {
    // A signed 64-bit count ends near 9.223e18 kopecks: 9.2e16 becomes 9.2e18 and fits, 9.3e16
    // does not. Infinity and NaN fail with the same error.
    EXPECT_EQ(RoundMoney(9.2e16), 9.2e16);
    for (double x : {9.3e16, -9.3e16, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(MessageOf<InvalidOperationError>([x] { RoundMoney(x); }),
                  "Invalid floating point operation")
            << x;
}

// The rows sit on or near half kopecks, where the order of roundings shows. 7.5 × 9761.45 is
// 73210.875, which a double holds exactly, so the cost goes down to 73210.87.
TEST(Money, ProductRuleRoundsTheProductToDoubleBeforeTheKopecks) {
    const struct {
        double basis;
        Extended rate;
        const char* cost;
        const char* vat;
    } cases[] = {
        {15, 1902.21_ext, "28533.15", "5706.63"},
        {7.5, 9761.45_ext, "73210.87", "14642.17"},
        {100, 483.05387_ext, "48305.39", "9661.08"},
        {250, 348.89222_ext, "87223.05", "17444.61"},
        {100, 371.32203_ext, "37132.2", "7426.44"},
        {0, 371.32203_ext, "0", "0"},
    };
    for (const auto& c : cases) {
        // The tax is taken from the cost already rounded to kopecks: 20% of 73210.87 is 14642.174,
        // hence 14642.17.
        const double cost = CostOf(c.basis, c.rate);
        EXPECT_EQ(AmountToText(cost), c.cost) << c.basis;
        EXPECT_EQ(AmountToText(VatOf(cost, kVat20)), c.vat) << c.basis;
    }
    // Rounded once from the extended product, 250 m would be 87223.06.
    EXPECT_GT(250 * 348.89222_ext, 87223.055_ext);
    // The product, about 3.49e17, fits a double easily but is beyond the 64-bit kopeck count.
    EXPECT_EQ(MessageOf<InvalidOperationError>([] { CostOf(1e15, 348.89222_ext); }),
              "Invalid floating point operation");
}

// A product beyond the largest double fails where it is stored, before any rounding.
TEST(Money, ProductTooLargeForADoubleOverflowsWhereItIsStored) {
    // About 3.49e309 against a largest double of about 1.8e308. The error type tells this failure
    // at the store from the later one at the kopecks.
    EXPECT_EQ(MessageOf<OverflowError>([] { CostOf(1e307, 348.89222_ext); }), "Floating point overflow");
    EXPECT_EQ(MessageOf<OverflowError>([] { CableCostOf(1e307, 1000.0_ext); }), "Floating point overflow");
    EXPECT_EQ(MessageOf<OverflowError>([] { StoreDouble(1e308_ext * 2); }), "Floating point overflow");
    // Stored, it fits; only the kopecks do not.
    EXPECT_EQ(MessageOf<InvalidOperationError>([] { CostOf(1e307, 1.5_ext); }),
              "Invalid floating point operation");
    // Zeros of either sign compare equal, so this shows that a negative zero is stored without an
    // error, not which sign it keeps.
    EXPECT_EQ(StoreDouble(-0.0_ext), 0.0);
}

TEST(Money, CableRowsMultiplyByFivePointZeroFiveAndTakeEighteenPercent) {
    // 100 m at 1000 per metre: 505000 exactly, VAT 90900.
    const double cost = CableCostOf(100, 1000.0_ext);
    EXPECT_EQ(AmountToText(cost), "505000");
    EXPECT_EQ(AmountToText(VatOf(cost, kVat18)), "90900");
    // 5.05 is a double, a little below 5.05: 1 m at 1 is 5.05 only after the kopeck rounding.
    EXPECT_LT(static_cast<Extended>(kCableFactor), 5.05_ext);
    EXPECT_EQ(AmountToText(CableCostOf(1, 1.0_ext)), "5.05");
}

TEST(NumberText, AmountToTextPlainAndExponent) {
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

// Spaces around the number are dropped, an exponent without digits counts as none, and a lone
// point is zero. The range is that of Extended: 1E400 is read although no double holds it, and
// 1E-4999 sinks to zero without an error.
TEST(NumberText, TextToAmountReadsNumbers) {
    const struct {
        const char* text;
        Extended value;
    } cases[] = {
        {"12.5", 12.5_ext}, {" 7 ", 7},          {"+4", 4},          {"-4", -4},
        {"1e3", 1000},   {"5E", 5},           {"5E+", 5},         {"5e-", 5},
        {".", 0},        {"5.", 5},           {".5", 0.5_ext},       {"  -.5e-1  ", -0.05_ext},
        {"0.1", 0.1_ext},   {"007", 7},          {"1E400", 1E400_ext},  {"1E0500", 1E500_ext},
        {"0E4999", 0},   {"1E-4999", 0},      {"1E4932", 1E4932_ext}, {"4.5E-3", 0.0045_ext},
    };
    for (const auto& c : cases) EXPECT_EQ(TextToAmount(c.text), c.value) << c.text;
    // The table's comparison can't see this, as -0 equals 0.
    EXPECT_TRUE(TextToAmount("-0").SignBit());
}

TEST(NumberText, TextToAmountRefusesWithTheWholeText) {
    // Tabs are not dropped as spaces are, a space inside the number is refused, and an exponent
    // needs a mantissa before it. 1E4933 is past the largest extended value.
    for (const char* text : {"", "   ", "1.2.3", "12,5", "1E5000", "1E4933", "E5", "+", "-", "1 2",
                             "\t5", "5\t", "- 5", "5 E3", "0x10", "inf", "nan", "1e5.5", "١"}) {
        // The message quotes the text as given, outer spaces included, so "   " appears with its
        // three spaces.
        std::string message(1, '\'');
        message.append(text).append("' is not a valid floating point value");
        EXPECT_EQ(MessageOf<ConversionError>([text] { TextToAmount(text); }), message) << text;
    }
}

TEST(NumberText, TheCommaSeparator) {
    // The object is named so that it lives to the end of the test; a temporary would be destroyed
    // before the first check.
    const test::SeparatorScope comma(',');
    EXPECT_EQ(TextToAmount("12,5"), 12.5_ext);
    EXPECT_EQ(TextToAmount(","), 0);
    EXPECT_EQ(TextToAmount("125"), 125);
    // The comma replaces the point when reading and isn't accepted beside it.
    EXPECT_THROW(TextToAmount("12.5"), ConversionError);
    EXPECT_EQ(AmountToText(28533.15), "28533,15");
    EXPECT_EQ(AmountToText(1234.5), "1234,5");
    EXPECT_EQ(AmountToText(1.5e15), "1,5E15");
    EXPECT_EQ(AmountToText(0.00012), "0,00012");
}

TEST(NumberText, ReadAmountStoresADoubleAndRefusesNegatives) {
    EXPECT_EQ(ReadAmount("12.5"), 12.5);
    EXPECT_EQ(ReadAmount("1E308"), 1e308);
    const double zero = ReadAmount("-0");
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(MessageOf<OverflowError>([] { ReadAmount("1E400"); }), "Floating point overflow");
    EXPECT_EQ(MessageOf<OverflowError>([] { ReadAmount("1.8E308"); }), "Floating point overflow");
    EXPECT_EQ(MessageOf<NegativeValueError>([] { ReadAmount(" -4"); }),
              "' -4': значение не может быть отрицательным");
    // -1E-400 would become a negative zero as a double, and "-0" is accepted; the refusal
    // therefore depends on testing the sign while the value is still extended.
    EXPECT_EQ(MessageOf<NegativeValueError>([] { ReadAmount("-1E-400"); }),
              "'-1E-400': значение не может быть отрицательным");
    EXPECT_EQ(MessageOf<ConversionError>([] { ReadAmount("1..2"); }),
              "'1..2' is not a valid floating point value");
}

// The filter judges one character at a time; whether the whole text is a number is left to
// TextToAmount. With a comma as separator the point still passes.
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
        // Checked apart from the strings, because a string built from a literal ends at its first
        // null character.
        EXPECT_FALSE(KeyFilterPasses(U'\0', c.separator));
    }
}

// The order is that of character codes: the comma and the closing bracket come before the point
// and get no period, the slash comes just after it and does. The Cyrillic row ends in a byte above
// 127, which a signed comparison would wrongly place before the point. An empty message stays
// empty.
TEST(MessageText, APeriodUnlessTheLastCharacterSortsAtOrBeforeThePoint) {
    const struct {
        const char* message;
        const char* box;
    } cases[] = {
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"'-4': значение не может быть отрицательным", "'-4': значение не может быть отрицательным."},
        {"Done.", "Done."},
        {"a)", "a)"},
        {"a,", "a,"},
        {"a/", "a/."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageBoxText(c.message), c.box);
}

// The directory goes first, or the point in "x.y" would cut the name. The first letter keeps its
// case and the rest become lower case, by characters rather than bytes, as the Cyrillic and
// accented rows show.
TEST(MessageText, ApplicationTitleIsTheFileNameToItsFirstPoint) {
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"tpcalc", "tpcalc"},        {"TPCALC.EXE", "Tpcalc"},    {"/opt/x.y/TpCalc.bin.1", "Tpcalc"},
        {"tpCALC", "tpcalc"},        {"КАЛЬК.exe", "Кальк"},      {"ЁЛКА", "Ёлка"},
        {"ÀÉÎ", "Àéî"},               {"", ""},                    {".hidden", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplicationTitle(c.file), c.title) << c.file;
}

// The state with sentinels, so that an untouched member is seen as untouched.
CalculationState Sentinels() {
    // RequestedPower stays at its initial zero here. Each group of amounts has its own value, so a
    // write to the wrong group is visible.
    CalculationState s;
    s.CalcMethod = 1;
    s.VariantCode = 3;
    s.EchoedPower = 11;
    s.OrgRate = s.OrgNet = s.OrgVat = s.OrgGross = 7;
    s.LastMileNet = s.LastMileVat = s.LastMileGross = 8;
    s.TotalNet = s.TotalVat = s.TotalGross = 9;
    return s;
}

TEST(CalculationState, StartsAtZeroAndCreationZeroesOnlyTheTotals) {
    const CalculationState fresh;
    for (double v : {fresh.RequestedPower, fresh.EchoedPower, fresh.OrgRate, fresh.OrgNet, fresh.OrgVat,
                     fresh.OrgGross, fresh.LastMileNet, fresh.LastMileVat, fresh.LastMileGross,
                     fresh.TotalNet, fresh.TotalVat, fresh.TotalGross})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(fresh.CalcMethod, 0);
    EXPECT_EQ(fresh.VariantCode, 0);

    CalculationState s = Sentinels();
    // Only the last-mile and total groups are cleared; the organisational charge and the inputs
    // survive.
    s.ZeroTotals();
    for (double v : {s.LastMileNet, s.LastMileVat, s.LastMileGross, s.TotalNet, s.TotalVat, s.TotalGross})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.OrgNet, 7);
    EXPECT_EQ(s.EchoedPower, 11);
    EXPECT_EQ(s.VariantCode, 3);
}

// Net is power × 46.37, tax is 20% of the rounded net: for 1 kW, 9.274 gives 9.27 and a gross of
// 55.64. Voltage and category leave the amounts alone; category 0 only adds a report line.
TEST(CalculationState, OrganisationalAmounts) {
    const struct {
        double power;
        const char* net;
        const char* vat;
        const char* gross;
    } cases[] = {
        {0, "0", "0", "0"},
        {1, "46.37", "9.27", "55.64"},
        {10, "463.7", "92.74", "556.44"},
        {15, "695.55", "139.11", "834.66"},
        {150, "6955.5", "1391.1", "8346.6"},
        {670, "31067.9", "6213.58", "37281.48"},
    };
    for (const auto& c : cases) {
        for (int voltage : {0, 1}) {
            for (int category : {0, 1, 2}) {
                CalculationState s;
                s.RequestedPower = c.power;
                std::vector<std::string> report;
                s.ChargeOrganisational(voltage, category, [&](const std::string& l) { report.push_back(l); });
                EXPECT_EQ(s.OrgRate, 46.37);
                // The charge appears twice because no measure has been added yet.
                const std::array<std::string, 6> expected{c.net, c.vat, c.gross, c.net, c.vat, c.gross};
                EXPECT_EQ(s.OrganisationalPanelTexts(), expected) << c.power;
                EXPECT_EQ(report, category == 0 ? std::vector<std::string>{kPreferentialRateLine}
                                                : std::vector<std::string>{});
            }
        }
    }
}

// 3e15 × 46.37 is about 1.39e17, past the kopeck limit at once. For 1.8e15 the net is about
// 8.35e16 and fits, but with tax it reaches about 1.0e17. The amounts must therefore all be
// computed before one is stored.
TEST(CalculationState, AFailedChargeWritesItsLineSetsTheRateAndNothingElse) {
    // 3e15 kW fails at the net amount; 1.8e15 kW at the gross amount, after the net fits.
    for (double power : {3e15, 1.8e15}) {
        CalculationState s = Sentinels();
        s.RequestedPower = power;
        std::vector<std::string> report;
        EXPECT_THROW(s.ChargeOrganisational(0, 0, [&](const std::string& l) { report.push_back(l); }),
                     InvalidOperationError);
        EXPECT_EQ(report, std::vector<std::string>{kPreferentialRateLine});
        CalculationState expected = Sentinels();
        expected.RequestedPower = power;
        expected.OrgRate = 46.37;
        // Comparing the bytes covers the whole object, including the sign of a zero.
        EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0) << power;
    }
}

TEST(CalculationState, AddingAMeasure) {
    CalculationState s;
    s.ZeroTotals();
    s.RequestedPower = 10;
    s.ChargeOrganisational(0, 0, [](const std::string&) {});
    s.AddMeasure(CostOf(100, 371.32203_ext), kVat20);
    // The first three texts are the measure alone, the last three include the charge: 37132.2 +
    // 463.7 = 37595.9.
    const std::array<std::string, 6> panels{"37132.2", "7426.44", "44558.64",
                                            "37595.9", "7519.18", "45115.08"};
    EXPECT_EQ(s.ActivationPanelTexts(), panels);
    // The charge's panels are not touched by a measure.
    const std::array<std::string, 3> org{"463.7", "92.74", "556.44"};
    EXPECT_EQ((std::array<std::string, 3>{AmountToText(s.OrgNet), AmountToText(s.OrgVat),
                                          AmountToText(s.OrgGross)}),
              org);

    const CalculationState before = s;
    // A zero measure must give back the same bits in the totals, so any rounding on the way has to
    // leave an already rounded amount unchanged.
    s.AddMeasure(0, kVat20);
    s.AddMeasure(0, kVat18);
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
}

}  // namespace
}  // namespace tpcalc
