#pragma once
// The comparison of methods as the calculation sheet states it.
#include "ui/sheet/CalculationSheet.h"

namespace tpcalc {

// The section of a calculation whose comparison was opened; nothing before that.
std::optional<SheetComparison> ComparisonOnSheet(const CalculationState& state);

}  // namespace tpcalc
