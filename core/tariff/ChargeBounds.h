#pragma once
// Whether a rate can be charged: a rate that reads but whose cost does not fit the kopecks
// for any length or power a clerk may type is refused where the tariff is read. No Qt.
#include <optional>
#include <string>

#include "core/Extended.h"
#include "core/Language.h"
#include "core/RateRow.h"

namespace tpcalc {

struct OrganisationalRate;
struct Tariff;

// Every rate must charge every length and every power up to these.
inline constexpr double kMaxChargedLength = 100'000;  // metres
inline constexpr double kMaxChargedPower = 100'000;   // kW

// The smallest length or power (by the row's basis) whose charge fails, as adding the row
// charges it (the cost, its VAT by `vatFactor`, the sums); 0 for a lump sum that does not
// charge; nothing where no double fails.
std::optional<double> FirstFailingQuantity(const RateRow& row, Extended vatFactor);

// The smallest power whose organisational charge fails; nothing where none does.
std::optional<double> FirstFailingPower(const OrganisationalRate& rate);

// What is wrong with the row's rate ("" when it charges every length or power up to the
// bounds): from which length or power it fails, and what to do.
std::string UnchargeableRate(const RateRow& row, Extended vatFactor, Language language = Language::Russian);
std::string UnchargeableRate(const OrganisationalRate& rate, Language language = Language::Russian);

// Up to which length and power every rate of the tariff charges.
struct ChargeLimits {
    std::optional<double> length, power;  // the first that fails; nothing: none fails
};
ChargeLimits ChargeLimitsOf(const Tariff& tariff);

// A quantity as the tariff's messages write it: up to ten significant digits, a comma (a
// point for the command line's English).
std::string QuantityText(double quantity, char separator = ',');

}  // namespace tpcalc
