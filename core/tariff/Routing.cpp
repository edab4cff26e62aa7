#include "core/tariff/Routing.h"

#include <cstddef>

#include "core/tariff/Measures.h"

namespace tpcalc {
namespace {

bool InRange(int value, std::size_t size) { return value >= 0 && static_cast<std::size_t>(value) < size; }

// The column of a measure's variants: 0,4 kV up to 150 kW, 0,4 kV above, 6-10 kV up to
// 150 kW, 6-10 kV above.
int Column(int voltage, int category) { return voltage * 2 + (category == 2 ? 1 : 0); }

}  // namespace

std::optional<MeasureRoute> RouteMeasureByName(const MeasureChoice& c) {
    if (!InRange(c.voltage, 2) || !InRange(c.category, 3)) return std::nullopt;
    const int column = Column(c.voltage, c.category);
    const auto standardized = MeasuresOf(MeasureList::Standardized);
    if (c.method == Method::Standardized && InRange(c.standardized, standardized.size())) {
        const Measure& m = *standardized[c.standardized];
        if (m.variants[column] != 0) return MeasureRoute{m.dialog, m.variants[column]};
    }
    // Only the per-kW method shows that list, so the method is not asked.
    const auto perKw = MeasuresOf(MeasureList::PerKw);
    if (InRange(c.perKw, perKw.size())) return MeasureRoute{perKw[c.perKw]->dialog, perKw[c.perKw]->variants[column]};
    return std::nullopt;
}

bool StandardizedMeasureExists(int measure, int voltage) {
    // Both category columns of a voltage agree on whether the measure exists.
    const auto standardized = MeasuresOf(MeasureList::Standardized);
    return InRange(measure, standardized.size()) && InRange(voltage, 2) &&
           standardized[measure]->variants[Column(voltage, 0)] != 0;
}

}  // namespace tpcalc
