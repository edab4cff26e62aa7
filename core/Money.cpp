#include "core/Money.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Errors.h"

namespace tpcalc {

double StoreDouble(Extended x) {
    const double stored = static_cast<double>(x);
    // The store overflows where the extended value lies beyond the largest double.
    if (std::isinf(stored) && !x.IsInf()) throw OverflowError();
    return stored;
}

double RoundMoney(double x) {
    const Extended q = Extended{x} / Extended{kKopeckStep};
    // Rounded first, then checked: a quotient just below 2^63 can round up to it. The
    // kopecks must fit a signed 64-bit integer; a NaN fails too.
    const std::optional<std::int64_t> n = RoundToInt64(q);
    if (!n) throw InvalidOperationError();
    return static_cast<double>(Extended{*n} * Extended{kKopeckStep});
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
