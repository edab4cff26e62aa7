// Every row of a tariff read from its file against MPFR: the built-in tariff and the test
// fixture with other rates. Each rate is the value MPFR rounds its decimal text to (the
// extended one; for a lump sum the double), and each basis charges as MPFR computes it
// for a spread of lengths and powers; the organisational charge too.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Money.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/TariffReader.h"
#include "tests/core/AmountBits.h"
#include "tests/core/BuiltinTariffFile.h"
#include "tests/core/ModelCost.h"
#include "tests/core/MpfrModel.h"

namespace tpcalc {
namespace {

// Pairs of length and power. They start with zero and ordinary sizes and go up to 1e17 for both,
// so that charges far beyond real ones are compared with the model too.
std::vector<std::pair<double, double>> Bases() {
    std::vector<std::pair<double, double>> bases{{0, 0},     {1, 0.5},     {2.5, 12.5},        {10, 15},    {35, 150},
                                                 {100, 670}, {1500, 2.75}, {123456.789, 33.3}, {1e17, 1e17}};
    // The fixed seed repeats the same pairs on each run, so a failure can be reproduced. The
    // standard leaves the distribution's algorithm open, so another standard library may draw
    // other numbers. Lengths reach 5000 in steps of 0.001, powers 500 in steps of 0.0001.
    std::mt19937_64 random(20261231);
    std::uniform_int_distribution<int> thousandths(0, 5'000'000);
    for (int i = 0; i < 12; ++i) bases.emplace_back(thousandths(random) / 1000.0, thousandths(random) / 10000.0);
    return bases;
}

// The built-in file, or the tests' installed one.
class TariffRates : public ::testing::TestWithParam<bool> {};

TEST_P(TariffRates, EveryRowChargesAsMpfrComputesItsDecimal) {
    const bool builtin = GetParam();
    const TariffReading reading = builtin ? ReadTariff(BuiltinTariffText(), "builtin.toml", TariffOrigin::Builtin)
                                          : ReadTariff(FixtureTariffText(), "fixture-2027.toml");
    ASSERT_TRUE(reading.tariff);
    const Tariff& tariff = *reading.tariff;
    const auto bases = Bases();
    int checked = 0;
    for (const MeasureVariant& v : tariff.variants) {
        EXPECT_EQ(v.vatFactor, model::ExtendedOf(v.vatText));
        for (std::size_t r = 0; r < v.rows.size(); ++r) {
            const RateRow& row = v.rows[r];
            SCOPED_TRACE(v.dialog + " variant " + std::to_string(v.variant) + " row " + std::to_string(r));
            // A row without a rate has to refuse to be charged; it is not counted in checked.
            if (row.basis == Basis::NoRate) {
                EXPECT_THROW(RowCost(row, 1, 1), MissingRateError);
                continue;
            }
            // A lump sum is rounded to a double first and then widened, the others go straight to
            // extended precision. The results differ for most decimals: 0.1 as a widened double is
            // not the extended number nearest to 0.1.
            const Extended rate =
                row.basis == Basis::Fixed ? Extended{model::DoubleOf(row.rateText)} : model::ExtendedOf(row.rateText);
            EXPECT_EQ(row.rate, rate) << row.rateText;
            // A row's own VAT takes precedence over that of its variant.
            const Extended vat = row.vatFactor.value_or(v.vatFactor);
            for (const auto& [length, power] : bases) {
                // No value from the model means that the charge cannot be represented, and RowCost
                // must then throw instead of returning a number.
                const std::optional<double> expected = ModelCost(row.basis, rate, length, power);
                if (!expected) {
                    EXPECT_THROW(RowCost(row, length, power), InvalidOperationError) << length;
                    continue;
                }
                const double cost = RowCost(row, length, power);
                EXPECT_EQ(cost, *expected) << "length " << length << ", power " << power;
                // A new state for each pair, so that lastMile holds this one row's charge and no
                // sum. The power is set before AddRow, which is not passed it and can take it only
                // from the state.
                CalculationState state;
                state.RequestedPower = power;
                state.AddRow(&row, length, vat, [](const std::string&) {});
                EXPECT_EQ(state.lastMile.withoutVat, cost);
                // VAT is taken on the cost as charged. The product is formed in extended
                // precision, rounded to a double and only then to money; another order of
                // roundings could change the last digit.
                EXPECT_EQ(state.lastMile.vat, *model::RoundMoney(model::ToDouble(model::Mul(vat, cost))));
            }
            ++checked;
        }
    }
    // Guards against passing with nothing tested, for example if a tariff came back with few rows
    // or with most of them lacking a rate.
    EXPECT_GT(checked, 250);

    // The organisational charge by the tariff's rate per kW.
    for (double power : {0.5, 10.0, 15.0, 150.0, 670.0, 1234.567}) {
        CalculationState state;
        state.RequestedPower = power;
        std::vector<std::string> lines;
        state.ChargeOrganisational(
            1, [&](const std::string& l) { lines.push_back(l); }, tariff);
        // The rate enters as a double, and the product is rounded to a double and then to money.
        // With the fixture's rate of 52.18, a power of 0.5 gives 26.09.
        const double net =
            *model::RoundMoney(model::ToDouble(model::Mul(model::DoubleOf(tariff.organisational.rateText), power)));
        EXPECT_EQ(state.OrgRate, model::DoubleOf(tariff.organisational.rateText));
        EXPECT_EQ(state.organisational.withoutVat, net) << power;
        // Computed from the rounded net amount, not from the unrounded product of rate and power.
        EXPECT_EQ(state.organisational.vat,
                  *model::RoundMoney(model::ToDouble(model::Mul(tariff.organisational.vatFactor, net))));
        // The state keeps the address of the tariff it was charged by, so the tariff has to
        // outlive the state's use of it.
        EXPECT_EQ(state.tariff, &tariff);
        EXPECT_EQ(lines, tariff.preferential.ShowsFor(1) ? std::vector<std::string>{tariff.preferential.text}
                                                         : std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Files, TariffRates, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // googletest puts this into the test's name, where it must be unique
                             // and made of letters, digits and underscores.
                             return std::string(info.param ? "Builtin" : "Fixture");
                         });

// The built-in tariff charges exactly what the program charged with its constants.
TEST(TariffRates, TheBuiltInOrganisationalChargeIsTheConstantsOne) {
    const Tariff& tariff = BuiltinTariffFromSource();
    // The same file with the organisational figures the program had compiled in.
    Tariff constants = tariff;
    // Only the copy is changed, because the tariff itself is a shared const object that other
    // tests read too.
    constants.organisational.rate = kOrgRate;
    constants.organisational.vatFactor = kVat20;
    // One flag for each category, in the order 0, 1, 2 that the loop below goes through.
    constants.preferential = {kPreferentialRateLine,
                              {StatesPreferentialRate(0), StatesPreferentialRate(1), StatesPreferentialRate(2)}};
    for (int category = 0; category < 3; ++category) {
        for (double power : {0.5, 10.0, 15.0, 150.0, 670.0, 1234.567, 1e15}) {
            // Two separate states given the same power, so the tariff is the only thing that can
            // make the results differ.
            CalculationState byConstants, byTariff;
            byConstants.RequestedPower = byTariff.RequestedPower = power;
            std::vector<std::string> a, b;
            byConstants.ChargeOrganisational(
                category, [&](const std::string& l) { a.push_back(l); }, constants);
            byTariff.ChargeOrganisational(
                category, [&](const std::string& l) { b.push_back(l); }, tariff);
            EXPECT_EQ(a, b);
            // Compared by bits, so that a difference in the last binary digit or in the sign of a
            // zero counts as a difference.
            EXPECT_EQ(AmountBits({byConstants.organisational}), AmountBits({byTariff.organisational})) << power;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(byConstants.total.withVat),
                      std::bit_cast<std::uint64_t>(byTariff.total.withVat))
                << power;
        }
    }
}

}  // namespace
}  // namespace tpcalc
