#pragma once
// Which tariff the About box names: the one this calculation uses, and where installed
// tariffs are read from.
#include "ui/help/AboutText.h"

namespace tpcalc {

struct Tariff;

TariffAbout AboutTariff(const Tariff& inForce);

}  // namespace tpcalc
