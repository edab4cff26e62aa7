#pragma once
// Helpers the tests need around the extended type: its magnitude, its neighbours, its
// exact value as a long double (x87 or binary128: both hold every extended value), and
// its printing in test failures.
#include <cmath>
#include <cstdio>
#include <ostream>

#include "core/Extended.h"

namespace tpcalc {

inline Extended Abs(Extended x) { return x.SignBit() ? -x : x; }

// Field 1 and above, not the largest: a normal number.
inline bool IsNormal(Extended x) {
    const int field = x.SignExponent() & 0x7FFF;
    return field != 0 && field != 0x7FFF;
}

// The next extended value from x towards `towards`, as std::nextafter does.
inline Extended NextAfter(Extended x, Extended towards) {
    if (x.IsNaN() || towards.IsNaN()) return Extended::DefaultNaN();
    if (x == towards) return towards;
    if (x.IsZero()) return Extended::FromBits(towards.SignBit() ? 0x8000 : 0, 1);
    std::uint16_t se = x.SignExponent();
    std::uint64_t m = x.Significand();
    if ((x < towards) != x.SignBit()) {  // away from zero
        if (++m == 0) {
            m = std::uint64_t{1} << 63;
            ++se;
        } else if (m == std::uint64_t{1} << 63 && (se & 0x7FFF) == 0) {
            se += 1;  // the largest subnormal's successor is the smallest normal
        }
    } else if ((se & 0x7FFF) > 1 && m == std::uint64_t{1} << 63) {
        m = ~std::uint64_t{0};
        --se;
    } else if ((se & 0x7FFF) == 1 && m == std::uint64_t{1} << 63) {
        m -= 1;
        --se;
    } else {
        --m;
    }
    return Extended::FromBits(se, m);
}

inline long double ToLongDouble(Extended x) {
    if (x.IsNaN()) return NAN;
    if (x.IsInf()) return x.SignBit() ? -INFINITY : INFINITY;
    const int field = x.SignExponent() & 0x7FFF;
    const long double magnitude =
        std::ldexp(static_cast<long double>(x.Significand()), (field == 0 ? 1 : field) - 16383 - 63);
    return x.SignBit() ? -magnitude : magnitude;
}

// The encoding and, as far as a long double shows it, the value.
inline void PrintTo(Extended x, std::ostream* out) {
    char text[64];
    std::snprintf(text, sizeof text, "%04X:%016llX (%.21Lg)", static_cast<unsigned>(x.SignExponent()),
                  static_cast<unsigned long long>(x.Significand()), ToLongDouble(x));
    *out << text;
}

}  // namespace tpcalc
