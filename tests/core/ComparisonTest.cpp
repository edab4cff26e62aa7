// The comparison of methods against MPFR: each standardized measure's per-kW counterpart
// in the built-in tariff, the other method's estimate with each kind charged once, the
// preferential figure with VAT included or not, the rule met and not met, the lowest.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/tariff/Comparison.h"
#include "core/tariff/CostCurve.h"
#include "core/tariff/Counterparts.h"
#include "core/tariff/Measures.h"
#include "core/tariff/Routing.h"
#include "core/tariff/TariffReader.h"
#include "tests/core/AmountBits.h"
#include "tests/core/BuiltinTariffFile.h"
#include "tests/core/MpfrModel.h"

namespace tpcalc {
namespace {

// Checks the comparison of calculation methods against a second computation of the same amounts,
// done with the MPFR model and compared bit for bit. The first tests establish which per-kW row
// each standardized row leads to; the estimate of the other method rests on that link. The model
// then repeats the order of the real arithmetic, rounding and storing at the same points, because
// another order could change the last bits. The preferential rule is tried on built-in tariff text
// with a rule inserted, and the cost curve against separate calculations at single powers.
const char* const kVl = "строительство ВЛЭ по существующим опорам";
const char* const kVlPoles = "строительство ВЛЭ с установкой опор";
const char* const kTrench = "строительство КЛЭ в траншее";
const char* const kPs = "строительство подстанций уровнем напряжения 35кВ и выше (ПС)";

// Per item of the standardized list, the kind of work its rows are charged as per kW.
const char* const kCounterparts[] = {
    kVl,
    kVlPoles,
    kVlPoles,
    kVlPoles,
    kTrench,
    "строительство КЛЭ в блоках",
    "строительство КЛЭ в каналах",
    "строительство КЛЭ в туннелях и коллекторах",
    "строительство КЛЭ в галереях и коллекторах",
    "строительство КЛЭ в горизонтально наклонном бурение (прокол)",
    "строительство пунктов секционирования (СП, РП)",
    "строительство пунктов секционирования (СП, РП)",
    "строительство трансформаторных подстанций",
    "строительство РТП с уровнем напряжения до 35 кВ",
};

TEST(Counterparts, EveryStandardizedRowNamesItsKindAtEveryVoltageAndCategory) {
    const Tariff& tariff = BuiltinTariffFromSource();
    const auto measures = MeasuresOf(MeasureList::Standardized);
    // The table is indexed by the item's place in the list, so a measure added to the list must
    // get its line there, at the same place.
    ASSERT_EQ(measures.size(), std::size(kCounterparts));
    int checked = 0;
    for (std::size_t item = 0; item < measures.size(); ++item)
        for (int voltage = 0; voltage < 2; ++voltage)
            for (int category = 0; category < 3; ++category) {
                // The standardized item goes in the third place and the per-kW item in the fourth;
                // -1 marks the one not used.
                const auto route =
                    RouteMeasureByName({Method::Standardized, static_cast<int>(item), -1, voltage, category});
                // Some combinations lead to no dialog and are skipped. The count at the end keeps
                // the test from passing with nearly everything skipped.
                if (!route) continue;
                const MeasureVariant* variant = tariff.Variant(route->dialog, route->variant);
                ASSERT_NE(variant, nullptr);
                for (const RateRow& row : variant->rows) {
                    SCOPED_TRACE(std::string(route->dialog) + " " + row.listText);
                    // The substations of 35 kV and above have a row of their own.
                    const bool substation = row.listText.rfind("ПС ", 0) == 0;
                    EXPECT_EQ(row.perKw, substation ? kPs : kCounterparts[item]);
                    const auto counterpart = PerKwCounterpart(tariff, row.perKw, voltage, category);
                    ASSERT_TRUE(counterpart);
                    // Routes the counterpart's own item as a per-kW choice and expects the same
                    // dialog and variant, so the lookup and the routing cannot drift apart.
                    const auto perKwRoute =
                        RouteMeasureByName({Method::PerKw, -1, counterpart->measure, voltage, category});
                    EXPECT_EQ(perKwRoute->dialog, counterpart->dialog);
                    EXPECT_EQ(perKwRoute->variant, counterpart->variant);
                    // The row index has to point at the row whose list text is the name searched
                    // for, not merely into the right variant.
                    EXPECT_EQ(
                        tariff.Variant(counterpart->dialog, counterpart->variant)->rows[counterpart->row].listText,
                        row.perKw);
                    ++checked;
                }
            }
    EXPECT_GT(checked, 200);
}

TEST(Counterparts, ARowNamingNoPerKwRowIsAProblemWhereItIsWritten) {
    std::string text = BuiltinTariffText();
    const std::string line = "per_kw = \"строительство ВЛЭ по существующим опорам\"\n";
    // Only the first such line is misspelt, so exactly one problem is expected, quoting the name
    // that was not found.
    text.replace(text.find(line), line.size(), "per_kw = \"строительство ВЛЭ по воздуху\"\n");
    const TariffReading reading = ReadTariff(text, "t.toml", TariffOrigin::Builtin);
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_NE(reading.problems[0].message.find("«строительство ВЛЭ по воздуху»"), std::string::npos)
        << reading.problems[0].Text();
}

// The model of the calculation: the organisational charge, then each cost and VAT
// accumulated in extended, stored once; the nine amounts.
struct ModelGrid {
    // Each array holds the amount without VAT, the VAT and the amount with VAT, in that order.
    double org[3], lastMile[3] = {0, 0, 0}, total[3];
};

// Each step starts from the rounded result of the one before. For 10 kW at 46.37: net 463.7, VAT
// 92.74 taken from that net, gross 556.44. RoundMoney is dereferenced unchecked, so the model is
// only for powers whose kopecks can be expressed.
ModelGrid ModelOrganisational(double power, const Tariff& t) {
    ModelGrid g{};
    // The extended product is stored as a double before it is rounded to kopecks. Rounding the
    // extended value directly could give another kopeck near a half.
    const double net = *model::RoundMoney(model::ToDouble(model::Mul(Extended{t.organisational.rate}, power)));
    const double vat = *model::RoundMoney(model::ToDouble(model::Mul(t.organisational.vatFactor, net)));
    const double gross = *model::RoundMoney(model::ToDouble(model::Add(net, vat)));
    g.org[0] = net, g.org[1] = vat, g.org[2] = gross;
    // The total starts as the organisational charge, and measures are added on top of it.
    for (int i = 0; i < 3; ++i) g.total[i] = *model::RoundMoney(g.org[i]);
    return g;
}

// VAT is taken on this one cost and rounded, then added. The running sums are not rounded to
// kopecks, so their small drift is part of what the bit comparison checks.
void ModelAdd(ModelGrid& g, double cost, Extended factor) {
    const double vat = *model::RoundMoney(model::ToDouble(model::Mul(factor, cost)));
    g.lastMile[0] = model::ToDouble(model::Add(g.lastMile[0], cost));
    g.lastMile[1] = model::ToDouble(model::Add(g.lastMile[1], vat));
    // Cost and VAT are added in extended and stored once. Storing after the cost, or adding up the
    // first two sums, could differ in the last bit.
    g.lastMile[2] = model::ToDouble(model::Add(model::Add(g.lastMile[2], cost), vat));
    g.total[0] = model::ToDouble(model::Add(g.total[0], cost));
    g.total[1] = model::ToDouble(model::Add(g.total[1], vat));
    g.total[2] = model::ToDouble(model::Add(model::Add(g.total[2], cost), vat));
}

// A kind of work charged per kW depends on the requested power alone; the length of the measure
// plays no part.
double ModelPerKw(Extended rate, double power) { return *model::RoundMoney(model::ToDouble(model::Mul(rate, power))); }

std::vector<std::uint64_t> Bits(const MethodGrid& m) { return AmountBits({m.organisational, m.lastMile, m.total}); }

// Goes through a MethodGrid so that both sides list their nine amounts in the same order.
std::vector<std::uint64_t> Bits(const ModelGrid& g) {
    return Bits(MethodGrid{{g.org[0], g.org[1], g.org[2]},
                           {g.lastMile[0], g.lastMile[1], g.lastMile[2]},
                           {g.total[0], g.total[1], g.total[2]}});
}

// Returns a reference into the tariff, which must outlive it. A name that is not found throws,
// which ends the test with that name as the message.
const RateRow& PerKwRow(const Tariff& t, const char* dialog, int variant, const char* text) {
    for (const RateRow& row : t.Variant(dialog, variant)->rows)
        if (row.listText == text) return row;
    throw std::runtime_error(text);
}

StepInputs Steps(int method, const char* power, int voltage, int category) {
    return {method, power, voltage, category};
}

TEST(OtherMethod, EachKindOfWorkIsChargedOncePerKwBesideTheSameOrganisationalCharge) {
    const Tariff& t = BuiltinTariffFromSource();
    // Two overhead lines on existing poles, a cable in a trench, another overhead line.
    const std::vector<MeasureInput> inputs = {
        {0, 1, 0, "100", "Form2"}, {4, 1, 2, "35.5", "Form12"}, {0, 1, 3, "40", "Form2"}};
    // Neither 7.3 nor 0.1 has an exact double, so these powers bring out differences in rounding
    // that 10 would hide.
    for (const char* power : {"10", "7.3", "0.1"}) {
        SCOPED_TRACE(power);
        const CalculationState s = Calculate(Steps(1, power, 0, 0), inputs, t);
        const Comparison c = Compare(s, {});
        ASSERT_TRUE(c.other);
        // Complete here means that every measure found its per-kW counterpart.
        EXPECT_TRUE(c.otherComplete);
        ASSERT_EQ(c.counterparts.size(), 3u);
        EXPECT_EQ(c.counterparts[0].counterpart, kVl);
        EXPECT_EQ(c.counterparts[1].counterpart, kTrench);
        EXPECT_EQ(c.counterparts[2].counterpart, kVl);
        EXPECT_TRUE(c.counterparts[0].charged && c.counterparts[1].charged);
        // The third measure is again an overhead line on existing poles. Its counterpart is named,
        // but the kind is already charged by the first, so it adds nothing and its amounts stay
        // zero.
        EXPECT_FALSE(c.counterparts[2].charged);
        EXPECT_EQ(c.counterparts[2].amounts.withVat, 0);

        const double kw = ReadAmount(power);
        ModelGrid m = ModelOrganisational(kw, t);
        const double vl = ModelPerKw(PerKwRow(t, "Form7", 1, kVl).rate, kw);
        const double trench = ModelPerKw(PerKwRow(t, "Form7", 1, kTrench).rate, kw);
        // The kinds are added in the order they first appear among the measures; swapping these
        // two additions could change the last bits of the sums.
        ModelAdd(m, vl, t.Variant("Form7", 1)->vatFactor);
        ModelAdd(m, trench, t.Variant("Form7", 1)->vatFactor);
        EXPECT_EQ(Bits(*c.other), Bits(m));
        EXPECT_EQ(c.counterparts[0].amounts.withoutVat, vl);
        EXPECT_EQ(c.counterparts[1].amounts.withoutVat, trench);
        // The calculation as made, beside it.
        EXPECT_EQ(Bits(c.calculation), Bits(GridOf(s)));
        // The built-in tariff has no preferential rule, so there is no such figure and only two
        // totals compete.
        EXPECT_FALSE(c.preferential);
        EXPECT_FALSE(c.alone);
        // Strictly lower: on equal totals the calculation as made stays the lowest.
        const bool otherLower = c.other->total.withVat < s.total.withVat;
        EXPECT_EQ(c.lowest, otherLower ? Lowest::OtherMethod : Lowest::Calculation);
        const double high = std::max(c.other->total.withVat, s.total.withVat);
        const double low = std::min(c.other->total.withVat, s.total.withVat);
        // With two candidates the saving is the dearer total minus the cheaper, whichever method
        // wins. It is subtracted in extended and stored once.
        EXPECT_EQ(c.saving, model::ToDouble(model::Add(high, -low)));
    }
}

// A power the calculation still charges (its measures are per metre) but the per-kW rates
// cannot: the comparison says so in Russian instead of the arithmetic's English words.
TEST(OtherMethod, APowerTooLargeForThePerKwRatesIsSaidInRussian) {
    const Tariff& t = BuiltinTariffFromSource();
    // At 46.37 a kW the organisational gross is about 5.56E16 roubles, or 5.56E18 kopecks, still
    // under the signed 64-bit limit of about 9.22E18. A per-kW rate above roughly 92.23 roubles
    // passes that limit at this power, so the calculation succeeds and only the comparison fails.
    const CalculationState s =
        Calculate(Steps(1, "1e15", 0, 0), std::vector<MeasureInput>{{0, 1, 0, "100", "Form2"}}, t);
    try {
        Compare(s, {});
        // Reached only if nothing was thrown; without it the test would pass on a silent success.
        ADD_FAILURE() << "compared";
    } catch (const CalcError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "способы расчета не сравнить: при мощности 1E15 кВт стоимость по ставкам за кВт не выражается в "
                  "копейках — мощность слишком велика для этих ставок; начните новый расчет с верной мощностью");
    }
}

TEST(OtherMethod, APerKwCalculationHasNoneAndStandsAlone) {
    const Tariff& t = BuiltinTariffFromSource();
    // Method 0 is the per-kW one, and its measure needs no length.
    const CalculationState s = Calculate(Steps(0, "12", 0, 0), std::vector<MeasureInput>{{0, 1, 1, "", "Form7"}}, t);
    const Comparison c = Compare(s, {});
    EXPECT_FALSE(c.other);
    EXPECT_TRUE(c.counterparts.empty());
    EXPECT_TRUE(c.alone);
    EXPECT_EQ(c.lowest, Lowest::Calculation);
    EXPECT_EQ(c.saving, 0);
}

// The built-in tariff with a preferential rule.
Tariff WithRule(bool includesVat) {
    std::string text = BuiltinTariffText();
    const std::string categories = "categories = [1]\n";
    // The keys go straight after the categories line so that they fall into the same TOML table.
    // The social entry opens a table of its own and must come last, or the keys after it would
    // belong to it.
    text.insert(text.find(categories) + categories.size(),
                std::string("rate = \"3600.55\"\nrate_includes_vat = ") + (includesVat ? "true" : "false") +
                    "\npower_limit = \"15\"\nvoltages = [1]\n"
                    "conditions = [\"третья категория надежности\", \"не далее 300 м\", \"раз в три года\"]\n"
                    "[[preferential.social]]\ntext = \"малоимущие\"\nrate = \"1000.01\"\n\n");
    TariffReading reading = ReadTariff(text, "rule.toml", TariffOrigin::Builtin);
    // A tariff that does not read throws its first problem, so a mistake in the inserted text
    // shows up as a message.
    if (!reading.tariff) throw std::runtime_error(reading.problems.at(0).Text());
    return *reading.tariff;
}

struct RuleCase {
    const char* name;
    bool includesVat;
    const char* power;
    // Codes counted from 0, while the inserted rule's voltages = [1] counts from 1: code 0 meets
    // it and code 1 does not.
    int voltage, category;
    // Answers in the order of the rule's conditions. A list that is too short leaves the rest
    // unconfirmed, so an empty one gives three reasons.
    std::vector<bool> confirmed;
    // Index of the social category whose rate replaces the general one, or -1 for none.
    int social;
    std::size_t unmet;  // how many reasons it is not given
};

class PreferentialRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PreferentialRuleTest, TheFigureIsExactAndGivenOnlyWhenEveryConditionHolds) {
    const RuleCase& rc = GetParam();
    // Both tariffs are read once and shared by all the cases, which do not change them.
    static const Tariff with = WithRule(true), without = WithRule(false);
    const Tariff& t = rc.includesVat ? with : without;
    // Voltage picks the pair 1 and 2 or the pair 3 and 4, and the last power category takes the
    // second of the pair. Voltage 1 with category 2 gives variant 4.
    const int variant = rc.voltage == 0 ? (rc.category == 2 ? 2 : 1) : (rc.category == 2 ? 4 : 3);
    const CalculationState s = Calculate(Steps(1, rc.power, rc.voltage, rc.category),
                                         std::vector<MeasureInput>{{0, variant, 0, "250", "Form2"}}, t);
    const Comparison c = Compare(s, {rc.confirmed, rc.social});
    // The figure is present even when the rule is not met; only whether it applies depends on the
    // conditions.
    ASSERT_TRUE(c.preferential);
    const PreferentialRule& rule = *t.preferential.rule;
    // The model parses the rates from their text itself, so an error in how the reader stores them
    // would show.
    const Extended rate = rc.social >= 0 ? model::ExtendedOf("1000.01") : model::ExtendedOf("3600.55");
    const double kw = ReadAmount(rc.power);
    const double product = *model::RoundMoney(model::ToDouble(model::Mul(rate, kw)));
    const Extended vat = model::ExtendedOf(rule.vatText);
    if (rc.includesVat) {
        // With VAT included the product is the gross, and the VAT is what remains after the net,
        // so the parts add up. The social case gives 7.7 × 1000.01 = 7700.08; with a VAT factor of
        // 0.2 the net is 6416.73 and the VAT 1283.35.
        const double net = *model::RoundMoney(model::ToDouble(model::Div(product, model::Add(1, vat))));
        EXPECT_EQ(c.preferential->withVat, product);
        EXPECT_EQ(c.preferential->withoutVat, net);
        EXPECT_EQ(c.preferential->vat, model::ToDouble(model::Add(product, -net)));
    } else {
        // Without VAT the product is the net and the tax comes on top: 10 kW × 3600.55 = 36005.5,
        // with a factor of 0.2 a VAT of 7201.1 and a gross of 43206.6.
        const double v = *model::RoundMoney(model::ToDouble(model::Mul(vat, product)));
        EXPECT_EQ(c.preferential->withoutVat, product);
        EXPECT_EQ(c.preferential->vat, v);
        EXPECT_EQ(c.preferential->withVat, model::ToDouble(model::Add(product, v)));
    }
    EXPECT_EQ(c.unmet.size(), rc.unmet) << (c.unmet.empty() ? "" : c.unmet[0]);
    EXPECT_EQ(c.preferentialApplies, rc.unmet == 0);
    // The lowest of the calculation, the per-kW estimate and, where the rule gives it, the
    // preferential figure; the saving against the calculation.
    double lowest = s.total.withVat;
    Lowest which = Lowest::Calculation;
    // The candidates are tried in a fixed order with strict comparisons, so on a tie the
    // calculation goes before the estimate, and the estimate before the preferential figure.
    if (c.other->total.withVat < lowest) lowest = c.other->total.withVat, which = Lowest::OtherMethod;
    if (rc.unmet == 0 && c.preferential->withVat < lowest)
        lowest = c.preferential->withVat, which = Lowest::Preferential;
    EXPECT_EQ(c.lowest, which);
    EXPECT_EQ(c.LowestTotal().withVat, lowest);
    // The saving is measured against the calculation, so it is checked here only when something
    // else is cheaper.
    if (which != Lowest::Calculation) {
        EXPECT_EQ(c.saving, model::ToDouble(model::Add(s.total.withVat, -lowest)));
    }
}

