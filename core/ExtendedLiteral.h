#pragma once
// Extended constants written as decimals: 371.32203_ext is the extended value nearest to
// 371.32203 (ties to even), formed by the compiler. A literal that is no decimal, overflows
// or is too small to be told from zero does not compile.
#include <stdexcept>
#include <string_view>

#include "core/BigInt.h"
#include "core/Extended.h"

namespace tpcalc {

namespace extended_detail {

inline constexpr int kMaxDecimalDigits = 100;

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// 5^n, 0 <= n <= 27, the largest power of five that fits 64 bits.
constexpr std::uint64_t PowerOfFive(int n) {
    std::uint64_t p = 1;
    while (n-- > 0) p *= 5;
    return p;
}

constexpr void MultiplyByPowerOfFive(BigInt& x, int n) {
    for (; n > 0; n -= 27)
        if (!x.MultiplyAdd(PowerOfFive(n < 27 ? n : 27), 0)) throw std::invalid_argument("decimal too long");
}

}  // namespace extended_detail

// The extended value nearest to a decimal text of digits, an optional point and digits,
// and an optional exponent ("1902.21", "5E-3", "1e4932"), at most 100 significant digits;
// digit separators (') are skipped. Throws std::invalid_argument for any other text, and
// for a value that overflows or rounds to zero.
constexpr Extended NearestExtended(std::string_view text) {
    using extended_detail::IsDecimalDigit;
    BigInt digits;
    int significant = 0;
    long k = 0;  // the value is digits × 10^k
    bool any = false;
    std::size_t i = 0;
    const auto take = [&](bool fractional) {
        for (; i < text.size() && (IsDecimalDigit(text[i]) || text[i] == '\''); ++i) {
            if (text[i] == '\'') continue;
            any = true;
            if (fractional) --k;
            if (significant == 0 && text[i] == '0') continue;
            if (++significant > extended_detail::kMaxDecimalDigits) throw std::invalid_argument("too many digits");
            digits.MultiplyAdd(10, static_cast<std::uint64_t>(text[i] - '0'));
        }
    };
    take(false);
    if (i < text.size() && text[i] == '.') {
        ++i;
        take(true);
    }
    if (!any) throw std::invalid_argument("not a decimal");
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == text.size()) throw std::invalid_argument("exponent without digits");
        long exponent = 0;
        for (; i < text.size() && IsDecimalDigit(text[i]); ++i)
            if (exponent < 100'000) exponent = exponent * 10 + (text[i] - '0');
        k += negative ? -exponent : exponent;
    }
    if (i != text.size()) throw std::invalid_argument("not a decimal");
    if (significant == 0) return Extended{};

    // 10^(significant + k - 1) <= value < 10^(significant + k); the extended range is
    // about 3.6e-4951 (the smallest subnormal) to 1.19e4932.
    if (significant + k - 1 > 4932) throw std::invalid_argument("overflows the extended range");
    if (significant + k < -4951) throw std::invalid_argument("rounds to zero");
    const int e = static_cast<int>(k);
    Extended result;
    if (e >= 0) {  // digits × 5^e × 2^e
        extended_detail::MultiplyByPowerOfFive(digits, e);
        result = digits.TimesPowerOfTwo(e);
    } else {  // digits / 5^-e × 2^e, with 127 or 128 quotient bits and the rest sticky
        BigInt divisor(1);
        extended_detail::MultiplyByPowerOfFive(divisor, -e);
        const int s = divisor.BitLength() - digits.BitLength() + 127;
        if (!(s >= 0 ? digits.ShiftLeft(s) : divisor.ShiftLeft(-s))) throw std::invalid_argument("decimal too long");
        bool remainder = false;
        const extended_detail::U128 q = Divide(digits, divisor, remainder);
        result = Extended::Nearest(false, q, e - s, remainder);
    }
    if (result.IsInf()) throw std::invalid_argument("overflows the extended range");
    if (result.IsZero()) throw std::invalid_argument("rounds to zero");
    return result;
}

consteval Extended operator""_ext(const char* literal) { return NearestExtended(literal); }

}  // namespace tpcalc
