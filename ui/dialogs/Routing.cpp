/*
 * Chains two lookups, from choice to dialog name and from name to table, and yields a route only
 * if both succeed.
 */
#include "ui/dialogs/Routing.h"

#include "ui/dialogs/Measures.h"

namespace tpcalc {

std::optional<Route> RouteMeasure(const MeasureChoice& choice) {
    const auto route = RouteMeasureByName(choice);
    if (!route) return std::nullopt;
    const DialogTable* dialog = DialogTableNamed(route->dialog);
    // A name without a table counts as no route, so a returned Route never carries a null dialog.
    if (!dialog) return std::nullopt;
    return Route{dialog, route->variant};
}

}  // namespace tpcalc
