// What the dialogs return is the calculation: the inputs they handed over, applied again by
// the core alone, give the same report lines and the same bits as the windows showed.
#include <bit>
#include <cstdint>

#include "core/tariff/CalculationState.h"
#include "tests/core/AmountBits.h"
#include "tests/ui/MeasureFixture.h"

namespace tpcalc::test {
namespace {

// Each case drives the main window's steps and the measure dialogs, then collects the input stored
// with every added measure. Calculate gets those inputs, the state's own Inputs and the tariffs in
// force, and builds a second state without any window. Bits and Lines flatten a state into
// vectors, so the two states can be compared whole, in order of adding.
struct Added {
    int item, row;
    const char* length;
};

struct Case {
    const char* name;
    int method;
    const char* power;
    int voltage, category;
    std::vector<Added> measures;
};

// The first case adds item 0 twice, with rows 1 and 4, so repeats of one item have to stay
// separate measures.
const Case kCases[] = {
    {"StandardizedUpTo15", 1, "10", 0, 0, {{0, 1, "120.5"}, {4, 2, "35"}, {12, 0, "0"}, {0, 4, "0.1"}}},
    {"StandardizedHighVoltage", 1, "250", 1, 2, {{0, 0, "1000"}, {10, 1, "0"}, {9, 0, "12.5"}, {13, 1, "0"}}},
    {"StandardizedMiddle", 1, "97.3", 0, 1, {{3, 5, "333.33"}, {6, 0, "7"}, {7, 2, "18"}, {11, 1, "0"}}},
    {"PerKw", 0, "97.3", 0, 1, {{0, 3, "0"}, {1, 0, "0"}, {2, 1, "0"}}},
    {"PerKwAbove150", 0, "1234.56", 1, 2, {{0, 7, "0"}, {2, 2, "0"}}},
};

// The three sums come first, then each measure's amounts and quantity. Comparing bit patterns is
// stricter than == on doubles: a difference in the last place fails, and so does 0.0 against -0.0.
std::vector<std::uint64_t> Bits(const CalculationState& s) {
    std::vector<std::uint64_t> bits = AmountBits({s.organisational, s.lastMile, s.total});
    for (const AddedMeasure& m : s.Measures) {
        const std::vector<std::uint64_t> amounts = AmountBits({m.amounts});
        bits.insert(bits.end(), amounts.begin(), amounts.end());
        bits.push_back(std::bit_cast<std::uint64_t>(m.quantity));
    }
    return bits;
}

std::vector<std::string> Lines(const CalculationState& s) {
    std::vector<std::string> lines;
    for (const AddedMeasure& m : s.Measures) lines.push_back(m.line);
    return lines;
}

class MeasureInputTest : public MeasureFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(MeasureInputTest, TheCoreAloneComputesWhatTheWindowsShowed) {
    const Case& c = GetParam();
    Steps(c.method, Text(c.power), c.voltage, c.category);
    for (const Added& a : c.measures) AddMeasure(c.method == 1 ? 4 : 5, a.item, a.row, Text(a.length));
    // Both sides below are built from State().Measures, so a measure that a dialog failed to add
    // would be absent from both and go unnoticed without this count.
    ASSERT_EQ(State().Measures.size(), c.measures.size());

    std::vector<MeasureInput> inputs;
    for (const AddedMeasure& m : State().Measures) inputs.push_back(m.input);
    std::vector<std::string> report;
    const CalculationState core = Calculate(State().Inputs, inputs, App().TariffsInUse().InForce(),
                                            [&](const std::string& line) { report.push_back(line); });
    EXPECT_EQ(Bits(core), Bits(State()));
    EXPECT_EQ(Lines(core), Lines(State()));
    // Every measure line the core wrote is the one the report shows.
    const QStringList shown = ReportLines();
    // Only the end of a shown line has to match, so text in front of it is accepted; order and
    // repeats are not checked here.
    for (const std::string& line : Lines(core))
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.endsWith(Text(line)); }))
            << line;
    EXPECT_EQ(core.ActivationPanelTexts(), State().ActivationPanelTexts());
}

INSTANTIATE_TEST_SUITE_P(Calculations, MeasureInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tpcalc::test
