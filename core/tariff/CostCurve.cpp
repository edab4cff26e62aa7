/*
 * Traces how the compared totals move with the requested power and finds where one becomes cheaper
 * than another. Powers are counted in whole tenths of a kW, which keeps steps and searches exact;
 * PointAt turns each into text and runs it through AtPower and Compare, a full recalculation per
 * point. CostCurveOf samples the category's range, then looks for a change of order in each pair
 * of figures and narrows it down with further PointAt calls. An exception at one power ends the
 * whole curve.
 */
#include "core/tariff/CostCurve.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace tpcalc {
namespace {

// A power of whole tenths of a kW as a user types it.
std::string TenthsText(long long tenths) {
    // 83 gives "8.3" and 150 gives "15", without a trailing ".0".
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : std::string());
}

CostPoint PointAt(const CalculationState& s, const PreferentialChoice& choice, long long tenths) {
    CostPoint p;
    p.power = TenthsText(tenths);
    const CalculationState at = AtPower(s, p.power);
    p.kw = at.RequestedPower;
    const Comparison c = Compare(at, choice);
    p.calculation = c.calculation.total.withVat;
    // Filled on the same terms as Compare's ranking, so a figure that may not be lowest there
    // makes no crossing here.
    if (c.other && c.otherComplete) p.other = c.other->total.withVat;
    if (c.preferential && c.preferentialApplies) p.preferential = c.preferential->withVat;
    return p;
}

std::optional<double> Figure(const CostPoint& p, Lowest which) {
    switch (which) {
        case Lowest::Calculation:
            return p.calculation;
        case Lowest::OtherMethod:
            return p.other;
        case Lowest::Preferential:
            return p.preferential;
    }
    return std::nullopt;
}

// -1: a is cheaper, 1: b is, 0: equal or not both there.
int Order(const CostPoint& p, Lowest a, Lowest b) {
    const auto x = Figure(p, a), y = Figure(p, b);
    if (!x || !y || *x == *y) return 0;
    return *x < *y ? -1 : 1;
}

}  // namespace

CostCurve CostCurveOf(const CalculationState& s, const PreferentialChoice& choice, int maxPoints) {
    CostCurve curve;
    long long from = 0, to = 150;
    switch (s.Inputs.category) {
        case 0:
            from = 0, to = 150;
            break;
        case 1:
            from = 150, to = 1500;
            break;
        default:
            // Power times 20 is twice the power in tenths: 200 kW gives 4000, that is 400 kW. The
            // floor of 1501 keeps the range from being empty.
            from = 1500, to = std::max<long long>(1501, std::llround(std::ceil(s.RequestedPower * 20)));
    }
    curve.from = from / 10.0;
    curve.to = to / 10.0;
    // Division rounded up, so the points stay within maxPoints, which must be at least 2. From
    // 1500 to 4000 with 1500 points, (2500 + 1498) / 1499 gives a step of 2 and 1251 points.
    const long long step = std::max<long long>(1, (to - from + maxPoints - 2) / (maxPoints - 1));
    std::vector<long long> at;
    for (long long t = from; t < to; t += step) at.push_back(t);
    at.push_back(to);
    for (long long t : at) curve.points.push_back(PointAt(s, choice, t));
    static constexpr std::pair<Lowest, Lowest> kPairs[] = {{Lowest::Calculation, Lowest::OtherMethod},
                                                           {Lowest::Calculation, Lowest::Preferential},
                                                           {Lowest::OtherMethod, Lowest::Preferential}};
    for (const auto& [a, b] : kPairs) {
        int last = 0;
        std::size_t lastAt = 0;
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            const int order = Order(curve.points[i], a, b);
            // Ties and missing figures leave last alone, so a change of order is noticed across
            // them.
            if (order == 0) continue;
            if (last != 0 && order != last) {
                // The last tenth where the earlier order still holds, between the two points.
                long long lo = at[lastAt], hi = at[i];
                // A tie moves lo up, as equal still counts for the earlier side. Between 120 and
                // 124 with the change after 121, mid 122 becomes hi, mid 121 becomes lo, and
                // "12.1" is recorded.
                while (hi - lo > 1) {
                    const long long mid = lo + (hi - lo) / 2;
                    const int o = Order(PointAt(s, choice, mid), a, b);
                    (o == last || o == 0 ? lo : hi) = mid;
                }
                const Lowest cheaperBelow = last < 0 ? a : b;
                curve.crossings.push_back({TenthsText(lo), cheaperBelow, cheaperBelow == a ? b : a});
            }
            last = order;
            lastAt = i;
        }
    }
    // Crossings were gathered pair by pair and need ordering; as text "12" would come before
    // "9.5", so the numbers are compared.
    std::sort(curve.crossings.begin(), curve.crossings.end(),
              [](const Crossing& x, const Crossing& y) { return ReadAmount(x.power) < ReadAmount(y.power); });
    return curve;
}

}  // namespace tpcalc
