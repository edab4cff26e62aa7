#pragma once
// Which tariff the About box names: the one this calculation uses.
#include "ui/AboutText.h"

namespace tpcalc {

TariffAbout AboutTariffInForce();

}  // namespace tpcalc
