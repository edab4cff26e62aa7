#pragma once
// One row of a measure's rate table, and what adding it charges and writes.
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
    const char* listText;
    // Roubles per metre or per kW, written with the _ext suffix: the extended value nearest
    // to the decimal. A lump sum is a double constant: written without a suffix, the
    // extended holds that double exactly.
    Extended rate;
    Basis basis;
    const char* reportText;
};

// The row's cost by its basis, from the group's length and the requested power.
double RowCost(const RateRow& row, double length, double power);

// What the row's basis charges for: the length for a per-metre row, the power for a
// per-kW row, 0 for a lump sum.
double ChargedQuantity(const RateRow& row, double length, double power);

// The report line of a charged row: its report text, then the cost (a lump sum: the text alone).
std::string ReportLine(const RateRow& row, double cost);

}  // namespace tpcalc
