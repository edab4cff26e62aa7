#pragma once
// The 80-bit extended format, in software: a 64-bit significand with an explicit leading
// bit and a 15-bit exponent, every operation rounded once to nearest, ties to even, as the
// x87 unit does at 64-bit precision with its exceptions masked (overflow gives an infinity,
// an invalid operation the x87's default NaN, underflow a subnormal). Integer arithmetic
// only: no processor, compiler option or floating-point state changes a result.
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace tpcalc {

namespace extended_detail {

__extension__ typedef unsigned __int128 U128;

constexpr int BitLength(U128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(m));
}

// A binary format's rounding: `precision` significant bits, no bit below 2^minExponent.
struct Format {
    int precision;
    int minExponent;
};
inline constexpr Format kExtendedFormat{64, -16445};
inline constexpr Format kDoubleFormat{53, -1074};
inline constexpr Format kInteger{64, 0};

// significand × 2^exponent: the significand has exactly `precision` bits, or fewer with
// exponent == minExponent (a subnormal, or zero).
struct Rounded {
    std::uint64_t significand;
    int exponent;
};

// m × 2^e, m > 0, rounded to the format, ties to even. `sticky` says that the exact value
// lies a little above m × 2^e (by less than 2^e); the caller then passes at least two bits
// more than the format keeps, so that they decide the rounding.
constexpr Rounded Round(U128 m, int e, bool sticky, Format f) {
    int drop = BitLength(m) - f.precision;
    if (e + drop < f.minExponent) drop = f.minExponent - e;
    if (drop <= 0) return {static_cast<std::uint64_t>(m << -drop), e + drop};
    const U128 kept = drop >= 128 ? 0 : m >> drop;
    const bool half = drop <= 128 && ((m >> (drop - 1)) & 1) != 0;
    const bool below = sticky || (drop - 1 >= 128 ? m : m & ((U128{1} << (drop - 1)) - 1)) != 0;
    U128 r = kept + (half && (below || (kept & 1) != 0) ? 1 : 0);
    int exponent = e + drop;
    if (r >> f.precision != 0) {  // carried into a new leading bit
        r >>= 1;
        ++exponent;
    }
    return {static_cast<std::uint64_t>(r), exponent};
}

}  // namespace extended_detail

class Extended {
public:
    constexpr Extended() = default;  // +0

    // Every integer of up to 64 bits is exact.
    template <std::integral T>
    constexpr Extended(T n) {  // implicit: widening, as for a built-in type
        const bool negative = n < 0;
        const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        *this = Nearest(negative, magnitude, 0);
    }

    // Every double is exact; a NaN is made quiet, as the x87 loads it.
    constexpr Extended(double d) {  // implicit: widening, as for a built-in type
        const auto bits = std::bit_cast<std::uint64_t>(d);
        const bool negative = (bits >> 63) != 0;
        const auto field = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (field == 0x7FF) {
            *this =
                FromBits(SignOf(negative) | kMaxField, kLeadingBit | (fraction == 0 ? 0 : kQuietBit | fraction << 11));
        } else if (field == 0) {
            *this = Nearest(negative, fraction, -1074);
        } else {
            *this = FromBits(SignOf(negative) | static_cast<std::uint16_t>(field - 1023 + kBias),
                             kLeadingBit | fraction << 11);
        }
    }

    // Any wider floating-point type differs from processor to processor: an _ext literal
    // says which extended value is meant.
    template <std::floating_point T>
    requires(sizeof(T) > sizeof(double)) Extended(T)
    = delete;

    // The encoding as the x87 stores it: sign and biased exponent; significand with its
    // leading bit.
    static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        Extended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // ±m × 2^e rounded once; the exact value lies a little above m × 2^e when `sticky`.
    static constexpr Extended Nearest(bool negative, extended_detail::U128 m, int e, bool sticky = false) {
        if (m == 0) return FromBits(SignOf(negative), 0);
        const auto r = extended_detail::Round(m, e, sticky, extended_detail::kExtendedFormat);
        if ((r.significand & kLeadingBit) == 0) return FromBits(SignOf(negative), r.significand);
        const int field = r.exponent + 63 + kBias;
        if (field >= kMaxField) return Infinity(negative);
        return FromBits(SignOf(negative) | static_cast<std::uint16_t>(field), r.significand);
    }

