#include "core/Money.h"

#include <cmath>
#include <cstdint>

#include "core/Errors.h"

namespace tpcalc {

double StoreDouble(Extended x) {
    const double stored = static_cast<double>(x);
    // The store overflows where the extended value lies beyond the largest double.
    if (std::isinf(stored) && !std::isinf(x)) throw OverflowError();
    return stored;
}

double RoundMoney(double x) {
    const Extended q = Extended{x} / Extended{KopeckStep};
    // Rounded first, then checked: a quotient just below 2^63 can round up to it.
    const Extended whole = std::rint(q);  // the current mode: to nearest, ties to even
    constexpr Extended kLimit = 9223372036854775808.0L;  // 2^63
    // The kopecks must fit a signed 64-bit integer; a NaN fails this test too.
    if (!(whole >= -kLimit && whole < kLimit)) throw InvalidOperationError();
    const auto n = static_cast<std::int64_t>(whole);
    const Extended r = static_cast<Extended>(n) * Extended{KopeckStep};
    return static_cast<double>(r);
}

double CostOf(double basis, Extended rate) {
    const double product = StoreDouble(Extended{basis} * rate);
    return RoundMoney(product);
}

double CableCostOf(double length, Extended rate) {
    const double product = StoreDouble((rate * Extended{length}) * Extended{kCableFactor});
    return RoundMoney(product);
}

double VatOf(double cost, Extended factor) {
    const double vat = StoreDouble(factor * Extended{cost});
    return RoundMoney(vat);
}

}  // namespace tpcalc
