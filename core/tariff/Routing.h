#pragma once
// Which dialog (by object name) and which variant a chosen measure leads to. No Qt;
// ui/dialogs/Routing.h gives the same as a DialogSpec.
#include <optional>

namespace tpcalc {

// The chosen items of the main window's groups at the press, -1 where none is chosen.
struct MeasureChoice {
    int method = -1;        // RadioGroup3: 0 rate per kW, 1 standardized rate
    int standardized = -1;  // RadioGroup4
    int perKw = -1;         // RadioGroup5
    int voltage = -1;       // RadioGroup1: 0 "0,4 кВ", 1 "6-10 кВ"
    int category = -1;      // RadioGroup2: 0, 1 or 2
};

struct MeasureRoute {
    const char* dialog;  // the object name: "Form2"
    int variant;         // the VariantCode written before the dialog is shown
};

// The route of the choice, or nothing when no measure can be routed.
std::optional<MeasureRoute> RouteMeasureByName(const MeasureChoice& choice);

// Whether item `measure` of RadioGroup4 exists at voltage item `voltage`.
bool StandardizedMeasureExists(int measure, int voltage);

}  // namespace tpcalc
