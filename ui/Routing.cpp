#include "ui/Routing.h"

#include <array>

#include "ui/dialogs/Unit10.h"
#include "ui/dialogs/Unit11.h"
#include "ui/dialogs/Unit12.h"
#include "ui/dialogs/Unit16.h"
#include "ui/dialogs/Unit2.h"
#include "ui/dialogs/Unit20.h"
#include "ui/dialogs/Unit3.h"
#include "ui/dialogs/Unit4.h"
#include "ui/dialogs/Unit5.h"
#include "ui/dialogs/Unit6.h"
#include "ui/dialogs/Unit7.h"
#include "ui/dialogs/Unit8.h"
#include "ui/dialogs/Unit9.h"

namespace tpcalc {
namespace {

using Spec = const DialogSpec& (*)();

// One row per measure; the columns: 0,4 kV with category 0 or 1, 0,4 kV with category 2,
// 6-10 kV with category 0 or 1, 6-10 kV with category 2. A cell without a dialog is a
// measure that does not exist at that voltage: its item is disabled.
struct Cell {
    Spec dialog = nullptr;
    int variant = 0;
};
using Row = std::array<Cell, 4>;

const std::array<Row, kStandardizedMeasures> kStandardized = {{
    {{{Form2Spec, 1}, {Form2Spec, 2}, {Form2Spec, 3}, {Form2Spec, 4}}},
    {{{Form6Spec, 1}, {Form6Spec, 2}, {}, {}}},
    {{{Form8Spec, 1}, {Form8Spec, 2}, {}, {}}},
    {{{Form10Spec, 1}, {Form10Spec, 1}, {Form10Spec, 2}, {Form10Spec, 2}}},
    {{{Form12Spec, 1}, {Form12Spec, 1}, {Form12Spec, 2}, {Form12Spec, 2}}},
    {{{Form16Spec, 1}, {Form16Spec, 1}, {Form16Spec, 2}, {Form16Spec, 2}}},
    {{{Form20Spec, 1}, {Form20Spec, 1}, {Form20Spec, 2}, {Form20Spec, 2}}},
    {{{Form20Spec, 3}, {Form20Spec, 3}, {}, {}}},
    {{{Form3Spec, 1}, {Form3Spec, 1}, {Form3Spec, 2}, {Form3Spec, 2}}},
    {{{Form3Spec, 3}, {Form3Spec, 3}, {Form3Spec, 4}, {Form3Spec, 4}}},
    {{{}, {}, {Form4Spec, 2}, {Form4Spec, 2}}},
    {{{Form4Spec, 3}, {Form4Spec, 3}, {Form4Spec, 4}, {Form4Spec, 4}}},
    {{{Form5Spec, 1}, {Form5Spec, 1}, {Form5Spec, 1}, {Form5Spec, 1}}},
    {{{Form5Spec, 2}, {Form5Spec, 2}, {Form5Spec, 2}, {Form5Spec, 2}}},
}};

// The per-kW measures use the four cells as the variants 1 to 4.
const std::array<Spec, kPerKwMeasures> kPerKw = {Form7Spec, Form9Spec, Form11Spec};

bool InRange(int value, int size) { return value >= 0 && value < size; }

int Column(int voltage, int category) { return voltage * 2 + (category == 2 ? 1 : 0); }

}  // namespace

std::optional<Route> RouteMeasure(const MeasureChoice& c) {
    if (!InRange(c.voltage, 2) || !InRange(c.category, 3)) return std::nullopt;
    const int column = Column(c.voltage, c.category);
    if (c.method == 1 && InRange(c.standardized, kStandardizedMeasures)) {
        const Cell& cell = kStandardized[c.standardized][column];
        if (cell.dialog) return Route{&cell.dialog(), cell.variant};
    }
    if (InRange(c.perKw, kPerKwMeasures)) return Route{&kPerKw[c.perKw](), column + 1};
    return std::nullopt;
}

bool StandardizedMeasureExists(int measure, int voltage) {
    // Both category columns of a voltage agree on whether the measure exists.
    return InRange(measure, kStandardizedMeasures) && InRange(voltage, 2) &&
           kStandardized[measure][Column(voltage, 0)].dialog != nullptr;
}

}  // namespace tpcalc
