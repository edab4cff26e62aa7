#pragma once
// The identity of the rates the program computes by now: what a saved calculation names,
// and what a reopened one is compared with.
#include "core/CalculationFile.h"

namespace tpcalc {

SavedTariff TariffInForce();

}  // namespace tpcalc
