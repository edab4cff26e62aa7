#include "core/Money.h"

#include <cmath>
#include <cstdint>

#include "core/Errors.h"

namespace tpcalc {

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
    const double product = static_cast<double>(Extended{basis} * rate);
    return RoundMoney(product);
}

double CableCostOf(double length, Extended rate) {
    const double product = static_cast<double>((rate * Extended{length}) * Extended{kCableFactor});
    return RoundMoney(product);
}

double VatOf(double cost, Extended factor) {
    const double vat = static_cast<double>(factor * Extended{cost});
    return RoundMoney(vat);
}

}  // namespace tpcalc
