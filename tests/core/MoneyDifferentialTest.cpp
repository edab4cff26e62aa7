// The money rules against the MPFR model of extended arithmetic, over many random cases.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "core/Errors.h"
#include "core/ExtendedLiteral.h"
#include "core/Money.h"
#include "core/NumberText.h"
#include "core/tariff/CalculationState.h"
#include "tests/core/BuiltinTariffFile.h"
#include "tests/core/ExtendedTesting.h"
#include "tests/core/MpfrModel.h"

namespace tpcalc {
namespace {

// Runs the core's money functions and an MPFR model on the same random inputs and requires the
// resulting doubles to agree bit for bit. Small generators make the lengths, rates and kopeck
// amounts; Outcome turns the core's invalid-operation error into an empty result, which Same
// matches with an empty result of the model. The last test keeps a ModelState beside a
// CalculationState, feeds both the same costs and compares all nine amounts after each step, so a
// difference shows at the step that makes it. Each test seeds its generator with a constant, so a
// failing case can be repeated.
constexpr int kCases = 100'000;

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// The core's result, or nullopt where it fails with the invalid-operation error.
template <class F>
std::optional<double> Outcome(F f) {
    // Only the invalid-operation error becomes an empty result; another exception passes through
    // and fails the test.
    try {
        return f();
    } catch (const InvalidOperationError&) {
        return std::nullopt;
    }
}

::testing::AssertionResult Same(std::optional<double> core, std::optional<double> model) {
    // Agreement means that both are empty or both hold the same bits, so 0.0 and -0.0 differ. The
    // test of core comes before the dereference.
    if (core.has_value() == model.has_value() && (!core || Bits(*core) == Bits(*model)))
        return ::testing::AssertionSuccess();
    const auto show = [](std::optional<double> v) {
        return v ? std::to_string(Bits(*v)) + " (" + AmountToText(*v) + ")" : std::string("error");
    };
    return ::testing::AssertionFailure() << "core " << show(core) << ", model " << show(model);
}

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // The bound n must be at least 1: for 0 the subtraction would wrap round to the full 64-bit
    // range.
    std::uint64_t Below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(engine_); }
    bool Coin() { return Below(2) == 1; }
    // A non-negative integer with a random number of decimal digits, 1 to maxDigits.
    std::uint64_t Digits(int maxDigits) {
        // Draws the number of digits first, so short numbers come up often; a single draw below
        // 10^18 would hardly ever give one. With d = 3 the result is 0 to 999. More than 19 digits
        // would overflow the limit.
        std::uint64_t limit = 1;
        for (int d = 1 + static_cast<int>(Below(maxDigits)); d > 0; --d) limit *= 10;
        return Below(limit);
    }
    // Any finite double whose binary exponent is at most maxExponent.
    double AnyDouble(int maxExponent) {
        // Field 0 gives zero and the subnormals. With maxExponent at most 1023 the field stays
        // below 2047, which encodes infinities and NaNs.
        const std::uint64_t field = Below(static_cast<std::uint64_t>(1023 + maxExponent + 1));
        const std::uint64_t bits = (Coin() ? 1ull << 63 : 0) | field << 52 | Below(1ull << 52);
        return std::bit_cast<double>(bits);
    }
    // A kopeck amount of any magnitude up to 10^maxDigits kopecks, as RoundMoney makes it.
    double Kopecks(int maxDigits) { return *model::RoundMoney(static_cast<double>(Digits(maxDigits)) / 100); }

private:
    std::mt19937_64 engine_;
};

