/*
 * Gathers the given tariff's identity texts and the folders from TariffFolders() into what the
 * About box shows.
 */
#include "ui/tariffs/AboutTariff.h"

#include "core/tariff/Tariff.h"
#include "ui/tariffs/TariffFiles.h"
#include "ui/widgets/Text.h"

namespace tpcalc {

TariffAbout AboutTariff(const Tariff& inForce) {
    const TariffIdentity& id = inForce.identity;
    return {Text(id.title), Text(id.gridCompany), Text(id.DecisionText()), Text(id.ValidityText()), TariffFolders()};
}

}  // namespace tpcalc
