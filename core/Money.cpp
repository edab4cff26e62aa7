#include "core/Money.h"

#include <cmath>

#include "core/Errors.h"

namespace tpcalc {

double RoundMoney(double x) {
    const Extended q = Extended{x} / Extended{KopeckStep};
    // The kopecks must fit a signed 64-bit integer; a NaN fails this test too.
    constexpr Extended kLimit = 9223372036854775808.0L;  // 2^63
    if (!(q >= -kLimit && q < kLimit)) throw InvalidOperationError();
    const long long n = std::llrint(q);  // the current mode: to nearest, ties to even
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
