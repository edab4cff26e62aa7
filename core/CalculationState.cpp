#include "core/CalculationState.h"

#include "core/Money.h"
#include "core/NumberText.h"

namespace tpcalc {
namespace {

// The totals the charge assigns from the organisational amounts, each rounded once more.
struct OrganisationalTotals {
    double net, vat, gross;
};
OrganisationalTotals TotalsOf(double net, double vat, double gross) {
    return {RoundMoney(net), RoundMoney(vat), RoundMoney(gross)};
}

}  // namespace

void CalculationState::ZeroTotals() {
    LastMileNet = LastMileVat = LastMileGross = 0;
    TotalNet = TotalVat = TotalGross = 0;
}

void CalculationState::ChargeOrganisational(int categoryItem, const ReportSink& report) {
    if (categoryItem == 0) report(kPreferentialRateLine);
    // Every voltage and category pair charges the same rate.
    OrgRate = kOrgRate;
    // Every rounding is done before anything is stored: a failure leaves the amounts as
    // they were, and the panels are not refreshed.
    const double net = CostOf(RequestedPower, Extended{OrgRate});
    const double totalNet = RoundMoney(net);
    const double vat = VatOf(net, kVat20);
    const double totalVat = RoundMoney(vat);
    const double gross = RoundMoney(StoreDouble(Extended{net} + Extended{vat}));
    const double totalGross = RoundMoney(gross);
    OrgNet = net;
    TotalNet = totalNet;
    OrgVat = vat;
    TotalVat = totalVat;
    OrgGross = gross;
    TotalGross = totalGross;
}

double CalculationState::AddMeasure(double cost, Extended vatFactor) {
    const double v = VatOf(cost, vatFactor);
    LastMileVat = static_cast<double>(Extended{LastMileVat} + Extended{v});
    LastMileNet = static_cast<double>(Extended{LastMileNet} + Extended{cost});
    LastMileGross = static_cast<double>((Extended{LastMileGross} + Extended{cost}) + Extended{v});
    TotalNet = static_cast<double>(Extended{TotalNet} + Extended{cost});
    TotalVat = static_cast<double>(Extended{TotalVat} + Extended{v});
    TotalGross = static_cast<double>((Extended{TotalGross} + Extended{cost}) + Extended{v});
    return v;
}

void CalculationState::AddRow(const RateRow& row, double cost, Extended vatFactor, const ReportSink& report) {
    const double vat = AddMeasure(cost, vatFactor);
    const double gross = static_cast<double>(Extended{cost} + Extended{vat});
    Measures.push_back({row.reportText, ReportLine(row, cost), cost, vat, gross, vatFactor});
    if (report) report(Measures.back().line);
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
    for (const AddedMeasure& m : Measures) AddMeasure(m.cost, m.vatFactor);
    return true;
}

std::array<std::string, 6> CalculationState::OrganisationalPanelTexts() const {
    return {AmountToText(OrgNet),   AmountToText(OrgVat),   AmountToText(OrgGross),
            AmountToText(TotalNet), AmountToText(TotalVat), AmountToText(TotalGross)};
}

std::array<std::string, 6> CalculationState::ActivationPanelTexts() const {
    return {AmountToText(LastMileNet), AmountToText(LastMileVat), AmountToText(LastMileGross),
            AmountToText(TotalNet),    AmountToText(TotalVat),    AmountToText(TotalGross)};
}

}  // namespace tpcalc