const std::vector<bool> kAll{true, true, true};
// The limit itself still qualifies: 15 kW meets it, and 15.01 gives one reason. Reasons add up, so
// 200 kW at the other voltage gives two.
INSTANTIATE_TEST_SUITE_P(Cases, PreferentialRuleTest,
                         ::testing::Values(RuleCase{"MetWithVat", true, "15", 0, 0, kAll, -1, 0},
                                           RuleCase{"MetWithoutVat", false, "12.3", 0, 0, kAll, -1, 0},
                                           RuleCase{"SocialCategory", true, "7.7", 0, 0, kAll, 0, 0},
                                           RuleCase{
                                               "AConditionNotConfirmed", true, "10", 0, 0, {true, false, true}, -1, 1},
                                           RuleCase{"NoneConfirmed", false, "10", 0, 0, {}, -1, 3},
                                           RuleCase{"AbovePowerLimit", true, "15.01", 0, 1, kAll, -1, 1},
                                           RuleCase{"OtherVoltage", true, "10", 1, 0, kAll, -1, 1},
                                           RuleCase{"AboveLimitAtOtherVoltage", false, "200", 1, 2, kAll, -1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferentialRule, KeysWithoutTheRateAreRefused) {
    std::string text = BuiltinTariffText();
    const std::string categories = "categories = [1]\n";
    text.insert(text.find(categories) + categories.size(), "power_limit = \"15\"\n");
    const TariffReading reading = ReadTariff(text, "t.toml", TariffOrigin::Builtin);
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_NE(reading.problems[0].message.find("«power_limit» без «rate»"), std::string::npos);
    // The unchanged file has no rule; the tests here that expect no preferential figure depend on
    // this.
    EXPECT_FALSE(BuiltinTariffFromSource().preferential.rule);
}

TEST(AtPower, TheSameMeasuresAtAnotherPowerAreTheCalculationMadeThere) {
    const Tariff& t = BuiltinTariffFromSource();
    const std::vector<MeasureInput> inputs = {{0, 1, 0, "100", "Form2"}, {12, 1, 1, "0", "Form5"}};
    const CalculationState s = Calculate(Steps(1, "10", 0, 0), inputs, t);
    // Recalculating at another power must leave no trace of the original 10 kW, even at zero. The
    // fresh calculation from the same inputs is the reference, compared bit for bit.
    for (const char* power : {"0", "3.3", "14.9", "15"}) {
        const CalculationState at = AtPower(s, power);
        EXPECT_EQ(Bits(GridOf(at)), Bits(GridOf(Calculate(Steps(1, power, 0, 0), inputs, t)))) << power;
    }
}

}  // namespace
}  // namespace tpcalc

