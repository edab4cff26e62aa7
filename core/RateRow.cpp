/*
 * Works out a rate row's cost, charged quantity and report text from its basis;
 * CalculationState::AddRow takes the cost first and stores all three with the measure.
 */
#include "core/RateRow.h"

#include "core/Errors.h"
#include "core/Money.h"
#include "core/NumberText.h"

namespace tpcalc {

double RowCost(const RateRow& row, double length, double power) {
    switch (row.basis) {
        case Basis::PerMetre:
            return CostOf(length, row.rate);
        case Basis::PerKw:
            return CostOf(power, row.rate);
        case Basis::Fixed:
            return RoundMoney(static_cast<double>(row.rate));
        case Basis::CablePerMetre:
            return CableCostOf(length, row.rate);
        case Basis::NoRate:
            break;
    }
    // Reached when the row has no rate. AddRow calls this before it touches the totals, so the
    // throw leaves them as they were.
    throw MissingRateError();
}

double ChargedQuantity(const RateRow& row, double length, double power) {
    switch (row.basis) {
        case Basis::PerMetre:
        case Basis::CablePerMetre:
            return length;
        case Basis::PerKw:
            return power;
        case Basis::Fixed:
        case Basis::NoRate:
            break;
    }
    return 0;
}

std::string ReportLine(const RateRow& row, double cost) {
    std::string line = row.reportText;
    // A lump sum's text stands alone, so its cost is not appended.
    if (row.basis != Basis::Fixed) line += AmountToText(cost);
    return line;
}

}  // namespace tpcalc
