// The money rules at their edges: the kopeck step, halfway cases, the product rule, overflow.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/Errors.h"
#include "core/Money.h"
#include "core/NumberText.h"
#include "tests/core/ErrorMessage.h"
#include "tests/core/ExtendedTesting.h"

namespace tpcalc {
namespace {

// Pins how amounts become whole kopecks, using exact bits and exact texts as expected results.
// Costs from CostOf and CableCostOf are passed on to VatOf, so the tax cases start from an already
// rounded cost. Failures go through MessageOf, which fixes both the exception type and its
// wording. The halfway results below depend on the step's tiny excess over 1/100.
TEST(Money, KopeckStepIsTheDoubleJustAboveOneHundredth) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(kKopeckStep), 0x3F847AE147AE147Bu);
}

// Dividing by a step slightly above 1/100 leaves an exact half just under the tie: 0.375 gives a
// little less than 37.5 and becomes 37, where ties to even would give 38. Other decimals follow
// their stored value: 0.035 is stored slightly high and goes up, 0.015 slightly low and goes down.
// 0.005 is stored as exactly half the step, a true tie, and goes to the even 0.
TEST(Money, RoundMoneyGoesTowardsZeroAtExactHalves) {
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0.125, "0.12"},
        {0.375, "0.37"},
        {0.625, "0.62"},
        {73210.875, "73210.87"},
        {1000.125, "1000.12"},
        {2.675, "2.67"},
        {0.035, "0.04"},
        {0.015, "0.01"},
        {0.005, "0"},
        {1234.565, "1234.57"},
        {99.995, "100"},
        {-0.125, "-0.12"},
        {28533.15, "28533.15"},
        {0, "0"},
        {1464217.5, "1464217.5"},
        {85448, "85448"},
    };
    for (const auto& c : cases) EXPECT_EQ(AmountToText(RoundMoney(c.x)), c.text) << c.x;
}

TEST(Money, RoundMoneyMayLandOneUlpAboveTheNearestDouble) {
    // 35 steps make about 0.3500000000000000073, past the midpoint between the double 0.35 and its
    // upper neighbour, so the upper one is stored.
    EXPECT_EQ(RoundMoney(0.35), std::nextafter(0.35, 1.0));
    EXPECT_EQ(AmountToText(RoundMoney(0.35)), "0.35");
}

TEST(Money, RoundMoneyFailsWhenTheKopecksDoNotFit64Bits) {
    // 9.2e16 is 9.2e18 kopecks, under the signed 64-bit limit of about 9.22e18; 9.3e16 is over it.
    EXPECT_EQ(RoundMoney(9.2e16), 9.2e16);
    for (double x :
         {9.3e16, -9.3e16, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(MessageOf<InvalidOperationError>([x] { RoundMoney(x); }), "Invalid floating point operation") << x;
}

TEST(Money, ProductRuleRoundsTheProductToDoubleBeforeTheKopecks) {
    const struct {
        double basis;
        Extended rate;
        const char* cost;
        const char* vat;
    } cases[] = {
        {15, 1902.21_ext, "28533.15", "5706.63"},    {7.5, 9761.45_ext, "73210.87", "14642.17"},
        {100, 483.05387_ext, "48305.39", "9661.08"}, {250, 348.89222_ext, "87223.05", "17444.61"},
        {100, 371.32203_ext, "37132.2", "7426.44"},  {0, 371.32203_ext, "0", "0"},
    };
    for (const auto& c : cases) {
        const double cost = CostOf(c.basis, c.rate);
        EXPECT_EQ(AmountToText(cost), c.cost) << c.basis;
        EXPECT_EQ(AmountToText(VatOf(cost, kVat20)), c.vat) << c.basis;
    }
    // Rounded once from the extended product, 250 m would be 87223.06.
    EXPECT_GT(250 * 348.89222_ext, 87223.055_ext);
    // The product, about 3.49e17, is an ordinary double, but its 3.49e19 kopecks exceed 64 bits.
    EXPECT_EQ(MessageOf<InvalidOperationError>([] { CostOf(1e15, 348.89222_ext); }),
              "Invalid floating point operation");
}

// A product beyond the largest double fails where it is stored, before any rounding.
TEST(Money, ProductTooLargeForADoubleOverflowsWhereItIsStored) {
    EXPECT_EQ(MessageOf<OverflowError>([] { CostOf(1e307, 348.89222_ext); }), "Floating point overflow");
    EXPECT_EQ(MessageOf<OverflowError>([] { CableCostOf(1e307, 1000.0_ext); }), "Floating point overflow");
    EXPECT_EQ(MessageOf<OverflowError>([] { StoreDouble(1e308_ext * 2); }), "Floating point overflow");
    // Stored, it fits; only the kopecks do not.
    EXPECT_EQ(MessageOf<InvalidOperationError>([] { CostOf(1e307, 1.5_ext); }), "Invalid floating point operation");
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

}  // namespace
}  // namespace tpcalc
