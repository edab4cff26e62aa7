#include "core/tariff/CalculationState.h"

#include <stdexcept>
#include <utility>

#include "core/Money.h"
#include "core/NumberText.h"
#include "core/tariff/Tariff.h"

namespace tpcalc {
namespace {

// The totals the charge assigns from the organisational amounts, each rounded once more.
struct OrganisationalTotals {
    double net, vat, gross;
};
OrganisationalTotals TotalsOf(double net, double vat, double gross) {
    return {RoundMoney(net), RoundMoney(vat), RoundMoney(gross)};
}

// The six sums of the accumulation: each cost and VAT added in extended, stored once.
void Accumulate(CalculationState& s, double cost, double v) {
    s.LastMileVat = static_cast<double>(Extended{s.LastMileVat} + Extended{v});
    s.LastMileNet = static_cast<double>(Extended{s.LastMileNet} + Extended{cost});
    s.LastMileGross = static_cast<double>((Extended{s.LastMileGross} + Extended{cost}) + Extended{v});
    s.TotalNet = static_cast<double>(Extended{s.TotalNet} + Extended{cost});
    s.TotalVat = static_cast<double>(Extended{s.TotalVat} + Extended{v});
    s.TotalGross = static_cast<double>((Extended{s.TotalGross} + Extended{cost}) + Extended{v});
}

}  // namespace

void CalculationState::ZeroTotals() {
    LastMileNet = LastMileVat = LastMileGross = 0;
    TotalNet = TotalVat = TotalGross = 0;
}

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
    const double gross = RoundMoney(static_cast<double>(Extended{net} + Extended{vat}));
    const OrganisationalTotals totals = TotalsOf(net, vat, gross);
    OrgNet = net;
    OrgVat = vat;
    OrgGross = gross;
    TotalNet = totals.net;
    TotalVat = totals.vat;
    TotalGross = totals.gross;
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
    const double gross = static_cast<double>(Extended{cost} + Extended{vat});
    Measures.push_back({row->reportText, ReportLine(*row, cost), cost, vat, gross, row->basis,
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
    s.CalcMethod = steps.method == 1 ? Method::Standardized : Method::PerKw;
    s.Inputs = steps;
    s.RequestedPower = s.EchoedPower = ReadAmount(steps.power);
    s.ChargeOrganisational(steps.category, report, tariff);
    for (const MeasureInput& m : measures) {
        const MeasureVariant* variant = tariff.Variant(m.dialog, m.variant);
        if (!variant) throw std::invalid_argument("the tariff has no variant " + m.dialog + " " + std::to_string(m.variant));
        s.VariantCode = m.variant;
        s.Apply(m, RowsOf(*variant), report);
    }
    return s;
}

bool CalculationState::TakeBackLastMeasure() {
    if (Measures.empty()) return false;
    Measures.pop_back();
    // The state right after the charge: no measure yet, the totals as the charge assigned them.
    const OrganisationalTotals totals = TotalsOf(OrgNet, OrgVat, OrgGross);
    LastMileNet = LastMileVat = LastMileGross = 0;
    TotalNet = totals.net;
    TotalVat = totals.vat;
    TotalGross = totals.gross;
    // Each measure's VAT as it was added: the same VatOf of the same cost.
    for (const AddedMeasure& m : Measures) Accumulate(*this, m.cost, m.vat);
    return true;
}

std::array<std::string, 6> CalculationState::OrganisationalPanelTexts() const {
    return {MoneyText(OrgNet),   MoneyText(OrgVat),   MoneyText(OrgGross),
            MoneyText(TotalNet), MoneyText(TotalVat), MoneyText(TotalGross)};
}

std::array<std::string, 6> CalculationState::ActivationPanelTexts() const {
    return {MoneyText(LastMileNet), MoneyText(LastMileVat), MoneyText(LastMileGross),
            MoneyText(TotalNet),    MoneyText(TotalVat),    MoneyText(TotalGross)};
}

}  // namespace tpcalc
