// The extended type on its own: its literals, its operations against MPFR over operands of
// every shape, the edges of its conversions, and its independence of the processor's
// floating-point state.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "core/Extended.h"
#include "core/ExtendedLiteral.h"
#include "core/Money.h"
#include "core/NumberText.h"
#include "tests/core/ExtendedTesting.h"
#include "tests/core/MpfrModel.h"
#include "tests/core/RandomExtended.h"

namespace tpcalc {
namespace {

// Each arithmetic operation gets this many random operand pairs; the slower decimal test runs a
// tenth of it.
constexpr int kCases = 100'000;

// Compares the encoding, since == can't tell the two zeros apart and fails for a NaN.
constexpr bool Encodes(Extended x, std::uint16_t signExponent, std::uint64_t significand) {
    return x.SignExponent() == signExponent && x.Significand() == significand;
}

// Formed by the compiler, and the nearest extended values to their decimals.
static_assert(Encodes(0.2_ext, 0x3FFC, 0xCCCCCCCCCCCCCCCD));
// 0.18 is 1.44 × 2^-3, so the exponent field is 16383 - 3 = 0x3FFC. The significand's hexadecimal
// digits go on with 851E after the 64th bit, more than half a unit, so the last digit rises from B
// to C.
static_assert(Encodes(0.18_ext, 0x3FFC, 0xB851EB851EB851EC));
static_assert(Encodes(371.32203_ext, 0x4007, 0xB9A938476F2A5A47));
static_assert(Encodes(1e4932_ext, 0x7FFE, 0xD72CB2A95C7EF6CD));
static_assert(Encodes(1'000.5_ext, 0x4008, 0xFA20000000000000));
// The minus is an operator applied to the finished literal; it sets the top bit, turning 0x3FFA
// into 0xBFFA.
static_assert(Encodes(-0.05_ext, 0xBFFA, 0xCCCCCCCCCCCCCCCD));
static_assert(0_ext == Extended{} && 16549_ext == Extended{16549});
static_assert(std::bit_cast<std::uint64_t>(kKopeckStep) == 0x3F847AE147AE147B);
#if defined(__x86_64__) || defined(__i386__)
// Where long double is the x87 format, the compiler's own reading agrees.
struct X87Layout {
    // The order of the members is the memory order of the x87 format, significand first;
    // std::bit_cast also requires the struct to have the size of long double.
    std::uint64_t significand;
    std::uint16_t signExponent;
};
constexpr bool AsTheCompilerReads(Extended x, long double v) {
    const auto bits = std::bit_cast<X87Layout>(v);
    return Encodes(x, bits.signExponent, bits.significand);
}
static_assert(AsTheCompilerReads(371.32203_ext, 371.32203L));
static_assert(AsTheCompilerReads(0.18_ext, 0.18L));
// A subnormal value, below the smallest normal one of about 3.4e-4932.
static_assert(AsTheCompilerReads(1e-4940_ext, 1e-4940L));
static_assert(AsTheCompilerReads(9761.45_ext, 9761.45L));
#endif

// Literals are read more strictly than TextToAmount reads typed text: no spaces, no lone point, no
// empty exponent. A non-zero decimal that would round to zero, such as 1e-4952, is refused, while
// a written zero is accepted.
TEST(ExtendedLiteral, RefusesWhatIsNoDecimalOrOutOfRange) {
    for (const char* text : {"", ".", "e5", "1e", "1e+", "0x10", "1.2.3", "1,5", " 1", "1 ", "-1", "1e4933", "2e4932",
                             "1e-4952", "1e-5000"})
        EXPECT_THROW(NearestExtended(text), std::invalid_argument) << text;
    // The limit is 100 digits: 101 are refused, and 100 must still round correctly.
    EXPECT_THROW(NearestExtended(std::string(101, '7')), std::invalid_argument);
    EXPECT_EQ(NearestExtended(std::string(100, '7')), model::ExtendedOf(std::string(100, '7')));
    EXPECT_EQ(NearestExtended("1.189731495357231765e4932"), NextAfter(Extended::Infinity(), 0));
    EXPECT_EQ(NearestExtended("0000.000"), Extended{});
}

// A random decimal: up to 40 digits, the point anywhere, an exponent over the whole range;
// or the exact decimal expansion of a tie between two neighbouring extended values, and
// that tie nudged by one unit of its last digit.
std::string SomeDecimal(std::mt19937_64& e, Extended& tieBelow) {
    // Uniform over 0 to n - 1; n must not be zero, or the upper bound would wrap round.
    const auto below = [&e](std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(e); };
    // NaN tells the caller that the decimal is not a tie.
    tieBelow = Extended::DefaultNaN();
    if (below(3) == 0) {
        // x + half its last unit = (2 × significand + 1) × 2^(exponent - 1): exact in decimal,
        // and in at most 100 digits for exponents from -104 to 145.
        const auto field = static_cast<int>(16383 + static_cast<int>(below(250)) - 40);
        // The top bit is set because the format stores its leading 1 explicitly; without it the
        // value would not be a normal number.
        const std::uint64_t significand = e() | 1ull << 63;
        tieBelow = Extended::FromBits(static_cast<std::uint16_t>(field), significand);
        // 80 bits hold the 65-bit odd number 2 × significand + 1 exactly, so none of the three
        // steps below rounds.
        model::Mp tie(80);
        mpfr_set_uj_2exp(tie, significand, 1, MPFR_RNDN);
        mpfr_add_ui(tie, tie, 1, MPFR_RNDN);
        mpfr_mul_2si(tie, tie, field - 16383 - 64, MPFR_RNDN);
        mpfr_exp_t exponent = 0;
        char* digits = mpfr_get_str(nullptr, &exponent, 10, 100, tie, MPFR_RNDN);
        std::string mantissa = digits;
        mpfr_free_str(digits);
        // Besides shortening the text, this leaves a non-zero last digit, which the caller lowers
        // by one without a borrow.
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
        const std::string text = "0." + mantissa + "e" + std::to_string(exponent);
        model::Mp back(80);
        // A return value of zero from mpfr_strtofr means that nothing was rounded.
        EXPECT_EQ(mpfr_strtofr(back, text.c_str(), nullptr, 10, MPFR_RNDN), 0) << "not exact: " << text;
        EXPECT_EQ(mpfr_cmp(back, tie), 0) << text;
        return text;
    }
    // A first digit other than zero keeps the decimal from being zero itself.
    std::string digits(1, static_cast<char>('1' + below(9)));
    for (auto n = below(40); n > 0; --n) digits += static_cast<char>('0' + below(10));
    const auto point = below(digits.size() + 1);
    // The exponent runs from -4900 to 4899, so with up to 40 digits before the point some values
    // overflow; the caller expects a refusal for those.
    return digits.substr(0, point) + "." + digits.substr(point) + "e" +
           std::to_string(static_cast<int>(below(9800)) - 4900);
}

TEST(ExtendedLiteral, NearestToTheDecimalAgainstMpfr) {
    std::mt19937_64 e(4242);
    int ties = 0;
    for (int i = 0; i < kCases / 10; ++i) {
        Extended tieBelow;
        std::string text = SomeDecimal(e, tieBelow);
        const Extended exact = model::ExtendedOf(text);
        // The model gives infinity or zero where the literal has to refuse.
        if (exact.IsInf() || exact.IsZero()) {
            EXPECT_THROW(NearestExtended(text), std::invalid_argument) << text;
            continue;
        }
        ASSERT_EQ(NearestExtended(text), exact) << text;
        if (tieBelow.IsNaN()) continue;
        ++ties;
        // Ties go to the even neighbour; a digit more either way decides.
        const Extended above = NextAfter(tieBelow, Extended::Infinity());
        ASSERT_EQ(exact, (tieBelow.Significand() & 1) == 0 ? tieBelow : above) << text;
        // 0.d…d e x, d ending in a non-zero digit; 25 digits and more take a step far below
        // the 2^-64 between the neighbours.
        const std::string mantissa = text.substr(0, text.find('e')), exponent = text.substr(text.find('e'));
        // The size includes the leading "0.". With 20 digits, more is 5: four zeros and a 1 go
        // above the tie, and the lowered last digit followed by five nines goes below it.
        const std::size_t more = mantissa.size() - 2 < 25 ? 25 - (mantissa.size() - 2) : 1;
        ASSERT_EQ(NearestExtended(mantissa + std::string(more - 1, '0') + "1" + exponent), above) << text;
        std::string less = mantissa;
        --less.back();
        ASSERT_EQ(NearestExtended(less + std::string(more, '9') + exponent), tieBelow) << text;
    }
    // About a third of the 10000 decimals should be ties; asking for more than 2500 ensures that
    // the tie checks really ran.
    EXPECT_GT(ties, kCases / 40);
}

template <class Make, class Op, class MpfrOp>
void AgainstMpfr(Make make, Op op, MpfrOp mpfrOp) {
    for (int i = 0; i < kCases; ++i) {
        const auto [a, b] = make();
        const Extended core = op(a, b), expected = model::Binary(a, b, mpfrOp);
        // Any NaN matches any other here; the exact pattern is checked among the special values
        // below.
        if (expected.IsNaN()) {
            ASSERT_TRUE(core.IsNaN());
            continue;
        }
        // The encodings are compared, so the sign of a zero counts. A failed ASSERT leaves only
        // this helper, and the next operation is still tried.
        ASSERT_TRUE(core.SignExponent() == expected.SignExponent() && core.Significand() == expected.Significand())
            << ::testing::PrintToString(a) << ", " << ::testing::PrintToString(b) << ": "
            << ::testing::PrintToString(core) << ", MPFR " << ::testing::PrintToString(expected);
    }
}

TEST(Extended, ArithmeticAgainstMpfr) {
    test::Operands r(77);
    // The generator is captured by reference, so each run continues the sequence instead of
    // repeating it.
    const auto sums = [&r] { return test::SumOperands(r); };
    AgainstMpfr(
        sums, [](Extended a, Extended b) { return a + b; }, mpfr_add);
    AgainstMpfr(
        sums, [](Extended a, Extended b) { return a - b; }, mpfr_sub);
    AgainstMpfr([&r] { return test::ProductOperands(r); }, [](Extended a, Extended b) { return a * b; }, mpfr_mul);
    AgainstMpfr([&r] { return test::QuotientOperands(r); }, [](Extended a, Extended b) { return a / b; }, mpfr_div);
}

TEST(Extended, ConversionsAgainstMpfr) {
    test::Operands r(78);
    for (int i = 0; i < kCases; ++i) {
        const Extended x = test::ToDoubleOperand(r);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(x)),
                  std::bit_cast<std::uint64_t>(model::ToDouble(x)))
            << ::testing::PrintToString(x);
        const Extended y = test::ToIntegerOperand(r);
        model::Mp n(80), limit(80);
        model::SetExtended(n, y);
        mpfr_rint(n, n, MPFR_RNDN);
        mpfr_set_ui_2exp(limit, 1, 63, MPFR_RNDN);
        // The range is lopsided: -2^63 fits and 2^63 doesn't. The comparison is made after
        // rounding to an integer. Negative infinity passes the first test and is caught by the
        // second.
        const bool fits = mpfr_cmp(n, limit) < 0 && mpfr_cmpabs(n, limit) <= 0;
        ASSERT_EQ(RoundToInt64(y), fits ? std::optional<std::int64_t>(mpfr_get_sj(n, MPFR_RNDN)) : std::nullopt)
            << ::testing::PrintToString(y);
        const double d = std::bit_cast<double>(r.Bits());
        if (!std::isnan(d)) {
            // Widening a double to Extended must be exact, so the way back returns the same value;
            // NaN is skipped because it never equals itself.
            ASSERT_EQ(model::ToDouble(Extended{d}), d);
        }
    }
}

TEST(Extended, SignedZerosInfinitiesAndNaNs) {
    const Extended zero, negativeZero = -Extended{}, inf = Extended::Infinity();
    EXPECT_FALSE((zero + negativeZero).SignBit());
    EXPECT_TRUE((negativeZero + negativeZero).SignBit());
    EXPECT_FALSE((1.5_ext - 1.5_ext).SignBit());
    EXPECT_TRUE((negativeZero * 3).SignBit());
    EXPECT_EQ(zero, negativeZero);
    EXPECT_EQ(1 / zero, inf);
    EXPECT_EQ(-1 / zero, -inf);
    for (Extended invalid : {inf - inf, zero * inf, zero / zero, inf / inf})
        EXPECT_TRUE(Encodes(invalid, 0xFFFF, 0xC000000000000000)) << ::testing::PrintToString(invalid);
    const Extended nan = Extended::DefaultNaN();
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < 1 || nan > 1 || nan <= nan);
    EXPECT_TRUE(std::isnan(static_cast<double>(nan)));
    EXPECT_EQ(static_cast<double>(inf), std::numeric_limits<double>::infinity());
    // The plain conversion overflows to infinity without an error; it is StoreDouble that throws.
    EXPECT_EQ(static_cast<double>(-1e4932_ext), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::signbit(static_cast<double>(negativeZero)));
    // Below half the smallest subnormal double, a double keeps only the sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(-1e-400_ext)), 0x8000000000000000u);
}

TEST(Extended, RoundToInt64TiesToEvenInsideTheSignedRange) {
    // Above 2^63 neighbouring extended values are 1 apart, so -two63 - 0.5 already becomes -2^63
    // in the subtraction, whereas -two63 - 1 is exact and out of range. 0.5000000000000000001
    // differs from 0.5 only in the extended format, and so rounds to 1.
    const Extended two63 = Extended::FromBits(16383 + 63, 1ull << 63);
    const struct {
        Extended x;
        std::optional<std::int64_t> n;
    } cases[] = {
        {2.5_ext, 2},
        {3.5_ext, 4},
        {-2.5_ext, -2},
        {0.5_ext, 0},
        {-0.5_ext, 0},
        {0.5000000000000000001_ext, 1},
        {1e-4000_ext, 0},
        {-Extended{}, 0},
        {two63 - 1, INT64_MAX},
        {two63, std::nullopt},
        {-two63, INT64_MIN},
        {NextAfter(two63, 0), std::nullopt},  // 2^63 - 1/2, a tie: to the even 2^63
        {-two63 - 0.5_ext, INT64_MIN},
        {-two63 - 1, std::nullopt},
        {Extended::Infinity(), std::nullopt},
        {Extended::DefaultNaN(), std::nullopt},
        {1e30_ext, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt64(c.x), c.n) << ::testing::PrintToString(c.x);
}

// The figures come out the same whatever rounding mode (and, on amd64, x87 precision and
// SSE flush-to-zero) the process was left in: the type uses no floating-point unit.
TEST(Extended, FiguresDoNotDependOnTheFloatingPointState) {
    const auto figures = [] {
        return AmountToText(CostOf(250, 348.89222_ext)) + " " + AmountToText(RoundMoney(0.125)) + " " +
               AmountToText(static_cast<double>(TextToAmount("0.3"))) + " " +
               AmountToText(VatOf(CableCostOf(125.5, 568.23201_ext), kVat18));
    };
    // Taken before the state is disturbed, as the reference for each mode.
    const std::string expected = figures();
    const int rounding = std::fegetround();
#if defined(__x86_64__) || defined(__i386__)
    std::uint16_t x87 = 0;
    std::uint32_t sse = 0;
    asm volatile("fnstcw %0" : "=m"(x87));
    asm volatile("stmxcsr %0" : "=m"(sse));
    const std::uint16_t doubleUpward = 0x0A7F;
    const std::uint32_t sseDownFlushToZero = 0x1F80 | 0x2000 | 0x8040;
    asm volatile("fldcw %0" : : "m"(doubleUpward));
    asm volatile("ldmxcsr %0" : : "m"(sseDownFlushToZero));
#endif
    // std::fesetround changes only the rounding direction, so the reduced x87 precision and the
    // flush to zero set above stay on through all three modes.
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        // An EXPECT lets the test go on to restore the state; an ASSERT would return at once and
        // leave it changed for later tests.
        EXPECT_EQ(figures(), expected) << mode;
    }
    std::fesetround(rounding);
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("fldcw %0" : : "m"(x87));
    asm volatile("ldmxcsr %0" : : "m"(sse));
#endif
    // Equality between modes alone would accept figures that are wrong everywhere, so the text
    // itself is fixed too.
    EXPECT_EQ(expected, "87223.05 0.12 0.3 64823.62");
}

}  // namespace
}  // namespace tpcalc
