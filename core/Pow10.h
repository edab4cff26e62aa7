#pragma once
#include "core/Extended.h"

namespace tpcalc {

// The largest n for which 10^n is below the extended maximum.
inline constexpr int kMaxPow10 = 4932;

// 10^n as the extended value nearest to it (ties to even), 0 <= n <= kMaxPow10.
// Exact up to 10^27, the last power of ten whose odd part 5^n fits 64 bits; above,
// rounded once, so a product or quotient with it carries at most two roundings.
Extended Pow10(int n);

}  // namespace tpcalc
