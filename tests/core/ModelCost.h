#pragma once
// What a row of each basis charges, as MPFR computes it: the rate times the length, the
// power or the length and 5.05, rounded to kopecks once; a lump sum is its rate. Nothing
// where the kopecks do not fit, or for a row without a rate.
#include <optional>

#include "core/RateRow.h"
#include "tests/core/MpfrModel.h"

namespace tpcalc {

inline std::optional<double> ModelCost(Basis basis, Extended rate, double length, double power) {
    switch (basis) {
        case Basis::PerMetre:
            return model::RoundMoney(model::ToDouble(model::Mul(rate, length)));
        case Basis::PerKw:
            return model::RoundMoney(model::ToDouble(model::Mul(rate, power)));
        case Basis::CablePerMetre:
            return model::RoundMoney(model::ToDouble(model::Mul(model::Mul(rate, length), 5.05)));
        case Basis::Fixed:
            return model::RoundMoney(static_cast<double>(rate));
        case Basis::NoRate:
            break;
    }
    return std::nullopt;
}

}  // namespace tpcalc
