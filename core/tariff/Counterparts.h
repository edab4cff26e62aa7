#pragma once
// The per-kW row that charges the same kind of work as a standardized row: the tariff names
// it by its list text, and the routing of the per-kW list at the calculation's voltage and
// category gives its dialog and variant. No Qt.
#include <optional>
#include <string_view>

#include "core/Journal.h"

namespace tpcalc {

struct Tariff;

// The per-kW measure that charges the row of that list text at these steps' voltage and
// category, as the per-kW dialogs would add it (no length); nothing when no per-kW
// variant there lists such a row.
std::optional<MeasureInput> PerKwCounterpart(const Tariff& tariff, std::string_view listText, int voltage,
                                             int category);

}  // namespace tpcalc
