#pragma once
// Which dialog and which control group a chosen measure leads to: the core's routing
// (core/tariff/Routing.h) with the dialog's data for its name.
#include <optional>

#include "core/tariff/Routing.h"

namespace tpcalc {

struct DialogTable;

struct Route {
    const DialogTable* dialog;
    int variant;  // the VariantCode written before the dialog is shown
};

// The route of the choice, or nothing when no measure can be routed.
std::optional<Route> RouteMeasure(const MeasureChoice& choice);

}  // namespace tpcalc
