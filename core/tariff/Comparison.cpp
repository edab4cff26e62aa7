/*
 * Sets a charged calculation beside up to two alternatives and picks the lowest total with VAT.
 * Compare works on a finished CalculationState: AddOtherMethod recalculates a standardized one
 * from per-kW counterparts through Calculate, AddPreferential works out the preferential figure
 * and lists the reasons it does not apply, and CompareOrThrow ranks what qualifies. An alternative
 * that does not qualify still has its figures in the result but stays out of the ranking. The
 * source calculation is not changed, and its tariff pointer must stay valid during the call.
 */
#include "core/tariff/Comparison.h"

#include <algorithm>
#include <utility>

#include "core/Errors.h"
#include "core/Money.h"
#include "core/NumberText.h"
#include "core/tariff/Counterparts.h"
#include "core/tariff/Measures.h"
#include "core/tariff/Tariff.h"

namespace tpcalc {
namespace {

constexpr const char* kVoltageNames[2] = {"0,4 кВ", "6-10 кВ"};

// Subtracts in Extended and rounds once, on the way back to double.
double Difference(double a, double b) { return static_cast<double>(Extended{a} - Extended{b}); }

// "Строительство воздушной линии по существующим опорам: изолированный стальной провод
// сечением до 50 мм2, 100 м": the measure's item, its row, what it was charged for.
std::string MeasureName(const AddedMeasure& m, const Tariff& tariff) {
    const auto standardized = MeasuresOf(MeasureList::Standardized);
    // The saved indexes are checked before use: a measure outside the standardized list falls back
    // to its report text, and an unknown row just adds nothing to the name.
    std::string name = m.input.measure >= 0 && static_cast<std::size_t>(m.input.measure) < standardized.size()
                           ? standardized[static_cast<std::size_t>(m.input.measure)]->itemText
                           : m.text;
    const MeasureVariant* variant = tariff.Variant(m.input.dialog, m.input.variant);
    if (variant && m.input.row >= 0 && static_cast<std::size_t>(m.input.row) < variant->rows.size())
        name += ": " + variant->rows[static_cast<std::size_t>(m.input.row)].listText;
    if (m.basis == Basis::PerMetre || m.basis == Basis::CablePerMetre) name += ", " + AmountToText(m.quantity) + " м";
    return name;
}

// The per-kW estimate of a standardized calculation and each measure beside its counterpart.
void AddOtherMethod(const CalculationState& s, Comparison& c) {
    const Tariff& tariff = *s.tariff;
    std::vector<MeasureInput> inputs;
    std::vector<std::size_t> lineOfInput;  // the counterpart line each input charges for
    for (const AddedMeasure& m : s.Measures) {
        CounterpartLine line{MeasureName(m, tariff), m.amounts, {}, false, {}};
        const MeasureVariant* variant = tariff.Variant(m.input.dialog, m.input.variant);
        const bool known = variant && m.input.row >= 0 && static_cast<std::size_t>(m.input.row) < variant->rows.size();
        // An unknown row and a row without a per-kW name both end as an empty counterpart, which
        // leads to the same branch as a name PerKwCounterpart does not find.
        line.counterpart = known ? variant->rows[static_cast<std::size_t>(m.input.row)].perKw : std::string();
        const auto counterpart = line.counterpart.empty()
                                     ? std::nullopt
                                     : PerKwCounterpart(tariff, line.counterpart, s.Inputs.voltage, s.Inputs.category);
        if (!counterpart) {
            line.counterpart.clear();
            // One measure without a counterpart makes the estimate too low, so it may be shown but
            // must not compete for the lowest total.
            c.otherComplete = false;
        } else if (std::none_of(inputs.begin(), inputs.end(), [&](const MeasureInput& in) {
                       return in.dialog == counterpart->dialog && in.variant == counterpart->variant &&
                              in.row == counterpart->row;
                   })) {
            // Each kind of work is charged per kW once, however many measures build it.
            line.charged = true;
            inputs.push_back(*counterpart);
            // Taken before the line is appended, so the size is the index this line is about to
            // get.
            lineOfInput.push_back(c.counterparts.size());
        }
        c.counterparts.push_back(std::move(line));
    }
    StepInputs steps = s.Inputs;
    // Only the method changes; power, voltage and category stay as answered, so both grids rest on
    // the same request.
    steps.method = ItemOf(Method::PerKw);
    const CalculationState other = Calculate(steps, inputs, tariff);
    // Calculate keeps charged rows in input order, so the i-th one belongs to the i-th input and
    // lineOfInput leads back to its line. This needs every counterpart to name an existing row: an
    // input without one would keep nothing and shift the rest. Lines that repeat a kind keep zero
    // amounts.
    for (std::size_t i = 0; i < other.Measures.size(); ++i) {
        const AddedMeasure& m = other.Measures[i];
        c.counterparts[lineOfInput[i]].amounts = m.amounts;
    }
    c.other = GridOf(other);
}

void AddPreferential(const CalculationState& s, const PreferentialChoice& choice, Comparison& c) {
    const auto& rule = s.tariff->preferential.rule;
    if (!rule) return;
    // Without a valid social category the rule's general rate is used.
    const bool social = choice.social >= 0 && static_cast<std::size_t>(choice.social) < rule->social.size();
    const Extended rate = social ? rule->social[static_cast<std::size_t>(choice.social)].rate : rule->rate;
    // Worked out before the conditions are checked, so the figure is there even when the rule
    // turns out not to apply.
    c.preferential = PreferentialAmounts(*rule, rate, s.RequestedPower);
    // Power equal to the limit still qualifies; the negated form also turns down a NaN.
    if (!(s.RequestedPower <= rule->powerLimit))
        c.unmet.push_back("запрошенная мощность " + AmountToText(s.RequestedPower) + " кВт больше " +
                          AmountToText(rule->powerLimit) + " кВт");
    const int voltage = s.Inputs.voltage;
    if (voltage < 0 || voltage > 1 || !rule->voltages[static_cast<std::size_t>(voltage)])
        c.unmet.push_back(std::string("уровень напряжения ") + (voltage == 1 ? kVoltageNames[1] : kVoltageNames[0]) +
                          " не льготный");
    // A condition with no entry in confirmed counts as not confirmed, so a shorter list is
    // accepted.
    for (std::size_t i = 0; i < rule->conditions.size(); ++i)
        if (i >= choice.confirmed.size() || !choice.confirmed[i])
            c.unmet.push_back("не подтверждено: " + rule->conditions[i]);
    c.preferentialApplies = c.unmet.empty();
}

}  // namespace

MethodGrid GridOf(const CalculationState& s) { return {s.organisational, s.lastMile, s.total}; }

Amounts PreferentialAmounts(const PreferentialRule& rule, Extended rate, double power) {
    if (rule.includesVat) {
        const double withVat = CostOf(power, rate);
        const double withoutVat = RoundMoney(StoreDouble(Extended{withVat} / (Extended{1} + rule.vatFactor)));
        return {withoutVat, Difference(withVat, withoutVat), withVat};
    }
    const double cost = CostOf(power, rate);
    return Charged(cost, VatOf(cost, rule.vatFactor));
}

// Dereferences other and preferential unchecked: CompareOrThrow names them as lowest only after
// finding them present, and code that sets lowest elsewhere must keep to that.
const Amounts& Comparison::LowestTotal() const {
    switch (lowest) {
        case Lowest::OtherMethod:
            return other->total;
        case Lowest::Preferential:
            return *preferential;
        case Lowest::Calculation:
            break;
    }
    return calculation.total;
}

namespace {

Comparison CompareOrThrow(const CalculationState& s, const PreferentialChoice& choice) {
    Comparison c;
    c.method = s.CalcMethod;
    c.calculation = GridOf(s);
    // Without a tariff nothing was charged by one, so the result holds the calculation alone.
    if (!s.tariff) return c;
    if (s.CalcMethod == Method::Standardized) AddOtherMethod(s, c);
    AddPreferential(s, choice, c);
    // The candidates in order; a tie keeps the earlier.
    std::vector<std::pair<Lowest, double>> totals{{Lowest::Calculation, c.calculation.total.withVat}};
    if (c.other && c.otherComplete) totals.emplace_back(Lowest::OtherMethod, c.other->total.withVat);
    if (c.preferential && c.preferentialApplies) totals.emplace_back(Lowest::Preferential, c.preferential->withVat);
    c.alone = totals.size() == 1;
    std::stable_sort(totals.begin(), totals.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    c.lowest = totals[0].first;
    if (c.alone) return c;
    // With the calculation at 12000, the other method at 10000 and the preferential figure at
    // 11000, the saving is 12000 - 10000 = 2000. Were the calculation 9000, it would be lowest and
    // the saving 10000 - 9000 = 1000, against the next one.
    c.saving = c.lowest == Lowest::Calculation ? Difference(totals[1].second, totals[0].second)
                                               : Difference(c.calculation.total.withVat, totals[0].second);
    return c;
}

}  // namespace

// Both arithmetic errors fall out of their empty handlers to the one throw below; other exceptions
// leave unchanged.
Comparison Compare(const CalculationState& s, const PreferentialChoice& choice) {
    try {
        return CompareOrThrow(s, choice);
    } catch (const OverflowError&) {
    } catch (const InvalidOperationError&) {
    }
    // The arithmetic's own words are the measure windows'; here the cause is said.
    throw CalcError("способы расчета не сравнить: при мощности " + AmountToText(s.RequestedPower) +
                    " кВт стоимость по ставкам за кВт не выражается в копейках — мощность слишком велика для этих "
                    "ставок; начните новый расчет с верной мощностью");
}

// Replays the saved inputs rather than the amounts, so rows charged per kW follow the new power
// while typed lengths stay. The calculation must have a tariff, as the pointer is dereferenced
// unchecked.
CalculationState AtPower(const CalculationState& s, const std::string& power) {
    std::vector<MeasureInput> inputs;
    for (const AddedMeasure& m : s.Measures) inputs.push_back(m.input);
    StepInputs steps = s.Inputs;
    steps.power = power;
    return Calculate(steps, inputs, *s.tariff);
}

}  // namespace tpcalc
