#pragma once
// Which dialog and which control group a chosen measure leads to.
#include <optional>

namespace tpcalc {

struct DialogSpec;

// The chosen items of the main window's groups at the press, -1 where none is chosen.
struct MeasureChoice {
    int method = -1;        // RadioGroup3: 0 rate per kW, 1 standardized rate
    int standardized = -1;  // RadioGroup4
    int perKw = -1;         // RadioGroup5
    int voltage = -1;       // RadioGroup1: 0 "0,4 кВ", 1 "6-10 кВ"
    int category = -1;      // RadioGroup2: 0, 1 or 2
};

struct Route {
    const DialogSpec* dialog;
    int variant;  // the VariantCode written before the dialog is shown
};

// The route of the choice, or nothing when no measure can be routed.
std::optional<Route> RouteMeasure(const MeasureChoice& choice);

// Whether item `measure` of RadioGroup4 exists at voltage item `voltage`.
bool StandardizedMeasureExists(int measure, int voltage);

}  // namespace tpcalc
