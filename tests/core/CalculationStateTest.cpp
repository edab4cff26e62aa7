// The calculation state: creation, the organisational charge, adding a measure.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/CalculationState.h"
#include "core/Errors.h"
#include "core/Money.h"
#include "core/NumberText.h"
#include "tests/core/ExtendedTesting.h"

namespace tpcalc {
namespace {

// The state with sentinels, so that an untouched member is seen as untouched.
CalculationState Sentinels() {
    CalculationState s;
    s.CalcMethod = 1;
    s.VariantCode = 3;
    s.EchoedPower = 11;
    s.OrgRate = s.OrgNet = s.OrgVat = s.OrgGross = 7;
    s.LastMileNet = s.LastMileVat = s.LastMileGross = 8;
    s.TotalNet = s.TotalVat = s.TotalGross = 9;
    return s;
}

TEST(CalculationState, StartsAtZeroAndCreationZeroesOnlyTheTotals) {
    const CalculationState fresh;
    for (double v : {fresh.RequestedPower, fresh.EchoedPower, fresh.OrgRate, fresh.OrgNet, fresh.OrgVat,
                     fresh.OrgGross, fresh.LastMileNet, fresh.LastMileVat, fresh.LastMileGross,
                     fresh.TotalNet, fresh.TotalVat, fresh.TotalGross})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(fresh.CalcMethod, 0);
    EXPECT_EQ(fresh.VariantCode, 0);

    CalculationState s = Sentinels();
    s.ZeroTotals();
    for (double v : {s.LastMileNet, s.LastMileVat, s.LastMileGross, s.TotalNet, s.TotalVat, s.TotalGross})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(s.OrgNet, 7);
    EXPECT_EQ(s.EchoedPower, 11);
    EXPECT_EQ(s.VariantCode, 3);
}

TEST(CalculationState, OrganisationalAmounts) {
    const struct {
        double power;
        const char* net;
        const char* vat;
        const char* gross;
    } cases[] = {
        {0, "0", "0", "0"},
        {1, "46.37", "9.27", "55.64"},
        {10, "463.7", "92.74", "556.44"},
        {15, "695.55", "139.11", "834.66"},
        {150, "6955.5", "1391.1", "8346.6"},
        {670, "31067.9", "6213.58", "37281.48"},
    };
    for (const auto& c : cases) {
        for (int voltage : {0, 1}) {
            for (int category : {0, 1, 2}) {
                CalculationState s;
                s.RequestedPower = c.power;
                std::vector<std::string> report;
                s.ChargeOrganisational(voltage, category, [&](const std::string& l) { report.push_back(l); });
                EXPECT_EQ(s.OrgRate, 46.37);
                const std::array<std::string, 6> expected{c.net, c.vat, c.gross, c.net, c.vat, c.gross};
                EXPECT_EQ(s.OrganisationalPanelTexts(), expected) << c.power;
                EXPECT_EQ(report, category == 0 ? std::vector<std::string>{kPreferentialRateLine}
                                                : std::vector<std::string>{});
            }
        }
    }
}

TEST(CalculationState, AFailedChargeWritesItsLineSetsTheRateAndNothingElse) {
    // 3e15 kW fails at the net amount; 1.8e15 kW at the gross amount, after the net fits.
    for (double power : {3e15, 1.8e15}) {
        CalculationState s = Sentinels();
        s.RequestedPower = power;
        std::vector<std::string> report;
        EXPECT_THROW(s.ChargeOrganisational(0, 0, [&](const std::string& l) { report.push_back(l); }),
                     InvalidOperationError);
        EXPECT_EQ(report, std::vector<std::string>{kPreferentialRateLine});
        CalculationState expected = Sentinels();
        expected.RequestedPower = power;
        expected.OrgRate = 46.37;
        EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0) << power;
    }
}

TEST(CalculationState, AddingAMeasure) {
    CalculationState s;
    s.ZeroTotals();
    s.RequestedPower = 10;
    s.ChargeOrganisational(0, 0, [](const std::string&) {});
    s.AddMeasure(CostOf(100, 371.32203_ext), kVat20);
    const std::array<std::string, 6> panels{"37132.2", "7426.44", "44558.64",
                                            "37595.9", "7519.18", "45115.08"};
    EXPECT_EQ(s.ActivationPanelTexts(), panels);
    // The charge's panels are not touched by a measure.
    const std::array<std::string, 3> org{"463.7", "92.74", "556.44"};
    EXPECT_EQ((std::array<std::string, 3>{AmountToText(s.OrgNet), AmountToText(s.OrgVat),
                                          AmountToText(s.OrgGross)}),
              org);

    const CalculationState before = s;
    s.AddMeasure(0, kVat20);
    s.AddMeasure(0, kVat18);
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
}

}  // namespace
}  // namespace tpcalc
