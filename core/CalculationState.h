#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Extended.h"

namespace tpcalc {

// Appends one line to the report.
using ReportSink = std::function<void(const std::string& line)>;

// Everything one calculation remembers between user actions. All zero at creation.
struct CalculationState {
    std::int32_t CalcMethod = 0;   // 1 standardized rate, 2 rate per kW
    std::int32_t VariantCode = 0;  // the control group the next dialog shows
    double RequestedPower = 0;
    double EchoedPower = 0;
    double OrgRate = 0;
    double OrgNet = 0;
    double OrgVat = 0;
    double OrgGross = 0;
    double LastMileNet = 0;
    double LastMileVat = 0;
    double LastMileGross = 0;
    double TotalNet = 0;
    double TotalVat = 0;
    double TotalGross = 0;

    // The main window's creation: the six totals to 0, nothing else.
    void ZeroTotals();

    // The organisational-measures charge for RequestedPower (already set by the caller).
    // voltageItem 0 or 1, categoryItem 0..2. Category 0 appends the preferential-rate
    // line first; a rounding failure then throws with that line written and OrgRate set.
    void ChargeOrganisational(int voltageItem, int categoryItem, const ReportSink& report);

    // The add-measure accumulation of a cost (a RoundMoney result, or 0) with a VAT factor.
    void AddMeasure(double cost, Extended vatFactor);

    // Texts of Panel6, Panel7, Panel8, Panel14, Panel15, Panel16 after the charge.
    std::array<std::string, 6> OrganisationalPanelTexts() const;
    // Texts of Panel10, Panel11, Panel12, Panel14, Panel15, Panel16 on activation.
    std::array<std::string, 6> ActivationPanelTexts() const;
};

inline constexpr const char* kPreferentialRateLine =
    "Льготная ставка, при 1 обращении в 3 года - 550 рублей, если без строительства";
inline constexpr double kOrgRate = 46.37;

}  // namespace tpcalc
