/*
 * Goes through the per-kW list in item order, routes each item at the given voltage and category,
 * and searches the rows of the variant it leads to. The first per-kW row whose list text matches
 * exactly ends the search.
 */
#include "core/tariff/Counterparts.h"

#include "core/tariff/Measures.h"
#include "core/tariff/Routing.h"
#include "core/tariff/Tariff.h"

namespace tpcalc {

std::optional<MeasureInput> PerKwCounterpart(const Tariff& tariff, std::string_view listText, int voltage,
                                             int category) {
    const auto perKw = MeasuresOf(MeasureList::PerKw);
    for (std::size_t item = 0; item < perKw.size(); ++item) {
        const auto route = RouteMeasureByName({Method::PerKw, -1, static_cast<int>(item), voltage, category});
        const MeasureVariant* variant = route ? tariff.Variant(route->dialog, route->variant) : nullptr;
        // An item with no route, or whose variant this tariff lacks, is passed over; the later
        // items are still tried.
        if (!variant) continue;
        for (std::size_t row = 0; row < variant->rows.size(); ++row)
            if (variant->rows[row].listText == listText && variant->rows[row].basis == Basis::PerKw)
                return MeasureInput{static_cast<int>(item), route->variant, static_cast<int>(row), {}, route->dialog};
    }
    return std::nullopt;
}

}  // namespace tpcalc
