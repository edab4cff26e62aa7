#include "ui/tariffs/AboutTariff.h"

#include "core/tariff/Tariff.h"
#include "ui/tariffs/TariffFiles.h"

namespace tpcalc {

TariffAbout AboutTariff(const Tariff& inForce) {
    const TariffIdentity& id = inForce.identity;
    return {QString::fromStdString(id.title), QString::fromStdString(id.gridCompany),
            QString::fromStdString(id.DecisionText()), QString::fromStdString(id.ValidityText()), TariffFolders()};
}

}  // namespace tpcalc