    static constexpr Extended Infinity(bool negative = false) {
        return FromBits(SignOf(negative) | kMaxField, kLeadingBit);
    }
    // The x87's answer to an invalid operation.
    static constexpr Extended DefaultNaN() { return FromBits(0xFFFF, kLeadingBit | kQuietBit); }

    constexpr bool SignBit() const { return (signExponent_ & 0x8000) != 0; }
    constexpr bool IsNaN() const { return Field() == kMaxField && (significand_ << 1) != 0; }
    constexpr bool IsInf() const { return Field() == kMaxField && (significand_ << 1) == 0; }
    constexpr bool IsFinite() const { return Field() != kMaxField; }
    constexpr bool IsZero() const { return IsFinite() && significand_ == 0; }

    // Rounded to the nearest double, ties to even; beyond the largest double an infinity.
    explicit constexpr operator double() const {
        const std::uint64_t sign = static_cast<std::uint64_t>(SignBit()) << 63;
        if (!IsFinite()) {
            const std::uint64_t fraction = IsNaN() ? (significand_ & ~kLeadingBit) >> 11 : 0;
            return std::bit_cast<double>(sign | std::uint64_t{0x7FF} << 52 | fraction);
        }
        if (IsZero()) return std::bit_cast<double>(sign);
        const auto r = extended_detail::Round(significand_, Exponent(), false, extended_detail::kDoubleFormat);
        const std::uint64_t leading = std::uint64_t{1} << 52;
        std::uint64_t field = 0;
        if ((r.significand & leading) != 0) {
            field = static_cast<std::uint64_t>(r.exponent + 52 + 1023);
            if (field >= 0x7FF) return std::bit_cast<double>(sign | std::uint64_t{0x7FF} << 52);
        }
        return std::bit_cast<double>(sign | field << 52 | (r.significand & (leading - 1)));
    }

    friend constexpr Extended operator-(Extended x) {
        x.signExponent_ ^= 0x8000;
        return x;
    }

    friend constexpr Extended operator+(Extended a, Extended b) {
        if (a.IsNaN() || b.IsNaN()) return NaNOf(a, b);
        if (a.IsInf()) return b.IsInf() && a.SignBit() != b.SignBit() ? DefaultNaN() : a;
        if (b.IsInf()) return b;
        if (a.IsZero()) return b.IsZero() ? FromBits(SignOf(a.SignBit() && b.SignBit()), 0) : b;
        if (b.IsZero()) return a;
        // |a| >= |b|; the larger significand at bits 126..63 leaves room for the carry and
        // 63 guard bits, below which the smaller one's lost bits are only sticky.
        if (a.Magnitude() < b.Magnitude()) {
            const Extended t = a;
            a = b;
            b = t;
        }
        const int ea = a.NormalizedExponent(), d = ea - b.NormalizedExponent();
        const extended_detail::U128 ma = extended_detail::U128{a.Normalized()} << 63;
        extended_detail::U128 mb = extended_detail::U128{b.Normalized()} << 63;
        bool sticky = false;
        if (d >= 127) {
            sticky = true;
            mb = 0;
        } else if (d > 0) {
            sticky = (mb & ((extended_detail::U128{1} << d) - 1)) != 0;
            mb >>= d;
        }
        const int e = ea - 63;
        if (a.SignBit() == b.SignBit()) return Nearest(a.SignBit(), ma + mb, e, sticky);
        // Less than mb was lost: the difference lies a little above ma - mb - 1.
        const extended_detail::U128 m = ma - mb - (sticky ? 1 : 0);
        if (m == 0) return Extended{};  // exact cancellation: +0
        return Nearest(a.SignBit(), m, e, sticky);
    }

    friend constexpr Extended operator-(Extended a, Extended b) {
        if (a.IsNaN() || b.IsNaN()) return NaNOf(a, b);
        return a + -b;
    }

    friend constexpr Extended operator*(Extended a, Extended b) {
        if (a.IsNaN() || b.IsNaN()) return NaNOf(a, b);
        const bool negative = a.SignBit() != b.SignBit();
        if (a.IsInf() || b.IsInf()) return a.IsZero() || b.IsZero() ? DefaultNaN() : Infinity(negative);
        if (a.IsZero() || b.IsZero()) return FromBits(SignOf(negative), 0);
        const extended_detail::U128 m = extended_detail::U128{a.Normalized()} * b.Normalized();
        return Nearest(negative, m, a.NormalizedExponent() + b.NormalizedExponent());
    }

