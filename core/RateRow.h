#pragma once
// One row of a measure's rate table, and what adding it charges and writes.
#include <optional>
#include <string>

#include "core/Extended.h"
#include "core/ExtendedLiteral.h"

namespace tpcalc {

enum class Basis {
    PerMetre,       // RoundMoney(rate × length)
    PerKw,          // RoundMoney(rate × RequestedPower)
    Fixed,          // RoundMoney(rate): a lump sum; the report text is written alone
    CablePerMetre,  // RoundMoney(rate × length × 5.05)
    NoRate,         // the row has no rate: adding it throws MissingRateError
};

struct RateRow {
    std::string listText;
    // Roubles per metre or per kW: the extended value nearest to the decimal the tariff
    // writes. A lump sum is the double nearest to it, which the extended holds exactly.
    Extended rate;
    Basis basis;
    std::string reportText;
    std::optional<Extended> vatFactor{};  // the row's own VAT factor; nothing: its group's
    std::string rateText{};               // the rate as the tariff writes it; empty without a rate
    // The list text of the per-kW row that charges the same kind of work, for the
    // comparison of methods; empty: the tariff names none.
    std::string perKw{};
};

// The row's cost by its basis, from the group's length and the requested power.
double RowCost(const RateRow& row, double length, double power);

// What the row's basis charges for: the length for a per-metre row, the power for a
// per-kW row, 0 for a lump sum.
double ChargedQuantity(const RateRow& row, double length, double power);

// The report line of a charged row: its report text, then the cost (a lump sum: the text alone).
std::string ReportLine(const RateRow& row, double cost);

}  // namespace tpcalc
