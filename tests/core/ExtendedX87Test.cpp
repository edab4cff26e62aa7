// The extended type against the x87 unit itself, bit for bit: a second oracle beside MPFR,
// on the processors that have one. The x87 is set to 64-bit precision, to nearest, every
// exception masked for these tests alone.
#if defined(__x86_64__) || defined(__i386__)
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "core/Extended.h"
#include "core/ExtendedLiteral.h"
#include "tests/core/ExtendedTesting.h"
#include "tests/core/RandomExtended.h"

// Runs core operations and the same operations on the processor's long double, over random and
// special operands, and compares the results, bit for bit where they are extended values. The
// fixture loads the x87 control word before a test body and restores it afterwards; ToX87 and
// FromX87 carry values across as raw bytes. The random tests count their differences, print the
// first five and fail on the count at the end. The byte copies need long double to be the 80-bit
// format, so the build stops where its mantissa is not 64 bits.
static_assert(LDBL_MANT_DIG == 64);

namespace tpcalc {
namespace {

constexpr int kOperations = 1'000'000;

// Follows the memory layout of the 80-bit format: significand in bytes 0 to 7, sign and exponent
// in bytes 8 and 9. The order of the fields matters, because the struct is copied bytewise. The
// value 1 is significand 2^63 with signExponent 0x3FFF.
struct X87Bits {
    std::uint64_t significand;
    std::uint16_t signExponent;
};

// Copies the encoding instead of converting the number, so NaN payloads and subnormals arrive as
// they are. Only ten bytes count; the rest of a long double is padding.
long double ToX87(Extended x) {
    long double v = 0;
    const X87Bits bits{x.Significand(), x.SignExponent()};
    std::memcpy(&v, &bits, 10);
    return v;
}

Extended FromX87(long double v) {
    X87Bits bits{};
    std::memcpy(&bits, &v, 10);
    return Extended::FromBits(bits.signExponent, bits.significand);
}

// The == operator would take +0 and -0 as equal and a NaN as unequal to itself, so both words are
// compared instead.
bool SameBits(Extended a, Extended b) {
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// Puts the x87 in the state the format rules describe, and back afterwards.
class X87 : public ::testing::Test {
protected:
    void SetUp() override {
        asm volatile("fnstcw %0" : "=m"(saved_));
        // The low six bits mask the exceptions, bits 8 and 9 select the 64-bit significand, and
        // bits 10 and 11, both zero, select rounding to nearest. With the masks set, a division by
        // zero yields an infinity instead of a trap.
        const std::uint16_t extendedToNearest = 0x037F;
        asm volatile("fldcw %0" : : "m"(extendedToNearest));
    }
    // The control word outlives the test, so without this later code on the same thread would run
    // with the altered settings.
    void TearDown() override { asm volatile("fldcw %0" : : "m"(saved_)); }

private:
    std::uint16_t saved_ = 0;
};

// Takes the operation twice, once over Extended and once over long double, and feeds both the same
// pair from make. The hardware's result is the expected one.
template <class Core, class Hardware>
void CompareBinary(Core core, Hardware hardware, const std::function<std::pair<Extended, Extended>()>& make) {
    int differences = 0;
    for (int i = 0; i < kOperations; ++i) {
        const auto [a, b] = make();
        const Extended expected = FromX87(hardware(ToX87(a), ToX87(b)));
        const Extended got = core(a, b);
        // The increment comes after &&, so it runs for mismatches only: all of them are counted,
        // but no more than five are printed.
        if (!SameBits(got, expected) && ++differences <= 5)
            ADD_FAILURE() << ::testing::PrintToString(a) << " and " << ::testing::PrintToString(b) << ": "
                          << ::testing::PrintToString(got) << ", x87 " << ::testing::PrintToString(expected);
    }
    EXPECT_EQ(differences, 0);
}

TEST_F(X87, AdditionAndSubtraction) {
    test::Operands r(1);
    const auto make = [&r] { return test::SumOperands(r); };
    CompareBinary([](Extended a, Extended b) { return a + b; }, [](long double a, long double b) { return a + b; },
                  make);
    // The generator is captured by reference, so subtraction goes on from where addition left it
    // and gets further operands.
    CompareBinary([](Extended a, Extended b) { return a - b; }, [](long double a, long double b) { return a - b; },
                  make);
}

TEST_F(X87, Multiplication) {
    test::Operands r(2);
    CompareBinary([](Extended a, Extended b) { return a * b; }, [](long double a, long double b) { return a * b; },
                  [&r] { return test::ProductOperands(r); });
}

TEST_F(X87, Division) {
    test::Operands r(3);
    CompareBinary([](Extended a, Extended b) { return a / b; }, [](long double a, long double b) { return a / b; },
                  [&r] { return test::QuotientOperands(r); });
}

TEST_F(X87, SpecialOperands) {
    const Extended inf = Extended::Infinity(), nan = Extended::DefaultNaN();
    // Bit 63 is the explicit leading one and bit 62, clear here, marks a quiet NaN, so this one
    // signals. The next value has both bits set and a negative sign; the different payloads show
    // which operand a result was taken from.
    const Extended signalling = Extended::FromBits(0x7FFF, 1ull << 63 | 12345);
    const Extended quiet = Extended::FromBits(0xFFFF, 3ull << 62 | 777);
    // The list holds both zeros, both infinities, three NaNs, two subnormals and a value near the
    // top of the range: 1e4932 added to itself already overflows.
    const Extended values[] = {0,
                               -Extended{},
                               1,
                               -2.5_ext,
                               inf,
                               -inf,
                               nan,
                               signalling,
                               quiet,
                               Extended::FromBits(0, 1),
                               Extended::FromBits(0x8000, 1ull << 62),
                               1e4932_ext};
    // Takes all 144 ordered pairs, since a result may depend on which side a NaN or a signed zero
    // stands.
    for (Extended a : values) {
        for (Extended b : values) {
            const long double x = ToX87(a), y = ToX87(b);
            EXPECT_TRUE(SameBits(a + b, FromX87(x + y)))
                << ::testing::PrintToString(a) << " + " << ::testing::PrintToString(b);
            EXPECT_TRUE(SameBits(a - b, FromX87(x - y)))
                << ::testing::PrintToString(a) << " - " << ::testing::PrintToString(b);
            EXPECT_TRUE(SameBits(a * b, FromX87(x * y)))
                << ::testing::PrintToString(a) << " * " << ::testing::PrintToString(b);
            EXPECT_TRUE(SameBits(a / b, FromX87(x / y)))
                << ::testing::PrintToString(a) << " / " << ::testing::PrintToString(b);
            // With a NaN on either side the hardware answers false to all three comparisons, and
            // the core must do the same.
            EXPECT_EQ(a == b, x == y);
            EXPECT_EQ(a < b, x < y);
            EXPECT_EQ(a <= b, x <= y);
        }
    }
}

TEST_F(X87, Comparisons) {
    test::Operands r(4);
    int differences = 0;
    for (int i = 0; i < kOperations; ++i) {
        const Extended a = r.Any();
        // Two independent values are hardly ever equal or close, so b is at times a itself, or a
        // or -a passed through Nudge.
        const Extended b = r.Below(2) ? r.Any() : r.Below(2) ? a : r.Nudge(r.Below(2) ? a : -a);
        const long double x = ToX87(a), y = ToX87(b);
        if (((a < b) != (x < y) || (a == b) != (x == y) || (a > b) != (x > y)) && ++differences <= 5)
            ADD_FAILURE() << ::testing::PrintToString(a) << " against " << ::testing::PrintToString(b);
    }
    EXPECT_EQ(differences, 0);
}

TEST_F(X87, ToDoubleToInt64AndFromDouble) {
    test::Operands r(5);
    int differences = 0;
    for (int i = 0; i < kOperations; ++i) {
        const Extended x = test::ToDoubleOperand(r);
        const double d = static_cast<double>(x), hd = static_cast<double>(ToX87(x));
        // Compared as bits, so the sign of a zero and the payload of a NaN count too.
        if (std::bit_cast<std::uint64_t>(d) != std::bit_cast<std::uint64_t>(hd) && ++differences <= 5)
            ADD_FAILURE() << "to double: " << ::testing::PrintToString(x);

        const Extended y = test::ToIntegerOperand(r);
        // fistp, which answers an invalid conversion with the integer indefinite, -2^63.
        const long long hardware = std::llrint(ToX87(y));
        const std::optional<std::int64_t> core = RoundToInt64(y);
        // An empty core result stands for INT64_MIN here, to match the hardware's answer for a
        // NaN, an infinity or a value out of range.
        if ((core ? *core : INT64_MIN) != hardware && ++differences <= 5)
            ADD_FAILURE() << "to int64: " << ::testing::PrintToString(y);

        const double any = std::bit_cast<double>(r.Bits());
        if (!SameBits(Extended{any}, FromX87(static_cast<long double>(any))) && ++differences <= 5)
            ADD_FAILURE() << "from double " << std::bit_cast<std::uint64_t>(any);
    }
    EXPECT_EQ(differences, 0);
}

// The compiler's own long double reading of a decimal, as strtold gives it.
TEST_F(X87, DecimalsReadAsTheCLibraryReadsThem) {
    test::Operands r(6);
    int differences = 0;
    for (int i = 0; i < kOperations / 100; ++i) {
        // The shift varies the length of the number, from a few digits to twenty. It must stay
        // below 64, the width of the value.
        std::string text = std::to_string(r.Bits() >> r.Below(64));
        if (r.Below(2)) text.append(".").append(std::to_string(r.Bits() >> r.Below(64)));
        // Lengthens the fraction if there is one, otherwise the integer, so the text can hold more
        // digits than a 64-bit significand can.
        if (r.Below(2)) text += std::to_string(r.Bits());
        // Exponents run from -4900 to 4899. A long integer part at the upper end passes the
        // largest extended value, about 1.19e4932, and overflows.
        text.append("e").append(std::to_string(static_cast<int>(r.Below(9800)) - 4900));
        long double hardware = 0;
        try {
            // Must run before NearestExtended: if that throws, the handler judges the refusal by
            // this reading.
            hardware = std::strtold(text.c_str(), nullptr);
            const Extended core = NearestExtended(text);
            if (!SameBits(core, FromX87(hardware)) && ++differences <= 5) ADD_FAILURE() << text;
        } catch (const std::invalid_argument&) {
            // Refused: the C library's reading overflows or comes out as zero.
            if (std::isfinite(hardware) && hardware != 0 && ++differences <= 5) ADD_FAILURE() << "refused " << text;
        }
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace tpcalc
#endif
