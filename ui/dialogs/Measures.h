#pragma once
// The measure dialogs by name: the core's table of measures (core/tariff/Measures.h) names
// each dialog by its object name; here the names meet the dialogs' data. Adding a dialog takes
// its files, its name here, its rows in the core's table and the tariffs, and its tests: the
// README lists every edit.
#include <string_view>
#include <vector>

#include "core/tariff/Measures.h"

namespace tpcalc {

struct DialogTable;
struct Tariff;

// The dialog's data of that object name; nullptr if none.
const DialogTable* DialogTableNamed(std::string_view objectName);

// The dialogs in start-up order: the order in which they first appear in Measures(). Their
// windows and controls; their lists' rows come from a tariff (WithTariffRows).
std::vector<const DialogTable*> DialogsInStartupOrder();

// The dialog's data with each group's rows and VAT factor from the tariff's variant of the
// same dialog and VariantCode. The rows stay the tariff's: it outlives the result. Throws
// std::logic_error when the tariff lacks a group's variant (a read tariff never does); a
// dialog the tariff has no variant of at all (a test's own) keeps its data's rows.
DialogTable WithTariffRows(const DialogTable& layout, const Tariff& tariff);

}  // namespace tpcalc
