// A rate that reads but cannot be charged for every length or power a clerk may type is
// refused where the tariff is read, with the length or power from which it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/Errors.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/ChargeBounds.h"
#include "core/tariff/TariffReader.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc {
namespace {

RateRow Row(Basis basis, const char* rate) {
    RateRow row{"строка", NearestExtended(rate), basis, "отчет"};
    if (basis == Basis::Fixed) row.rate = Extended{std::stod(rate)};  // a lump sum is a double
    return row;
}

bool Charges(const RateRow& row, double quantity) {
    CalculationState s;
    s.RequestedPower = quantity;
    try {
        s.AddRow(&row, quantity, 0.2_ext, [](const std::string&) {}, {});
        return true;
    } catch (const CalcError&) {
        return false;
    }
}

// Per basis, the largest rate that still charges 100 000 m or kW (its kopecks fit a signed
// 64-bit integer), and the next that does not.
TEST(ChargeBounds, TheLargestRateThatChargesEveryInputAndTheFirstThatDoesNot) {
    const struct {
        Basis basis;
        const char *largest, *first;
    } cases[] = {
        {Basis::PerMetre, "922337203685.47", "922337203685.48"},
        {Basis::PerKw, "922337203685.47", "922337203685.48"},
        {Basis::CablePerMetre, "182641030432.76", "182641030432.77"},  // × 5.05
        {Basis::Fixed, "92233720368547744", "92233720368547776"},      // neighbouring doubles
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.largest);
        const RateRow largest = Row(c.basis, c.largest), first = Row(c.basis, c.first);
        EXPECT_EQ(UnchargeableRate(largest, 0.2_ext), "");
        EXPECT_TRUE(Charges(largest, 100'000));
        EXPECT_NE(UnchargeableRate(first, 0.2_ext), "");
        if (c.basis == Basis::Fixed) {
            EXPECT_EQ(FirstFailingQuantity(first, 0.2_ext), 0.0);
            continue;
        }
        // The first failing quantity is exact: it fails and the double below it charges.
        const auto from = FirstFailingQuantity(first, 0.2_ext);
        ASSERT_TRUE(from.has_value());
        EXPECT_LE(*from, 100'000);
        EXPECT_FALSE(Charges(first, *from));
        EXPECT_TRUE(Charges(first, std::nextafter(*from, 0.0)));
        EXPECT_GT(FirstFailingQuantity(largest, 0.2_ext).value(), 100'000);
    }
    // The organisational charge also rounds its gross: 100 000 kW × 1,2 of the rate.
    EXPECT_EQ(UnchargeableRate(OrganisationalRate{768614336404.56, 0.2_ext, "768614336404.56", "0.2"}), "");
    EXPECT_NE(UnchargeableRate(OrganisationalRate{768614336404.57, 0.2_ext, "768614336404.57", "0.2"}), "");
}

// The built-in file's line of its first `from` after a line break.
int LineOf(const std::string& from) {
    const std::string& text = BuiltinTariffText();
    return static_cast<int>(std::count(text.begin(), text.begin() + text.find(from), '\n')) + 2;
}

std::string WithRate(const std::string& from, const std::string& to) {
    std::string text = BuiltinTariffText();
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(ChargeBounds, TheReaderRefusesARateThatCannotBeChargedWithItsPlaceAndFromWhere) {
    const TariffReading huge =
        ReadTariff(WithRate("\nrate = \"371.32203\"", "\nrate = \"1234567890123456789012345678901234567890\""),
                   "huge.toml", TariffOrigin::Builtin);
    ASSERT_EQ(huge.problems.size(), 1u);
    EXPECT_EQ(huge.problems[0].line, LineOf("\nrate = \"371.32203\""));
    EXPECT_EQ(huge.problems[0].message,
              "«rate»: ставка слишком велика: ее стоимость не выражается в копейках уже при длине "
              "7,470931417e-23 м, а должна — при любой до 100000 м; проверьте, нет ли в ставке лишних цифр");
    const TariffReading org =
        ReadTariff(WithRate("\nrate = \"46.37\"", "\nrate = \"900000000000\""), "org.toml", TariffOrigin::Builtin);
    ASSERT_EQ(org.problems.size(), 1u);
    EXPECT_EQ(org.problems[0].line, LineOf("\nrate = \"46.37\""));
    EXPECT_NE(org.problems[0].message.find("при мощности 85401,59293 кВт"), std::string::npos)
        << org.problems[0].message;

    // The built-in rates charge far beyond any real length or power.
    const ChargeLimits limits = ChargeLimitsOf(BuiltinTariffFromSource());
    EXPECT_GT(limits.length.value(), 1e12);
    EXPECT_GT(limits.power.value(), 1e12);
}

}  // namespace
}  // namespace tpcalc
