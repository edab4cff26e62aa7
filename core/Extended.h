#pragma once
#include <limits>

namespace tpcalc {

// The x87 80-bit type: every intermediate product, quotient and sum is formed here.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculator needs the 80-bit extended type with a 64-bit significand");

// A rate constant: 371.32203_ext is the extended value nearest to 371.32203.
constexpr Extended operator""_ext(long double value) { return value; }

}  // namespace tpcalc
