#include "ui/Routing.h"

#include <array>

namespace tpcalc {
namespace {

using W = Windows;

// One row per measure; the columns: 0,4 kV with category 0 or 1, 0,4 kV with category 2,
// 6-10 kV with category 0 or 1, 6-10 kV with category 2. A cell without a dialog is a
// measure that does not exist at that voltage: its item is disabled.
struct Cell {
    MeasureDialog* W::*dialog = nullptr;
    int variant = 0;
};
using Row = std::array<Cell, 4>;

const std::array<Row, kStandardizedMeasures> kStandardized = {{
    {{{&W::Form2, 1}, {&W::Form2, 2}, {&W::Form2, 3}, {&W::Form2, 4}}},
    {{{&W::Form6, 1}, {&W::Form6, 2}, {}, {}}},
    {{{&W::Form8, 1}, {&W::Form8, 2}, {}, {}}},
    {{{&W::Form10, 1}, {&W::Form10, 1}, {&W::Form10, 2}, {&W::Form10, 2}}},
    {{{&W::Form12, 1}, {&W::Form12, 1}, {&W::Form12, 2}, {&W::Form12, 2}}},
    {{{&W::Form16, 1}, {&W::Form16, 1}, {&W::Form16, 2}, {&W::Form16, 2}}},
    {{{&W::Form20, 1}, {&W::Form20, 1}, {&W::Form20, 2}, {&W::Form20, 2}}},
    {{{&W::Form20, 3}, {&W::Form20, 3}, {}, {}}},
    {{{&W::Form3, 1}, {&W::Form3, 1}, {&W::Form3, 2}, {&W::Form3, 2}}},
    {{{&W::Form3, 3}, {&W::Form3, 3}, {&W::Form3, 4}, {&W::Form3, 4}}},
    {{{}, {}, {&W::Form4, 2}, {&W::Form4, 2}}},
    {{{&W::Form4, 3}, {&W::Form4, 3}, {&W::Form4, 4}, {&W::Form4, 4}}},
    {{{&W::Form5, 1}, {&W::Form5, 1}, {&W::Form5, 1}, {&W::Form5, 1}}},
    {{{&W::Form5, 2}, {&W::Form5, 2}, {&W::Form5, 2}, {&W::Form5, 2}}},
}};

// The per-kW measures use the four cells as the variants 1 to 4.
const std::array<MeasureDialog* W::*, kPerKwMeasures> kPerKw = {&W::Form7, &W::Form9, &W::Form11};

bool InRange(int value, int size) { return value >= 0 && value < size; }

int Column(int voltage, int category) { return voltage * 2 + (category == 2 ? 1 : 0); }

}  // namespace

std::optional<Route> RouteMeasure(const MeasureChoice& c) {
    if (!InRange(c.voltage, 2) || !InRange(c.category, 3)) return std::nullopt;
    const int column = Column(c.voltage, c.category);
    if (c.method == 1 && InRange(c.standardized, kStandardizedMeasures)) {
        const Cell& cell = kStandardized[c.standardized][column];
        if (cell.dialog) return Route{cell.dialog, cell.variant};
    }
    if (InRange(c.perKw, kPerKwMeasures)) return Route{kPerKw[c.perKw], column + 1};
    return std::nullopt;
}

bool StandardizedMeasureExists(int measure, int voltage) {
    // Both category columns of a voltage agree on whether the measure exists.
    return InRange(measure, kStandardizedMeasures) && InRange(voltage, 2) &&
           kStandardized[measure][Column(voltage, 0)].dialog != nullptr;
}

}  // namespace tpcalc