namespace tpcalc {
namespace {

// Voltage is always code 0 and the default method is the standardized one; pass 0 for a per-kW
// total.
double TotalAt(const std::vector<MeasureInput>& inputs, const char* power, int category, int method = 1) {
    return Calculate(StepInputs{method, power, 0, category}, inputs, BuiltinTariffFromSource()).total.withVat;
}

TEST(CostCurve, EachPointIsTheCalculationAtThatPowerAndTheCrossingIsExactToATenth) {
    // 40 m of line on existing poles: by the standardized rate nearly flat, per kW rising.
    const std::vector<MeasureInput> inputs = {{0, 1, 0, "40", "Form2"}};
    const CalculationState s = Calculate(StepInputs{1, "10", 0, 0}, inputs, BuiltinTariffFromSource());
    const CostCurve curve = CostCurveOf(s, {});
    EXPECT_EQ(curve.from, 0);
    EXPECT_EQ(curve.to, 15);
    // From 0 to 15 in steps of 0.1 with both ends included gives 151 points, so index 83 is 8.3
    // kW.
    ASSERT_EQ(curve.points.size(), 151u);
    // The same work entered directly as a per-kW calculation, so the second line of the curve is
    // checked without going through the comparison.
    const std::vector<MeasureInput> perKw = {{0, 1, 0, "", "Form7"}};
    for (std::size_t i : {0u, 1u, 83u, 150u}) {
        const CostPoint& p = curve.points[i];
        SCOPED_TRACE(p.power);
        // The number must be what its label parses to. Adding up steps of 0.1 would drift away
        // from it in the last bits.
        EXPECT_EQ(p.kw, ReadAmount(p.power));
        EXPECT_EQ(p.calculation, TotalAt(inputs, p.power.c_str(), 0));
        ASSERT_TRUE(p.other);
        EXPECT_EQ(*p.other, TotalAt(perKw, p.power.c_str(), 0, 0));
        EXPECT_FALSE(p.preferential);
    }
    EXPECT_EQ(curve.points[83].power, "8.3");
    ASSERT_EQ(curve.crossings.size(), 1u);
    const Crossing& x = curve.crossings[0];
    EXPECT_EQ(x.below, Lowest::OtherMethod);
    EXPECT_EQ(x.above, Lowest::Calculation);
    // Up to the crossing the per-kW estimate is no dearer; a tenth above it, it is.
    const double at = ReadAmount(x.power);
    // Finds the next tenth in whole numbers: 8.3 becomes 83, then 84, and the point put back
    // before the last digit gives "8.4".
    const std::string next = std::to_string(static_cast<int>(at * 10 + 0.5) + 1);
    const std::string above = next.substr(0, next.size() - 1) + "." + next.back();
    // At the crossing power itself the totals may be equal; the switch has to show one tenth
    // higher.
    EXPECT_LE(TotalAt(perKw, x.power.c_str(), 0, 0), TotalAt(inputs, x.power.c_str(), 0));
    EXPECT_GT(TotalAt(perKw, above.c_str(), 0, 0), TotalAt(inputs, above.c_str(), 0)) << above;
}

TEST(CostCurve, TheRangeIsThePowerCategorys) {
    const std::vector<MeasureInput> inputs = {{0, 2, 0, "40", "Form2"}};
    const std::vector<MeasureInput> below = {{0, 1, 0, "40", "Form2"}};
    const CalculationState middle = Calculate(StepInputs{1, "97", 0, 1}, below, BuiltinTariffFromSource());
    const CostCurve m = CostCurveOf(middle, {});
    EXPECT_EQ(m.from, 15);
    EXPECT_EQ(m.to, 150);
    // The step is still a tenth: (150 - 15) × 10 + 1 = 1351.
    EXPECT_EQ(m.points.size(), 1351u);
    const CalculationState above = Calculate(StepInputs{1, "400", 0, 2}, inputs, BuiltinTariffFromSource());
    const CostCurve a = CostCurveOf(above, {});
    EXPECT_EQ(a.from, 150);
    EXPECT_EQ(a.to, 800);
    // Tenths would need 6501 points from 150 to 800, so a wide range has to take a coarser step
    // and still land exactly on both ends.
    EXPECT_LE(a.points.size(), 1500u);
    EXPECT_EQ(a.points.front().power, "150");
    EXPECT_EQ(a.points.back().power, "800");
}

}  // namespace
}  // namespace tpcalc
