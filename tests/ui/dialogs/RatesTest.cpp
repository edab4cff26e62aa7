// Every row of every dialog against MPFR: the rate is read back from the figure its own
// report text states, the basis from what the row and its group name, so a constant
// typed as the wrong value or charged on the wrong basis shows here.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/tariff/CalculationState.h"
#include "tests/core/ModelCost.h"
#include "tests/core/MpfrModel.h"
#include "tests/ui/BuiltinRows.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/dialogs/Measures.h"

namespace tpcalc {
namespace {

// The figure after "Ставка ...: ", with a point for a comma; empty if the text has none.
std::string StatedFigure(const std::string& reportText) {
    static const std::regex figure("Ставка[^:]*: ([0-9]+)(?:[.,]([0-9]+))?");
    std::smatch m;
    if (!std::regex_search(reportText, m, figure)) return {};
    return m[2].matched ? m[1].str() + "." + m[2].str() : m[1].str();
}

// A decimal divided by 1000, as text, so that it is rounded only once.
std::string Thousandth(const std::string& decimal) {
    const auto point = decimal.find('.');
    std::string whole = point == std::string::npos ? decimal : decimal.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : decimal.substr(point + 1);
    while (whole.size() < 4) whole.insert(0, "0");
    return whole.substr(0, whole.size() - 3) + "." + whole.substr(whole.size() - 3) + fraction;
}

// The basis by what the user sees: a lump sum's text states no cost; a group without a
// length is charged per kW; cable brands and sections per metre times 5.05.
Basis ExpectedBasis(const ControlGroup& group, const RateRow& row) {
    const std::string report = row.reportText;
    if (report.find("Стоимость") == std::string::npos) return Basis::Fixed;
    if (!group.edit()) return Basis::PerKw;
    if (std::string(row.listText).find("кабельных линий") != std::string::npos) return Basis::CablePerMetre;
    return Basis::PerMetre;
}

struct Oracle {
    Basis basis;
    Extended rate;
    Extended vatFactor;

    // nullopt where the kopecks do not fit.
    std::optional<double> Cost(double length, double power) const { return ModelCost(basis, rate, length, power); }
    double Vat(double cost) const { return *model::RoundMoney(model::ToDouble(model::Mul(vatFactor, cost))); }
};

// Lengths in metres and powers in kW: the worked examples, the half-kopeck cases, and
// a spread of random ones; the last pair is too large to be rounded to kopecks.
std::vector<std::pair<double, double>> Bases() {
    std::vector<std::pair<double, double>> bases{
        {0, 0},    {1, 0.5},   {2, 7.5},    {2.5, 12.5},   {7.5, 15},    {10, 15.5},   {12.5, 100},        {35, 150},
        {40, 200}, {100, 670}, {250, 1000}, {1000, 0.001}, {1500, 2.75}, {0.001, 1e5}, {123456.789, 33.3}, {1e17, 1e17},
    };
    std::mt19937_64 random(20240901);
    std::uniform_int_distribution<int> thousandths(0, 5'000'000);
    for (int i = 0; i < 24; ++i) bases.emplace_back(thousandths(random) / 1000.0, thousandths(random) / 10000.0);
    return bases;
}

TEST(DialogRates, EveryRowChargesTheFigureItsReportStatesOnTheRightBasis) {
    const auto bases = Bases();
    int checked = 0;
    std::vector<std::string> skipped;
    for (const DialogTable* table : BuiltinDialogsInStartupOrder()) {
        const DialogTable& dialog = *table;
        for (const ControlGroup& group : dialog.groups) {
            for (std::size_t i = 0; i < group.rows.size(); ++i) {
                const RateRow& row = group.rows[i];
                const std::string where = std::string(dialog.objectName) + " variant " + std::to_string(group.variant) +
                                          " row " + std::to_string(i);
                SCOPED_TRACE(where);
                const std::string figure = StatedFigure(row.reportText);
                // A row without a rate (or a text without a figure) has nothing to compare.
                if (row.basis == Basis::NoRate || figure.empty()) {
                    skipped.push_back(where);
                    continue;
                }
                const Basis basis = ExpectedBasis(group, row);
                EXPECT_EQ(static_cast<int>(row.basis), static_cast<int>(basis));

                const bool perMetre = basis == Basis::PerMetre || basis == Basis::CablePerMetre;
                const std::string decimal = perMetre ? Thousandth(figure) : figure;
                const Oracle oracle{
                    basis,
                    basis == Basis::Fixed ? model::DoubleOf(decimal) : model::ExtendedOf(decimal),
                    model::ExtendedOf(basis == Basis::CablePerMetre ? "0.18" : "0.2"),
                };
                EXPECT_EQ(row.rate, oracle.rate) << decimal;
                EXPECT_EQ(group.vatFactor, oracle.vatFactor);

                for (const auto& [length, power] : bases) {
                    const std::optional<double> expected = oracle.Cost(length, power);
                    if (!expected) {
                        EXPECT_THROW(RowCost(row, length, power), InvalidOperationError) << length;
                        continue;
                    }
                    const double cost = RowCost(row, length, power);
                    EXPECT_EQ(cost, *expected) << "length " << length << ", power " << power;
                    CalculationState state;
                    state.AddMeasure(cost, group.vatFactor);
                    EXPECT_EQ(state.lastMile.vat, oracle.Vat(cost)) << "cost " << cost;
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
    std::cout << "rows checked: " << checked << "; skipped, no rate or no figure stated:";
    for (const std::string& s : skipped) std::cout << " [" << s << "]";
    std::cout << "\n";
}

}  // namespace
}  // namespace tpcalc
