#pragma once
// A calculation beside the other method and the preferential rule: what the same inputs
// charge by the rate per kW, what the preferential rate charges, and which is lowest. No Qt.
#include <optional>
#include <string>
#include <vector>

#include "core/tariff/CalculationState.h"

namespace tpcalc {

struct Tariff;
struct PreferentialRule;

// The result grid of one method: organisational, last mile, total.
struct MethodGrid {
    Amounts organisational, lastMile, total;
};
MethodGrid GridOf(const CalculationState& calculation);

// A standardized measure beside its per-kW counterpart.
struct CounterpartLine {
    std::string measure;      // the measure's item, its row, and the length it was charged for
    Amounts measureAmounts;   // what it charged
    std::string counterpart;  // the per-kW row's list text; empty: the tariff names none
    bool charged = false;     // the first measure of its kind charges it; the others do not again
    Amounts amounts;          // what the counterpart charges here (zero where not charged)
};

enum class Lowest { Calculation, OtherMethod, Preferential };

struct Comparison {
    Method method = Method::None;  // of the calculation as the user made it
    MethodGrid calculation;
    // The per-kW estimate of a standardized calculation: each counterpart kind once,
    // rate × requested kW, and the same organisational charge. None for a per-kW one.
    std::optional<MethodGrid> other;
    std::vector<CounterpartLine> counterparts;
    bool otherComplete = true;  // every measure has its counterpart in the tariff
    // Where the tariff has a preferential rate: the figure at the requested power (by the
    // social category's rate where one is chosen), whether the rule gives it, and why not.
    std::optional<Amounts> preferential;
    bool preferentialApplies = false;
    std::vector<std::string> unmet;  // in Russian, each a reason on its own
    // The lowest total with VAT of the calculation, the complete other estimate and the
    // preferential figure where the rule applies; the saving is how much less it is than
    // the calculation (when the calculation is lowest: than the next one; 0 alone).
    Lowest lowest = Lowest::Calculation;
    double saving = 0;
    bool alone = true;  // nothing to compare the calculation with

    const Amounts& LowestTotal() const;
};

// The preferential figure of `rate` roubles per kW at `power` kW: with VAT included,
// with VAT = RoundMoney(rate × power), without VAT = RoundMoney(with VAT / (1 + VAT
// factor)), VAT = the difference; else as any per-kW charge.
Amounts PreferentialAmounts(const PreferentialRule& rule, Extended rate, double power);

// The comparison of a charged calculation by the tariff it was charged by.
Comparison Compare(const CalculationState& calculation, const PreferentialChoice& choice);

// The same calculation at another requested power (its text with '.'): the same steps,
// measures and rows, the same power category.
CalculationState AtPower(const CalculationState& calculation, const std::string& power);

}  // namespace tpcalc
