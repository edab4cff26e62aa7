#pragma once
// Which dialog (by object name) and which variant a chosen measure leads to. No Qt;
// ui/dialogs/Routing.h gives the same as a DialogTable.
#include <optional>

#include "core/Method.h"

namespace tpcalc {

// The chosen items of the main window's groups at the press, -1 where none is chosen.
struct MeasureChoice {
    Method method = Method::None;
    int standardized = -1;  // the standardized rate's measure list
    int perKw = -1;         // the rate per kW's measure list
    int voltage = -1;       // the voltage list: 0 "0,4 кВ", 1 "6-10 кВ"
    int category = -1;      // the category list: 0, 1 or 2
};

struct MeasureRoute {
    const char* dialog;  // the object name: "Form2"
    int variant;         // the VariantCode written before the dialog is shown
};

// The route of the choice, or nothing when no measure can be routed.
std::optional<MeasureRoute> RouteMeasureByName(const MeasureChoice& choice);

// Whether item `measure` of the standardized rate's measure list exists at voltage item `voltage`.
bool StandardizedMeasureExists(int measure, int voltage);

}  // namespace tpcalc
