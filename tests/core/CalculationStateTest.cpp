// The calculation state: creation, the organisational charge, adding a measure, taking
// the last one back: the totals are those of a calculation that never had it.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Money.h"
#include "core/NumberText.h"
#include "core/tariff/CalculationState.h"
#include "tests/core/AmountBits.h"
#include "tests/core/BuiltinTariffFile.h"
#include "tests/core/ExtendedTesting.h"

namespace tpcalc {
namespace {

// The state with sentinels, so that an untouched member is seen as untouched.
CalculationState Sentinels() {
    CalculationState s;
    s.CalcMethod = Method::Standardized;
    s.VariantCode = 3;
    s.EchoedPower = 11;
    s.OrgRate = 7;
    s.organisational = {7, 7, 7};
    s.lastMile = {8, 8, 8};
    s.total = {9, 9, 9};
    return s;
}

// Every value of a state, bit for bit, and how many measures it keeps: two states compare
// equal only if nothing differs, with no regard to the layout of the struct.
std::vector<std::uint64_t> AllBits(const CalculationState& s) {
    std::vector<std::uint64_t> bits{static_cast<std::uint64_t>(s.CalcMethod), static_cast<std::uint64_t>(s.VariantCode),
                                    s.Measures.size()};
    for (double v : {s.RequestedPower, s.EchoedPower, s.OrgRate}) bits.push_back(std::bit_cast<std::uint64_t>(v));
    const std::vector<std::uint64_t> amounts = AmountBits({s.organisational, s.lastMile, s.total});
    bits.insert(bits.end(), amounts.begin(), amounts.end());
    return bits;
}

TEST(CalculationState, StartsAtZeroAndCreationZeroesOnlyTheTotals) {
    const CalculationState fresh;
    for (double v : {fresh.RequestedPower, fresh.EchoedPower, fresh.OrgRate}) EXPECT_EQ(v, 0);
    for (const Amounts& a : {fresh.organisational, fresh.lastMile, fresh.total})
        for (double v : {a.withoutVat, a.vat, a.withVat}) EXPECT_EQ(v, 0);
    EXPECT_EQ(fresh.CalcMethod, Method::None);
    EXPECT_EQ(fresh.VariantCode, 0);

    CalculationState s = Sentinels();
    s.ZeroTotals();
    for (const Amounts& a : {s.lastMile, s.total})
        for (double v : {a.withoutVat, a.vat, a.withVat}) EXPECT_EQ(v, 0);
    EXPECT_EQ(s.organisational.withoutVat, 7);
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
        for (int category : {0, 1, 2}) {
            CalculationState s;
            s.RequestedPower = c.power;
            std::vector<std::string> report;
            s.ChargeOrganisational(
                category, [&](const std::string& l) { report.push_back(l); }, BuiltinTariffFromSource());
            EXPECT_EQ(s.OrgRate, 46.37);
            const std::array<std::string, 6> expected{c.net, c.vat, c.gross, c.net, c.vat, c.gross};
            EXPECT_EQ(s.OrganisationalPanelTexts(), expected) << c.power;
            EXPECT_EQ(report,
                      category == 0 ? std::vector<std::string>{kPreferentialRateLine} : std::vector<std::string>{});
        }
    }
}

TEST(CalculationState, AFailedChargeWritesItsLineSetsTheRateAndNothingElse) {
    // 3e15 kW fails at the net amount; 1.8e15 kW at the gross amount, after the net fits.
    for (double power : {3e15, 1.8e15}) {
        CalculationState s = Sentinels();
        s.RequestedPower = power;
        std::vector<std::string> report;
        EXPECT_THROW(s.ChargeOrganisational(
                         0, [&](const std::string& l) { report.push_back(l); }, BuiltinTariffFromSource()),
                     InvalidOperationError);
        EXPECT_EQ(report, std::vector<std::string>{kPreferentialRateLine});
        CalculationState expected = Sentinels();
        expected.RequestedPower = power;
        expected.OrgRate = 46.37;
        EXPECT_EQ(AllBits(s), AllBits(expected)) << power;
    }
}

TEST(CalculationState, AddingAMeasure) {
    CalculationState s;
    s.ZeroTotals();
    s.RequestedPower = 10;
    s.ChargeOrganisational(
        0, [](const std::string&) {}, BuiltinTariffFromSource());
    s.AddMeasure(CostOf(100, 371.32203_ext), kVat20);
    const std::array<std::string, 6> panels{"37132.2", "7426.44", "44558.64", "37595.9", "7519.18", "45115.08"};
    EXPECT_EQ(s.ActivationPanelTexts(), panels);
    // The charge's panels are not touched by a measure.
    const std::array<std::string, 3> org{"463.7", "92.74", "556.44"};
    EXPECT_EQ((std::array<std::string, 3>{AmountToText(s.organisational.withoutVat), AmountToText(s.organisational.vat),
                                          AmountToText(s.organisational.withVat)}),
              org);

    const CalculationState before = s;
    s.AddMeasure(0, kVat20);
    s.AddMeasure(0, kVat18);
    EXPECT_EQ(AllBits(s), AllBits(before));
}

// A sum of kopeck amounts is a kopeck amount: the drift of 200 extended additions in the
// stored doubles never shows on a panel (it showed as 7426440.00000003).
TEST(CalculationState, TotalsAreWrittenToTheKopeck) {
    CalculationState s;
    s.ZeroTotals();
    s.RequestedPower = 10;
    s.ChargeOrganisational(
        0, [](const std::string&) {}, BuiltinTariffFromSource());
    const double cost = CostOf(100, 371.32203_ext);
    for (int i = 0; i < 200; ++i) s.AddMeasure(cost, kVat20);
    ASSERT_NE(AmountToText(s.lastMile.withoutVat), "7426440");  // the drift is there, in the stored value
    const std::array<std::string, 6> panels{"7426440", "1485288", "8911728", "7426903.7", "1485380.74", "8912284.44"};
    EXPECT_EQ(s.ActivationPanelTexts(), panels);
    EXPECT_EQ(MoneyText(1e300), AmountToText(1e300));  // beyond 64-bit kopecks: written as it is
    EXPECT_EQ(MoneyText(0.125), "0.12");
}

// Rows of each basis the dialogs use; the rates are of the real tables' kind.
const RateRow kRows[] = {
    {"", 371.32203_ext, Basis::PerMetre, "ВЛ по существующим опорам, "},
    {"", 1234.5678_ext, Basis::PerKw, "ЛЭП на 1 кВт, "},
    {"", 85448, Basis::Fixed, "Реклоузер"},
    {"", 11.0131_ext, Basis::CablePerMetre, "Кабель в траншее, "},
};

std::vector<std::uint64_t> Bits(const CalculationState& s) {
    return AmountBits({s.organisational, s.lastMile, s.total});
}

struct Added {
    const RateRow* row;
    double basis;
    Extended factor;
};

// A calculation of `power` kW with the first `count` of `added`, each written to `report`.
CalculationState Session(double power, const std::vector<Added>& added, std::size_t count,
                         std::vector<std::string>* report = nullptr) {
    CalculationState s;
    s.ZeroTotals();
    s.RequestedPower = power;
    s.ChargeOrganisational(
        1, [](const std::string&) {}, BuiltinTariffFromSource());
    for (std::size_t i = 0; i < count; ++i) {
        const Added& a = added[i];
        s.AddRow(a.row, a.basis, a.factor, [&](const std::string& line) {
            if (report) report->push_back(line);
        });
    }
    return s;
}

TEST(TakeBack, EveryStepBackIsTheSessionThatStoppedThere) {
    std::mt19937_64 random(2718);
    int subtractionWouldDiffer = 0;
    for (int run = 0; run < 300; ++run) {
        const double power = ReadAmount(std::to_string(random() % 2000) + "." + std::to_string(random() % 100));
        std::vector<Added> added;
        for (int i = 0, n = 1 + static_cast<int>(random() % 12); i < n; ++i)
            added.push_back({&kRows[random() % 4], ReadAmount(std::to_string(random() % 5000) + ".7"),
                             random() % 2 ? kVat20 : kVat18});
        std::vector<std::string> lines;
        CalculationState s = Session(power, added, added.size(), &lines);
        ASSERT_EQ(s.Measures.size(), added.size());
        for (std::size_t left = added.size(); left-- > 0;) {
            const AddedMeasure last = s.Measures.back();
            EXPECT_EQ(last.line, lines[left]);
            // What subtracting would have left, to show the replay is needed.
            const Amounts& a = last.amounts;
            const double subtracted =
                static_cast<double>(Extended{s.total.withVat} - Extended{a.withoutVat} - Extended{a.vat});
            ASSERT_TRUE(s.TakeBackLastMeasure());
            std::vector<std::string> expectedLines;
            const CalculationState expected = Session(power, added, left, &expectedLines);
            ASSERT_EQ(Bits(s), Bits(expected)) << "run " << run << ", " << left << " left";
            ASSERT_EQ(s.Measures.size(), left);
            for (std::size_t i = 0; i < left; ++i) EXPECT_EQ(s.Measures[i].line, expectedLines[i]);
            subtractionWouldDiffer += subtracted != s.total.withVat;
        }
        EXPECT_EQ(s.lastMile.withoutVat, 0);
        EXPECT_EQ(s.ActivationPanelTexts()[0], "0");
        EXPECT_FALSE(s.TakeBackLastMeasure());
    }
    EXPECT_GT(subtractionWouldDiffer, 0);
}

TEST(TakeBack, AMeasureKeepsItsTextAmountsAndLine) {
    CalculationState s;
    s.ZeroTotals();
    s.RequestedPower = 10;
    s.ChargeOrganisational(
        0, [](const std::string&) {}, BuiltinTariffFromSource());
    std::vector<std::string> report;
    const auto sink = [&](const std::string& line) { report.push_back(line); };
    s.AddRow(&kRows[0], 100, kVat20, sink);
    s.AddRow(&kRows[1], 55, kVat20, sink);  // per kW: the length is not what it charges for
    s.AddRow(&kRows[2], 0, kVat20, sink);
    s.AddRow(&kRows[3], 10, kVat18, sink);
    const struct {
        const char *text, *line, *cost, *vat;
        double quantity;  // the length, the power, none for the lump sum, the length
    } expected[] = {
        {"ВЛ по существующим опорам, ", "ВЛ по существующим опорам, 37132.2", "37132.2", "7426.44", 100},
        {"ЛЭП на 1 кВт, ", "ЛЭП на 1 кВт, 12345.68", "12345.68", "2469.14", 10},
        {"Реклоузер", "Реклоузер", "85448", "17089.6", 0},
        {"Кабель в траншее, ", "Кабель в траншее, 556.16", "556.16", "100.11", 10},
    };
    ASSERT_EQ(s.Measures.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const AddedMeasure& m = s.Measures[i];
        EXPECT_EQ(m.text, expected[i].text);
        EXPECT_EQ(m.line, expected[i].line);
        EXPECT_EQ(report[i], expected[i].line);
        EXPECT_EQ(AmountToText(m.amounts.withoutVat), expected[i].cost);
        EXPECT_EQ(AmountToText(m.amounts.vat), expected[i].vat);
        EXPECT_EQ(m.basis, kRows[i].basis);
        EXPECT_EQ(m.quantity, expected[i].quantity);
    }
}

}  // namespace
}  // namespace tpcalc
