#include "core/tariff/CalculationState.h"

#include <stdexcept>
#include <utility>

#include "core/Money.h"
#include "core/NumberText.h"
#include "core/tariff/Tariff.h"

namespace tpcalc {
namespace {

// The totals the charge assigns from the organisational amounts, each rounded once more.
Amounts TotalsOf(const Amounts& organisational) { return organisational.Map(RoundMoney); }

// The six sums of the accumulation.
void Accumulate(CalculationState& s, double cost, double v) {
    AddCharge(s.lastMile, cost, v);
    AddCharge(s.total, cost, v);
}

// The panel texts of a row of the result grid and of the total.
std::array<std::string, 6> PanelTexts(const Amounts& row, const Amounts& total) {
    const AmountTexts r = row.Map(MoneyText), t = total.Map(MoneyText);
    return {r.withoutVat, r.vat, r.withVat, t.withoutVat, t.vat, t.withVat};
}

}  // namespace

void CalculationState::ZeroTotals() { lastMile = total = {}; }

void CalculationState::ChargeOrganisational(int categoryItem, const ReportSink& report, const Tariff& by) {
    tariff = &by;
    if (by.preferential.ShowsFor(categoryItem)) report(by.preferential.text);
    // Every voltage and category pair charges the same rate.
    OrgRate = by.organisational.rate;
    const Extended vatFactor = by.organisational.vatFactor;
    // Every rounding is done before anything is stored: a failure leaves the amounts as
    // they were, and the panels are not refreshed.
    const double net = CostOf(RequestedPower, Extended{OrgRate});
    const double vat = VatOf(net, vatFactor);
    const Amounts charged{net, vat, RoundMoney(static_cast<double>(Extended{net} + Extended{vat}))};
    const Amounts totals = TotalsOf(charged);
    organisational = charged;
    total = totals;
}

double CalculationState::AddMeasure(double cost, Extended vatFactor) {
    const double v = VatOf(cost, vatFactor);
    Accumulate(*this, cost, v);
    return v;
}

void CalculationState::AddRow(const RateRow* row, double length, Extended vatFactor, const ReportSink& report,
                              MeasureInput input) {
    if (!row) {
        AddMeasure(0, vatFactor);
        return;
    }
    const double cost = RowCost(*row, length, RequestedPower);
    const double vat = AddMeasure(cost, vatFactor);
    Measures.push_back({row->reportText, ReportLine(*row, cost), Charged(cost, vat), row->basis,
                        ChargedQuantity(*row, length, RequestedPower), std::move(input)});
    report(Measures.back().line);
}

RowList RowsOf(const MeasureVariant& variant) { return {variant.rows, variant.vatFactor}; }

void CalculationState::Apply(const MeasureInput& input, RowList list, const ReportSink& report) {
    const double length = input.length.empty() ? 0 : ReadAmount(input.length);
    const bool chosen = input.row >= 0 && static_cast<std::size_t>(input.row) < list.rows.size();
    const RateRow* row = chosen ? &list.rows[static_cast<std::size_t>(input.row)] : nullptr;
    AddRow(row, length, row ? row->vatFactor.value_or(list.vatFactor) : list.vatFactor, report, input);
}

CalculationState Calculate(const StepInputs& steps, std::span<const MeasureInput> measures, const Tariff& tariff,
                           const ReportSink& report) {
    CalculationState s;
    s.ZeroTotals();
    s.CalcMethod = steps.method == ItemOf(Method::Standardized) ? Method::Standardized : Method::PerKw;
    s.Inputs = steps;
    s.RequestedPower = s.EchoedPower = ReadAmount(steps.power);
    s.ChargeOrganisational(steps.category, report, tariff);
    for (const MeasureInput& m : measures) {
        const MeasureVariant* variant = tariff.Variant(m.dialog, m.variant);
        if (!variant)
            throw std::invalid_argument("the tariff has no variant " + m.dialog + " " + std::to_string(m.variant));
        s.VariantCode = m.variant;
        s.Apply(m, RowsOf(*variant), report);
    }
    return s;
}

bool CalculationState::TakeBackLastMeasure() {
    if (Measures.empty()) return false;
    Measures.pop_back();
    // The state right after the charge: no measure yet, the totals as the charge assigned them.
    lastMile = {};
    total = TotalsOf(organisational);
    // Each measure's VAT as it was added: the same VatOf of the same cost.
    for (const AddedMeasure& m : Measures) Accumulate(*this, m.amounts.withoutVat, m.amounts.vat);
    return true;
}

std::array<std::string, 6> CalculationState::OrganisationalPanelTexts() const {
    return PanelTexts(organisational, total);
}

std::array<std::string, 6> CalculationState::ActivationPanelTexts() const { return PanelTexts(lastMile, total); }

}  // namespace tpcalc
