#pragma once
// The total with VAT against the requested power, for each method and the preferential
// figure, with the calculation's measures and rows held fixed, over its power category's
// range; where one method becomes cheaper than another, to 0,1 kW. No Qt.
#include <optional>
#include <string>
#include <vector>

#include "core/tariff/Comparison.h"

namespace tpcalc {

// One requested power of the curve and each figure there.
struct CostPoint {
    std::string power;                   // with '.', as typed: "8.3"
    double kw = 0;                       // the power read from it
    double calculation = 0;              // the calculation's own method
    std::optional<double> other;         // the other method, where there is one
    std::optional<double> preferential;  // where the rule gives it at this power
};

// Where two figures change places: up to `power` the first is cheaper (or equal), above
// it the second.
struct Crossing {
    std::string power;  // with '.'
    Lowest below, above;
};

struct CostCurve {
    double from = 0, to = 0;  // the range in kW
    std::vector<CostPoint> points;
    std::vector<Crossing> crossings;  // in order of power
};

// The power category's range: 0 to 15 kW, 15 to 150 kW, or 150 kW to twice the requested
// power; at most `maxPoints` points, 0,1 kW apart where the range allows.
CostCurve CostCurveOf(const CalculationState& calculation, const PreferentialChoice& choice, int maxPoints = 1500);

}  // namespace tpcalc
