// The number texts against exact decimal arithmetic (MPFR), over many random cases.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/Pow10.h"
#include "tests/core/ExtendedTesting.h"
#include "tests/core/MpfrModel.h"
#include "tests/core/Separator.h"

namespace tpcalc {
namespace {

constexpr int kCases = 100'000;

using Engine = std::mt19937_64;
std::uint64_t Below(Engine& e, std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(e); }

// Adds one unit to the last digit of a digit string; true when it carried out of the first.
bool Increment(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

// The text of an amount from the exact decimal expansion of the double.
std::string ReferenceText(double x, char separator) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (x == 0) return "0";
    model::Mp v(53);
    mpfr_set_d(v, std::fabs(x), MPFR_RNDN);
    // 19 digits cut towards zero and away from it: equal only if nothing follows them.
    mpfr_exp_t exponent = 0, away = 0;
    char* cut = mpfr_get_str(nullptr, &exponent, 10, 19, v, MPFR_RNDZ);
    char* up = mpfr_get_str(nullptr, &away, 10, 19, v, MPFR_RNDA);
    const bool exact = exponent == away && std::strcmp(cut, up) == 0;
    std::string digits(cut, 18);
    const char next = cut[18];
    mpfr_free_str(cut);
    mpfr_free_str(up);

    // 18 digits, ties to even; then 15 by the 16th digit alone.
    if (next > '5' || (next == '5' && (!exact || (digits[17] - '0') % 2 == 1))) exponent += Increment(digits);
    const bool round15 = digits[15] >= '5';
    digits.resize(15);
    if (round15) exponent += Increment(digits);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = x < 0 ? "-" : "";
    const auto E = static_cast<long>(exponent);
    if (E >= -3 && E <= 15) {
        std::string whole = "0", fraction;
        if (E > 0) {
            if (static_cast<long>(digits.size()) < E) digits.append(static_cast<std::size_t>(E) - digits.size(), '0');
            whole = digits.substr(0, static_cast<std::size_t>(E));
            fraction = digits.substr(static_cast<std::size_t>(E));
        } else {
            fraction = std::string(static_cast<std::size_t>(-E), '0') + digits;
        }
        text += whole;
        if (!fraction.empty()) text += separator + fraction;
    } else {
        text += digits[0];
        if (digits.size() > 1) text += separator + digits.substr(1);
        text.append(1, 'E').append(std::to_string(E - 1));
    }
    return text;
}

double SomeDouble(Engine& e, int kind) {
    switch (kind) {
        case 0:  // any finite double
            return std::bit_cast<double>(Below(e, 0x7FF0000000000000ull) | (Below(e, 2) << 63));
        case 1:  // a kopeck amount as RoundMoney makes it
            return *model::RoundMoney(static_cast<double>(Below(e, 90'000'000'000'000'000ull)) /
                                      std::pow(10.0, static_cast<double>(Below(e, 17))));
        case 2: {  // next to a tie of the 16th digit, at any decimal exponent
            const std::string text = std::to_string(100'000'000'000'000ull + Below(e, 900'000'000'000'000ull)) + "5e" +
                                     std::to_string(static_cast<int>(Below(e, 61)) - 40);
            double x = model::DoubleOf(text);
            for (auto steps = Below(e, 4); steps > 0; --steps)
                x = std::nextafter(x, Below(e, 2) ? INFINITY : -INFINITY);
            return x;
        }
        default: {  // 1e15 + odd/8: the 19th digit is an exact 5, a tie of the 18th
            const double x = 1e15 + static_cast<double>(Below(e, 125'899'906'842'624ull)) +
                             static_cast<double>(2 * Below(e, 4) + 1) / 8;
            return Below(e, 2) ? x : std::ldexp(x, -static_cast<int>(Below(e, 60)));
        }
    }
}

TEST(NumberTextDifferential, AmountToTextAgainstTheExactDecimalExpansion) {
    Engine e(1812);
    for (int i = 0; i < kCases; ++i) {
        const double x = SomeDouble(e, i % 4);
        const char separator = i % 5 == 0 ? ',' : '.';
        const test::SeparatorScope scope(separator);
        const std::string text = AmountToText(x);
        ASSERT_EQ(text, ReferenceText(x, separator)) << std::bit_cast<std::uint64_t>(x);
        if (!std::isnormal(x)) continue;
        // Read back, the 15 digits come within their half unit (and a double's), and write
        // the same text.
        const double back = static_cast<double>(TextToAmount(text));
        ASSERT_LE(std::fabs(back - x), 5.25e-15 * std::fabs(x)) << text;
        ASSERT_EQ(AmountToText(back), text);
    }
}

TEST(NumberTextDifferential, PowersOfTenAreTheNearestExtended) {
    for (int n = 0; n <= kMaxPow10; ++n) {
        const Extended nearest = model::Ext(
            [n](mpfr_ptr r, mpfr_rnd_t rnd) { return mpfr_ui_pow_ui(r, 10, static_cast<unsigned long>(n), rnd); });
        ASSERT_EQ(Pow10(n), nearest) << n;
    }
}

// A valid text of at most 19 significant digits, with the integer and exponent it stands for.
struct Reading {
    std::string text;
    bool negative = false;
    std::uint64_t integer = 0;
    long k = 0;  // the value is integer * 10^k
};

Reading SomeText(Engine& e, char separator) {
    Reading r;
    r.text.append(Below(e, 3), ' ');
    switch (Below(e, 3)) {
        case 1:
            r.text += '+';
            break;
        case 2:
            r.text += '-';
            r.negative = true;
            break;
    }
    // Leading zeros, then up to 19 significant digits.
    std::string digits(Below(e, 4), '0');
    const auto significant = Below(e, 20);
    for (std::uint64_t d = 0; d < significant; ++d)
        digits += static_cast<char>('0' + (d == 0 ? 1 + Below(e, 9) : Below(e, 10)));
    const auto whole = Below(e, digits.size() + 1);
    const std::string fraction = digits.substr(whole);
    r.text += digits.substr(0, whole);
    if (!fraction.empty() || digits.empty() || Below(e, 4) == 0) r.text += separator + fraction;
    for (char c : digits) r.integer = r.integer * 10 + static_cast<std::uint64_t>(c - '0');
    r.k = -static_cast<long>(fraction.size());

    if (Below(e, 4) != 0) {
        r.text += Below(e, 2) ? 'e' : 'E';
        const std::uint64_t spread[] = {30, 400, 5000};
        const long exponent = static_cast<long>(Below(e, spread[Below(e, 3)]));
        const bool minus = Below(e, 2) == 1;
        r.text += minus ? "-" : Below(e, 2) ? "+" : "";
        r.text += std::string(Below(e, 2), '0') + std::to_string(exponent);
        r.k += minus ? -exponent : exponent;
    }
    r.text.append(Below(e, 3), ' ');
    return r;
}

std::optional<Extended> CoreReading(const std::string& text) {
    try {
        return TextToAmount(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// integer * 10^k rounded to extended once, from the exact decimal.
Extended ExactReading(const Reading& r) {
    const std::string decimal = std::to_string(r.integer) + "e" + std::to_string(r.k);
    return model::ExtendedOf(decimal);
}

TEST(NumberTextDifferential, TextToAmountAgainstTheExactReading) {
    std::vector<Extended> pow10(kMaxPow10 + 1);
    for (int n = 0; n <= kMaxPow10; ++n) pow10[n] = Pow10(n);  // checked against MPFR above

    Engine e(2718);
    int exactCases = 0;
    for (int i = 0; i < kCases; ++i) {
        const char separator = i % 3 == 0 ? ',' : '.';
        const test::SeparatorScope scope(separator);
        const Reading r = SomeText(e, separator);
        const std::optional<Extended> core = CoreReading(r.text);

        // The model of the algorithm: one multiplication or division by the nearest power.
        const Extended integer{r.integer};
        Extended expected = integer;
        if (r.integer != 0 && r.k > 0)
            expected = r.k > kMaxPow10 ? Extended::Infinity() : model::Mul(integer, pow10[r.k]);
        else if (r.integer != 0 && r.k < 0 && -r.k <= kMaxPow10)
            expected = model::Div(integer, pow10[-r.k]);
        else if (r.integer != 0 && r.k < 0)
            expected = -r.k > 2 * kMaxPow10
                           ? Extended{}
                           : model::Div(model::Div(integer, pow10[-r.k - kMaxPow10]), pow10[kMaxPow10]);
        if (expected.IsInf()) {
            ASSERT_FALSE(core.has_value()) << r.text;
            continue;
        }
        ASSERT_TRUE(core.has_value()) << r.text;
        ASSERT_EQ(*core, r.negative ? -expected : expected) << r.text;
        ASSERT_EQ(core->SignBit(), r.negative) << r.text;

        // The exact value, rounded once: reached exactly while 10^|k| is exact.
        if (r.integer == 0) continue;
        const Extended exact = ExactReading(r);
        if (!IsNormal(exact)) continue;
        if (std::labs(r.k) <= 27) {
            ++exactCases;
            ASSERT_EQ(expected, exact) << r.text;
        } else {
            ASSERT_TRUE(expected == exact || expected == NextAfter(exact, 0) ||
                        expected == NextAfter(exact, Extended::Infinity()))
                << r.text;
        }
    }
    EXPECT_GT(exactCases, kCases / 3);
}

TEST(NumberTextDifferential, LongTextsComeWithinADoubleOfTheirValue) {
    Engine e(1618);
    for (int i = 0; i < kCases / 5; ++i) {
        std::string digits(1, static_cast<char>('1' + Below(e, 9)));
        for (auto n = 19 + Below(e, 60); n > 0; --n) digits += static_cast<char>('0' + Below(e, 10));
        const auto point = Below(e, digits.size() + 1);
        const std::string text = digits.substr(0, point) + "." + digits.substr(point) + "E" +
                                 std::to_string(static_cast<int>(Below(e, 600)) - 300);
        const Extended core = TextToAmount(text);
        const Extended exact = model::ExtendedOf(text);
        ASSERT_LE(Abs(core - exact), Abs(exact) * Extended::Nearest(false, 1, -59)) << text;
        const double stored = static_cast<double>(core), nearest = model::DoubleOf(text);
        ASSERT_TRUE(stored == nearest || stored == std::nextafter(nearest, 0.0) ||
                    stored == std::nextafter(nearest, INFINITY))
            << text;
    }
}

}  // namespace
}  // namespace tpcalc