    friend constexpr Extended operator/(Extended a, Extended b) {
        if (a.IsNaN() || b.IsNaN()) return NaNOf(a, b);
        const bool negative = a.SignBit() != b.SignBit();
        if (a.IsInf()) return b.IsInf() ? DefaultNaN() : Infinity(negative);
        if (b.IsInf()) return FromBits(SignOf(negative), 0);
        if (b.IsZero()) return a.IsZero() ? DefaultNaN() : Infinity(negative);
        if (a.IsZero()) return FromBits(SignOf(negative), 0);
        // 127 and more quotient bits in two steps of 128 by 64 bits; the rest is sticky.
        const std::uint64_t divisor = b.Normalized();
        const extended_detail::U128 high = extended_detail::U128{a.Normalized()} << 63;
        const extended_detail::U128 r = high % divisor;
        const extended_detail::U128 low = r << 64;
        const extended_detail::U128 m = (high / divisor) << 64 | low / divisor;
        return Nearest(negative, m, a.NormalizedExponent() - b.NormalizedExponent() - 127, low % divisor != 0);
    }

    friend constexpr bool operator==(Extended a, Extended b) {
        if (a.IsNaN() || b.IsNaN()) return false;
        if (a.IsZero() && b.IsZero()) return true;
        return a.signExponent_ == b.signExponent_ && a.significand_ == b.significand_;
    }

    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
        if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
        if (a.SignBit() != b.SignBit())
            return a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
        const auto order = a.Magnitude() <=> b.Magnitude();
        return a.SignBit() ? 0 <=> order : order;
    }

    // x rounded to an integer, ties to even; nullopt, the x87's invalid operation, for a NaN,
    // an infinity or an integer outside the signed 64-bit range.
    friend constexpr std::optional<std::int64_t> RoundToInt64(Extended x) {
        if (!x.IsFinite()) return std::nullopt;
        if (x.IsZero()) return 0;
        const auto r = extended_detail::Round(x.significand_, x.Exponent(), false, extended_detail::kInteger);
        const std::uint64_t limit = std::uint64_t{1} << 63;
        if (r.exponent > 0 || r.significand > limit || (r.significand == limit && !x.SignBit())) return std::nullopt;
        return x.SignBit() ? static_cast<std::int64_t>(0 - r.significand) : static_cast<std::int64_t>(r.significand);
    }

private:
    static constexpr std::uint16_t kBias = 16383;
    static constexpr std::uint16_t kMaxField = 0x7FFF;
    static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

    static constexpr std::uint16_t SignOf(bool negative) { return negative ? 0x8000 : 0; }
    constexpr std::uint16_t Field() const { return signExponent_ & kMaxField; }
    // The value is significand_ × 2^Exponent(); a subnormal has field 0 and the exponent of field 1.
    constexpr int Exponent() const { return (Field() == 0 ? 1 : Field()) - kBias - 63; }
    // For finite non-zero values: the significand shifted to its leading bit, and its exponent.
    constexpr int LeadingShift() const { return std::countl_zero(significand_); }
    constexpr std::uint64_t Normalized() const { return significand_ << LeadingShift(); }
    constexpr int NormalizedExponent() const { return Exponent() - LeadingShift(); }
    // Orders finite magnitudes as the values.
    constexpr extended_detail::U128 Magnitude() const { return extended_detail::U128{Field()} << 64 | significand_; }

    // A NaN operand, made quiet; of two, the one with the larger significand (a quiet one
    // before a signalling one).
    static constexpr Extended NaNOf(Extended a, Extended b) {
        const auto quiet = [](Extended x) { return FromBits(x.signExponent_, x.significand_ | kQuietBit); };
        if (!a.IsNaN()) return quiet(b);
        if (!b.IsNaN()) return quiet(a);
        const bool aQuiet = (a.significand_ & kQuietBit) != 0, bQuiet = (b.significand_ & kQuietBit) != 0;
        if (aQuiet != bQuiet) return aQuiet ? a : b;
        return quiet(a.significand_ >= b.significand_ ? a : b);
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

}  // namespace tpcalc
