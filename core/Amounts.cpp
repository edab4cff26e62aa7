/*
 * Forms money sums with Extended's integer arithmetic, so compiler floating-point settings cannot
 * change them.
 */
#include "core/Amounts.h"

#include "core/Extended.h"

namespace tpcalc {

Amounts Charged(double cost, double vat) { return {cost, vat, static_cast<double>(Extended{cost} + Extended{vat})}; }

void AddCharge(Amounts& sums, double cost, double vat) {
    // Each call rounds the running sum to double again, so the order of charges can matter.
    sums.withoutVat = static_cast<double>(Extended{sums.withoutVat} + Extended{cost});
    sums.vat = static_cast<double>(Extended{sums.vat} + Extended{vat});
    sums.withVat = static_cast<double>((Extended{sums.withVat} + Extended{cost}) + Extended{vat});
}

}  // namespace tpcalc