// A decimal text of a length: 0 to 100 000 m with up to three decimals.
std::string LengthText(Random& r) {
    const int decimals = static_cast<int>(r.Below(4));
    std::string text = std::to_string(r.Below(100'001));
    // The upper bound gets no fraction, which would take it past 100 000 m.
    if (decimals > 0 && text != "100000") {
        std::string fraction = std::to_string(r.Below(static_cast<std::uint64_t>(std::pow(10, decimals))));
        // Pads the fraction with zeros to its chosen length: with three decimals, 7 becomes "007"
        // and 12 m reads "12.007", not "12.7".
        text.append(1, '.').append(static_cast<std::size_t>(decimals) - fraction.size(), '0').append(fraction);
    }
    return text;
}

// A rate of the dialogs' kind: a decimal with five places, from 0.00001 to 10^7.
Extended DecimalRate(Random& r) {
    // Adding 1 keeps the rate above zero. A v of 100023 is split into 1 and 23, and the padding
    // below makes it "1.00023".
    const std::uint64_t v = 1 + r.Digits(12);
    std::string text = std::to_string(v / 100'000) + ".";
    const std::string fraction = std::to_string(v % 100'000);
    text += std::string(5 - fraction.size(), '0') + fraction;
    return model::ExtendedOf(text);
}

// Any extended value from 2^-20 to 2^40.
Extended AnyRate(Random& r) {
    const std::uint64_t mantissa = 1ull << 63 | r.Below(1ull << 63);  // 1 <= m < 2
    // Below(61) gives 0 to 60, so the exponent runs from -20 to 40 around the bias 16383.
    return Extended::FromBits(static_cast<std::uint16_t>(16383 + static_cast<int>(r.Below(61)) - 20), mantissa);
}

TEST(MoneyDifferential, RoundMoneyOfEveryMagnitudeAndNearHalves) {
    Random r(20240501);
    for (int i = 0; i < kCases; ++i) {
        double x = 0;
        // Remainders 2 and 3 both fall to the default, so half of the cases lie near a half
        // kopeck.
        switch (i % 4) {
            case 0:
                x = r.AnyDouble(59);
                break;  // up to 5.8e17, past the 64-bit limit
            case 1:
                // An odd number of eighths is always a half kopeck: 1/8 is 12.5 kopecks, 3/8 is
                // 37.5. The numerator stays below 2^53, so the double holds it exactly and the tie
                // is real.
                x = (2 * static_cast<double>(r.Digits(15)) + 1) / 8;
                break;  // exact halves
            default: {  // a half kopeck of any size as the nearest double, and its neighbours
                const Extended half = (Extended{r.Digits(18)} + 0.5_ext) / 100;
                x = static_cast<double>(half);
                // The step counts from -3 to 3 down to zero, moving x one double at a time: 2
                // moves it up twice, -1 down once, 0 leaves it.
                for (int step = static_cast<int>(r.Below(7)) - 3; step != 0; step += step > 0 ? -1 : 1)
                    x = std::nextafter(x, step > 0 ? INFINITY : -INFINITY);
                if (r.Coin()) x = -x;
            }
        }
        ASSERT_TRUE(Same(Outcome([x] { return RoundMoney(x); }), model::RoundMoney(x))) << x;
    }
}

TEST(MoneyDifferential, ProductRuleForLengthsAgainstEveryRateMagnitude) {
    Random r(7);
    for (int i = 0; i < kCases; ++i) {
        const std::string text = LengthText(r);
        const double length = ReadAmount(text);
        const Extended rate = i % 2 ? DecimalRate(r) : AnyRate(r);
        // Rounds the extended product to a double first and to kopecks after that. Rounding the
        // product straight to kopecks could settle a near half the other way.
        const auto product = [&](Extended p) { return model::RoundMoney(model::ToDouble(p)); };
        ASSERT_TRUE(Same(Outcome([&] { return CostOf(length, rate); }), product(model::Mul(length, rate))))
            << text << " m at " << static_cast<double>(rate);
        // The cable rows: rate times length, then times the double 5.05.
        ASSERT_TRUE(Same(Outcome([&] { return CableCostOf(length, rate); }),
                         product(model::Mul(model::Mul(rate, length), kCableFactor))))
            << text << " m at " << static_cast<double>(rate) << " x 5.05";
    }
}

TEST(MoneyDifferential, VatOfKopeckAmounts) {
    // Checked first, since the cases below use these constants on both sides and could not show a
    // wrong one.
    ASSERT_EQ(kVat20, model::ExtendedOf("0.2"));
    ASSERT_EQ(kVat18, model::ExtendedOf("0.18"));
    Random r(99);
    for (int i = 0; i < kCases; ++i) {
        const double cost = r.Kopecks(18);
        const Extended factor = r.Coin() ? kVat20 : kVat18;
        ASSERT_TRUE(Same(Outcome([&] { return VatOf(cost, factor); }),
                         model::RoundMoney(model::ToDouble(model::Mul(factor, cost)))))
            << cost;
    }
}

// The nine amounts as the model computes them.
struct ModelState {
    double orgNet = 0, orgVat = 0, orgGross = 0;
    double lastMile[3] = {0, 0, 0};  // net, VAT, gross
    double total[3] = {0, 0, 0};

    // Rounds each amount before the next one uses it. For a power of 1.234 the net 57.22058
    // becomes 57.22, its VAT 11.444 becomes 11.44, and the gross is 68.66.
    void Charge(double power) {
        orgNet = *model::RoundMoney(model::ToDouble(model::Mul(46.37, power)));
        orgVat = *model::RoundMoney(model::ToDouble(model::Mul(model::ExtendedOf("0.2"), orgNet)));
        orgGross = *model::RoundMoney(model::ToDouble(model::Add(orgNet, orgVat)));
        // The totals are assigned, not added to, so the charge must come before the first Add or
        // the measures so far would be lost.
        total[0] = *model::RoundMoney(orgNet);
        total[1] = *model::RoundMoney(orgVat);
        total[2] = *model::RoundMoney(orgGross);
    }
    void Add(double c, Extended f) {
        // Only the VAT of the single cost is rounded to kopecks: 100.03 at 0.18 is 18.0054 and
        // adds 18.01. The sums are rounded just to doubles, so their last bits depend on the order
        // of the additions.
        const double v = *model::RoundMoney(model::ToDouble(model::Mul(f, c)));
        for (double* sums : {lastMile, total}) {
            sums[1] = model::ToDouble(model::Add(sums[1], v));
            sums[0] = model::ToDouble(model::Add(sums[0], c));
            // Adds the cost and then the VAT in extended arithmetic and rounds to a double once; a
            // rounding in between could change the last bit.
            sums[2] = model::ToDouble(model::Add(model::Add(sums[2], c), v));
        }
    }
};

::testing::AssertionResult SameState(const CalculationState& s, const ModelState& m) {
    // Both arrays must list the amounts in the same order, since a failure names only the index:
    // amount 4 is the last mile's VAT.
    const double core[] = {s.organisational.withoutVat, s.organisational.vat, s.organisational.withVat,
                           s.lastMile.withoutVat,       s.lastMile.vat,       s.lastMile.withVat,
                           s.total.withoutVat,          s.total.vat,          s.total.withVat};
    const double expected[] = {m.orgNet,      m.orgVat,   m.orgGross, m.lastMile[0], m.lastMile[1],
                               m.lastMile[2], m.total[0], m.total[1], m.total[2]};
    for (int i = 0; i < 9; ++i)
        if (Bits(core[i]) != Bits(expected[i]))
            return ::testing::AssertionFailure()
                   << "amount " << i << ": core " << AmountToText(core[i]) << ", model " << AmountToText(expected[i]);
    return ::testing::AssertionSuccess();
}

TEST(MoneyDifferential, AccumulationOverLongSequencesOfCosts) {
    Random r(314159);
    constexpr int kSequences = 500, kMeasures = 200;
    for (int seq = 0; seq < kSequences; ++seq) {
        CalculationState state;
        state.ZeroTotals();
        ModelState expected;
        state.RequestedPower = ReadAmount(std::to_string(r.Digits(7)) + "." + std::to_string(r.Below(1000)));
        // The model takes no counterpart of the first argument, so the amounts must come out the
        // same for 0, 1 and 2.
        state.ChargeOrganisational(
            static_cast<int>(r.Below(3)), [](const std::string&) {}, BuiltinTariffFromSource());
        expected.Charge(state.RequestedPower);
        ASSERT_TRUE(SameState(state, expected)) << "charge of " << state.RequestedPower;
        for (int m = 0; m < kMeasures; ++m) {
            // About one cost in ten is zero, which must leave the sums as they were; the others
            // run up to eleven digits of kopecks.
            const double cost = r.Below(10) == 0 ? 0 : r.Kopecks(1 + static_cast<int>(r.Below(11)));
            const Extended factor = r.Coin() ? kVat20 : kVat18;
            state.AddMeasure(cost, factor);
            expected.Add(cost, factor);
            ASSERT_TRUE(SameState(state, expected)) << "sequence " << seq << ", measure " << m;
        }
    }
}

}  // namespace
}  // namespace tpcalc
