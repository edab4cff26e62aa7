// The built-in tariff, tariffs/builtin.toml, against the rates the program was built with
// until they became data: every row of every variant, its rate bit for bit the extended
// value its _ext constant gives (a lump sum the double constant), its basis and its
// variant's VAT factor the same. The tables below are that record, kept out of the
// program; the rows' texts have one source, the built-in file.
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "core/Money.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/Measures.h"
#include "core/tariff/TariffReader.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc {
namespace {

namespace existingPolesLine {

// 0,4 kV wires, shared by variants 1 and 2.
constexpr Extended kLowVoltage[] = {371.32203_ext, 468.35153_ext, 683.00078_ext, 509.64176_ext, 414.1325_ext};

// 6-10 kV wires, shared by variants 3 and 4.
constexpr Extended kHighVoltage[] = {272.82907_ext, 715.09313_ext, 50.87443_ext};

}  // namespace existingPolesLine

namespace woodenPolesLine {

// Both variants offer the same wires at the same rates per metre.
constexpr Extended kWires[] = {577.10192_ext, 702.59084_ext, 141.38476_ext};

}  // namespace woodenPolesLine

namespace metalPolesLine {

// Both variants offer the same wires at the same rates per metre; the last one
// has no approved rate, so Add refuses it.
constexpr Extended kWires[] = {549.55009_ext, 666.26448_ext, 1097.17936_ext, 776.80163_ext, 1209.62813_ext, 0.0_ext};

}  // namespace metalPolesLine

namespace concretePolesLine {

// Rates per metre, 0,4 kV and 6-10 kV.
constexpr Extended kWires04[] = {483.05387_ext,  617.63607_ext,  1694.46833_ext, 858.76262_ext,
                                 1023.51004_ext, 1089.23635_ext, 873.80974_ext,  958.83285_ext,
                                 1093.8814_ext,  444.72473_ext,  456.71978_ext};

constexpr Extended kWires610[] = {348.89222_ext,  1749.03651_ext, 5768.50569_ext, 1857.11251_ext,
                                  1769.33635_ext, 3025.75456_ext, 6070.94644_ext, 3920.18121_ext};

}  // namespace concretePolesLine

namespace trenchCable {

// 0,4 kV wires: roubles per metre.
constexpr Extended kWires04[] = {1112.22842_ext, 3306.66648_ext, 1455.62768_ext, 5061.80587_ext,
                                 1779.31111_ext, 1689.95591_ext, 2239.17093_ext, 2133.93553_ext,
                                 1278.36187_ext, 1677.01183_ext, 1963.1357_ext,  2686.61164_ext,
                                 2648.11146_ext, 3693.85746_ext, 1707.47313_ext, 2748.61616_ext};

// 6-10 kV wires: roubles per metre.
constexpr Extended kWires610[] = {4162.78336_ext, 2718.89709_ext, 5358.50531_ext, 2879.35273_ext,
                                  5310.63479_ext, 2367.83378_ext, 1393.59975_ext, 3630.12822_ext,
                                  4810.41738_ext, 1557.44333_ext, 2471.14999_ext, 2940.64705_ext};

// Cable brands in a brick-covered trench, above 150 kW: roubles per metre times 5.05.
constexpr Extended kBrickAbove150[] = {209.73047_ext, 226.81405_ext, 241.85619_ext, 276.1308_ext,  285.15608_ext,
                                       361.11891_ext, 309.54584_ext, 390.12876_ext, 459.21518_ext, 509.49892_ext,
                                       561.28688_ext, 712.67532_ext, 417.01767_ext, 441.25701_ext, 502.76434_ext,
                                       553.06097_ext, 580.83522_ext, 704.25386_ext, 737.98695_ext, 959.27194_ext};

// Cable brands in a brick-covered trench, up to 150 kW: roubles per metre times 5.05.
constexpr Extended kBrickUpTo150[] = {104.86523_ext, 113.40702_ext, 120.92809_ext, 138.06539_ext, 142.57804_ext,
                                      180.55945_ext, 154.77292_ext, 195.06438_ext, 229.60759_ext, 254.74946_ext,
                                      280.64343_ext, 356.33765_ext, 208.50883_ext, 220.6285_ext,  251.38217_ext,
                                      276.53048_ext, 290.4176_ext,  352.12693_ext, 368.99347_ext, 479.63596_ext};

}  // namespace trenchCable

namespace blockCable {

// Blocks, 0,4 kV: roubles per metre.
constexpr Extended kBlocks04[] = {5916.53074_ext, 5002.42927_ext, 2678.96672_ext, 1075.36791_ext,
                                  1782.14216_ext, 1932.98855_ext, 3941.48158_ext, 1307.12138_ext};

// Blocks, 6-10 kV: roubles per metre.
constexpr Extended kBlocks610[] = {17580.1093_ext, 11798.70117_ext, 3551.01556_ext, 3407.58273_ext};

// Two lines in a brick-covered trench, up to 150 kW: roubles per metre.
constexpr Extended kTwoLinesUpTo150[] = {1602.08595_ext, 2364.27392_ext, 2317.28564_ext};

// Two lines in a brick-covered trench, above 150 kW: cable brands, roubles per metre times 5.05.
constexpr Extended kTwoLinesAbove150[] = {311.58728_ext, 350.15963_ext,  358.86259_ext, 440.84228_ext,  465.1246_ext,
                                          485.2166_ext,  454.91743_ext,  575.7918_ext,  665.82978_ext,  847.19507_ext,
                                          916.0666_ext,  1191.01551_ext, 591.74292_ext, 626.58698_ext,  734.04806_ext,
                                          796.46436_ext, 865.44549_ext,  945.7383_ext,  1033.30292_ext, 1436.78696_ext};

}  // namespace blockCable

namespace channelTunnelCable {

// Channels, 0,4 kV: roubles per metre.
constexpr Extended kChannels04[] = {1699.72727_ext, 3586.33726_ext, 3129.06723_ext};

// Channels, 6-10 kV: roubles per metre.
constexpr Extended kChannels610[] = {2948.89794_ext};

// Tunnels and collectors, 0,4 kV: roubles per metre.
constexpr Extended kTunnels04[] = {1602.08595_ext, 2364.27392_ext, 2317.28564_ext};

// Tunnels and collectors, 6-10 kV: cable brands, roubles per metre times 5.05.
constexpr Extended kTunnels610[] = {268.10474_ext, 285.18832_ext, 300.23046_ext, 334.50506_ext, 343.53035_ext,
                                    419.49318_ext, 367.92011_ext, 448.50303_ext, 517.58945_ext, 567.87319_ext,
                                    619.66115_ext, 771.04959_ext, 475.39194_ext, 499.63128_ext, 561.13861_ext,
                                    611.43524_ext, 639.20949_ext, 762.62813_ext, 796.36122_ext, 1017.6462_ext};

}  // namespace channelTunnelCable

namespace galleryDrillingCable {

// Galleries and overpasses, 0,4 kV: roubles per metre.
constexpr Extended kGalleries04[] = {1966.36168_ext};

// Galleries and overpasses, 6-10 kV: roubles per metre.
constexpr Extended kGalleries610[] = {3708.66661_ext};

// Horizontal drilling, 0,4 kV: roubles per metre.
constexpr Extended kDrilling04[] = {11190.27749_ext, 7670.14835_ext, 13194.71413_ext, 12701.75375_ext};

// Horizontal drilling, 6-10 kV: roubles per metre.
constexpr Extended kDrilling610[] = {17197.11038_ext};

}  // namespace galleryDrillingCable

namespace recloserDistributionPoint {

// Horizontal drilling up to 150 kW: cable brands, roubles per metre times 5.05.
constexpr Extended kDrillingTo150kW[] = {568.23201_ext, 571.45532_ext, 576.82752_ext, 584.34859_ext, 593.48132_ext,
                                         605.30015_ext, 620.87951_ext, 633.23556_ext, 651.33405_ext, 674.12908_ext};

// Reclosers, 6-10 kV: one unit, a lump sum (a double).
constexpr Extended kReclosers610[] = {1878983.38, 1341121.22};

// Distribution points, 0,4 kV: one unit, a lump sum (a double).
constexpr Extended kDistribution04[] = {66368.74, 153268.28};

// Distribution points, 6-10 kV: one unit, a lump sum (a double).
constexpr Extended kDistribution610[] = {221673.14, 458776.64};

}  // namespace recloserDistributionPoint

namespace substation {

// Package substations by transformers and capacity, per kW: one transformer, then two or
// more; the first of those has always been a single-precision constant (exact either way).
constexpr Extended kSubstations[] = {
    20651.06_ext,       6569.98_ext, 5525.9_ext,  4454.12_ext, 4349.52_ext, 1862.43_ext,
    Extended{16549.0f}, 3204.38_ext, 3210.89_ext, 3940.59_ext, 5647.23_ext,
};

// Larger substations, per kW.
constexpr Extended kLarger[] = {6835.84_ext, 32241.15_ext, 24240.84_ext};

}  // namespace substation

namespace perKwLine {

// One table for all four groups, per kW.
constexpr Extended kLines[] = {1902.21_ext, 4473.76_ext, 6255.02_ext, 3511.14_ext,
                               9761.45_ext, 5345.04_ext, 1291.2_ext,  6766.62_ext};

}  // namespace perKwLine

namespace perKwSectioning {

// One table for all four groups, per kW.
constexpr Extended kPoints[] = {2239.94_ext};

}  // namespace perKwSectioning

namespace perKwSubstation {

// One table for all four groups, per kW.
constexpr Extended kSubstations[] = {7527.36_ext, 6835.84_ext, 28240.99_ext};

}  // namespace perKwSubstation

struct ExpectedVariant {
    const char* dialog;
    int variant;
    Basis basis;                      // of every row; a rate of 0: a row without a rate
    std::span<const Extended> rates;  // row by row
    Extended vatFactor;
};

// Every group of every dialog the program was built with, as the dialogs' tables gave it
// its rows and VAT factor.
const ExpectedVariant kExpected[] = {
    {"Form2", 1, Basis::PerMetre, existingPolesLine::kLowVoltage, kVat20},
    {"Form2", 2, Basis::PerMetre, existingPolesLine::kLowVoltage, kVat20},
    {"Form2", 3, Basis::PerMetre, existingPolesLine::kHighVoltage, kVat20},
    {"Form2", 4, Basis::PerMetre, existingPolesLine::kHighVoltage, kVat20},
    {"Form6", 1, Basis::PerMetre, woodenPolesLine::kWires, kVat20},
    {"Form6", 2, Basis::PerMetre, woodenPolesLine::kWires, kVat20},
    {"Form8", 1, Basis::PerMetre, metalPolesLine::kWires, kVat20},
    {"Form8", 2, Basis::PerMetre, metalPolesLine::kWires, kVat20},
    {"Form10", 1, Basis::PerMetre, concretePolesLine::kWires04, kVat20},
    {"Form10", 2, Basis::PerMetre, concretePolesLine::kWires610, kVat20},
    {"Form12", 1, Basis::PerMetre, trenchCable::kWires04, kVat20},
    {"Form12", 2, Basis::PerMetre, trenchCable::kWires610, kVat20},
    {"Form12", 3, Basis::CablePerMetre, trenchCable::kBrickAbove150, kVat18},
    {"Form12", 4, Basis::CablePerMetre, trenchCable::kBrickUpTo150, kVat18},
    {"Form16", 1, Basis::PerMetre, blockCable::kBlocks04, kVat20},
    {"Form16", 2, Basis::PerMetre, blockCable::kBlocks610, kVat20},
    {"Form16", 3, Basis::PerMetre, blockCable::kTwoLinesUpTo150, kVat20},
    {"Form16", 4, Basis::CablePerMetre, blockCable::kTwoLinesAbove150, kVat18},
    {"Form20", 1, Basis::PerMetre, channelTunnelCable::kChannels04, kVat20},
    {"Form20", 2, Basis::PerMetre, channelTunnelCable::kChannels610, kVat20},
    {"Form20", 3, Basis::PerMetre, channelTunnelCable::kTunnels04, kVat20},
    {"Form20", 4, Basis::CablePerMetre, channelTunnelCable::kTunnels610, kVat18},
    {"Form3", 1, Basis::PerMetre, galleryDrillingCable::kGalleries04, kVat20},
    {"Form3", 2, Basis::PerMetre, galleryDrillingCable::kGalleries610, kVat20},
    {"Form3", 3, Basis::PerMetre, galleryDrillingCable::kDrilling04, kVat20},
    {"Form3", 4, Basis::PerMetre, galleryDrillingCable::kDrilling610, kVat20},
    {"Form4", 1, Basis::CablePerMetre, recloserDistributionPoint::kDrillingTo150kW, kVat18},
    {"Form4", 2, Basis::Fixed, recloserDistributionPoint::kReclosers610, kVat20},
    {"Form4", 3, Basis::Fixed, recloserDistributionPoint::kDistribution04, kVat20},
    {"Form4", 4, Basis::Fixed, recloserDistributionPoint::kDistribution610, kVat20},
    {"Form5", 1, Basis::PerKw, substation::kSubstations, kVat20},
    {"Form5", 2, Basis::PerKw, substation::kLarger, kVat20},
    {"Form7", 1, Basis::PerKw, perKwLine::kLines, kVat20},
    {"Form7", 2, Basis::PerKw, perKwLine::kLines, kVat20},
    {"Form7", 3, Basis::PerKw, perKwLine::kLines, kVat20},
    {"Form7", 4, Basis::PerKw, perKwLine::kLines, kVat20},
    {"Form9", 1, Basis::PerKw, perKwSectioning::kPoints, kVat20},
    {"Form9", 2, Basis::PerKw, perKwSectioning::kPoints, kVat20},
    {"Form9", 3, Basis::PerKw, perKwSectioning::kPoints, kVat20},
    {"Form9", 4, Basis::PerKw, perKwSectioning::kPoints, kVat20},
    {"Form11", 1, Basis::PerKw, perKwSubstation::kSubstations, kVat20},
    {"Form11", 2, Basis::PerKw, perKwSubstation::kSubstations, kVat20},
    {"Form11", 3, Basis::PerKw, perKwSubstation::kSubstations, kVat20},
    {"Form11", 4, Basis::PerKw, perKwSubstation::kSubstations, kVat20},
};

bool SameBits(Extended a, Extended b) {
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

TEST(BuiltinTariff, ReadsWithoutAProblemAndStatesNoDecisionNorValidity) {
    const TariffReading reading = ReadTariff(BuiltinTariffText(), "builtin.toml", TariffOrigin::Builtin);
    for (const TariffProblem& p : reading.problems) ADD_FAILURE() << p.Text();
    ASSERT_TRUE(reading.tariff);
    const TariffIdentity& id = reading.tariff->identity;
    EXPECT_FALSE(id.validFrom);
    EXPECT_FALSE(id.validTo);
    EXPECT_TRUE(id.decision.name.empty() && id.decision.number.empty() && !id.decision.date);
    EXPECT_FALSE(id.title.empty());
    EXPECT_EQ(id.gridCompany, "АО ТАЛМИР");
    EXPECT_EQ(id.digest.size(), 64u);
}

TEST(BuiltinTariff, OrganisationalRateAndNoticeAreTheProgramsFigures) {
    const Tariff tariff = *ReadTariff(BuiltinTariffText(), "builtin.toml", TariffOrigin::Builtin).tariff;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(tariff.organisational.rate), std::bit_cast<std::uint64_t>(kOrgRate));
    EXPECT_TRUE(SameBits(tariff.organisational.vatFactor, kVat20));
    EXPECT_EQ(tariff.preferential.text, kPreferentialRateLine);
    for (int category = 0; category < 3; ++category)
        EXPECT_EQ(tariff.preferential.ShowsFor(category), StatesPreferentialRate(category)) << category;
}

TEST(BuiltinTariff, EveryRowOfEveryVariantIsTheTablesRowBitForBit) {
    const Tariff tariff = *ReadTariff(BuiltinTariffText(), "builtin.toml", TariffOrigin::Builtin).tariff;
    // The file prices every group the program has; the seed's are recorded below, a dialog
    // added since has its rates in the file alone.
    EXPECT_EQ(tariff.variants.size(), ProgramVariants().size());
    for (const ExpectedVariant& e : kExpected) {
        SCOPED_TRACE(std::string(e.dialog) + " variant " + std::to_string(e.variant));
        const MeasureVariant* v = tariff.Variant(e.dialog, e.variant);
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(SameBits(v->vatFactor, e.vatFactor));
        ASSERT_EQ(v->rows.size(), e.rates.size());
        for (std::size_t r = 0; r < e.rates.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r));
            const RateRow& got = v->rows[r];
            const bool rated = !SameBits(e.rates[r], 0.0_ext);
            EXPECT_EQ(static_cast<int>(got.basis), static_cast<int>(rated ? e.basis : Basis::NoRate));
            EXPECT_TRUE(SameBits(got.rate, e.rates[r]))
                << got.rateText << ": " << std::hex << got.rate.SignExponent() << ":" << got.rate.Significand();
            EXPECT_FALSE(got.vatFactor) << "the row states a VAT factor of its own";
        }
    }
}

}  // namespace
}  // namespace tpcalc
