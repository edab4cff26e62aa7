// The three steps of the main window through real mouse and key events: report lines,
// the nine panels, and which inputs are enabled and shown after every step.
#include <QLineEdit>

#include "core/NumberText.h"
#include "tests/ui/Fixture.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

const QString kMethodLines[2] = {"Способ расчета: ставка за единицу мощности",
                                 "Способ расчета: по стандартизированной ставки"};
const QString kVoltageLines[2] = {"Уровень напряжения: 0,4 кВ", "Уровень напряжения: 6-10 кВ"};
const QString kCategoryLines[3] = {
    "Максимальная мощность энергопринимающих установок заявителя: до 15 кВт (включительно)",
    "Максимальная мощность энергопринимающих установок заявителя: свыше 15 до 150 кВт (включительно)",
    "Максимальная мощность энергопринимающих установок заявителя: более 150 кВт"};
const QString kPreferential = "Льготная ставка, при 1 обращении в 3 года - 550 рублей, если без строительства";
const QString kPowerLine = "Значение максимальной присоединяемой мощности, кВт: ";

// What the user sees of the inputs: enabled flags, and shown + enabled of the lists.
struct Inputs {
    bool edit1, group3, group1, group2;
    bool group4Shown, group4Enabled, group5Shown, group5Enabled;
    bool operator==(const Inputs&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Inputs& i) {
    return out << "Edit1 " << i.edit1 << " RG3 " << i.group3 << " RG1 " << i.group1 << " RG2 " << i.group2
               << " RG4 shown " << i.group4Shown << " enabled " << i.group4Enabled << " RG5 shown " << i.group5Shown
               << " enabled " << i.group5Enabled;
}

struct StepsCase {
    const char* name;
    int method;         // 0 per kW, 1 standardized
    const char* power;  // typed into the power edit; nullptr leaves the initial "0"
    int voltage, category;
    const char* echoed;  // the power as the report echoes it
    const char* org[3];  // the organisational row (and the total row before any measure)
};

const StepsCase kCases[] = {
    {"standardized_10kW_04kV_upTo15", 1, "10", 0, 0, "10", {"463.7", "92.74", "556.44"}},
    {"perKw_untouchedZero_610kV_over150", 0, nullptr, 1, 2, "0", {"0", "0", "0"}},
    {"standardized_150kW_610kV_upTo150", 1, "150", 1, 1, "150", {"6955.5", "1391.1", "8346.6"}},
    {"perKw_1kW_04kV_upTo15", 0, "1", 0, 0, "1", {"46.37", "9.27", "55.64"}},
    {"standardized_fraction_04kV_over150", 1, "670.0", 0, 2, "670", {"31067.9", "6213.58", "37281.48"}},
};

class MainWindowSteps : public UiFixture, public ::testing::WithParamInterface<StepsCase> {
protected:
    Inputs Observe() const {
        const MainWindowControls& f = mainWindow()->ui();
        return {f.power->isEnabled(),
                f.method->isEnabled(),
                f.voltage->isEnabled(),
                f.category->isEnabled(),
                f.standardizedMeasures->isVisible(),
                f.standardizedMeasures->isEnabled(),
                f.perKwMeasures->isVisible(),
                f.perKwMeasures->isEnabled()};
    }
};

TEST_P(MainWindowSteps, ReportPanelsAndEnablingAfterEveryStep) {
    const StepsCase& c = GetParam();
    const bool std = c.method == 1;

    // Start: the activation at start-up has shown 0 in the last-mile and total rows.
    EXPECT_EQ(Observe(), (Inputs{true, true, false, false, true, false, false, false}));
    EXPECT_EQ(Panels(kGridPanels.organisational), QStringList({"", "", ""}));
    EXPECT_EQ(Panels(kGridPanels.lastMile) + Panels(kGridPanels.total), QStringList({"0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(mainWindow()->ui().power->hasFocus());

    if (c.power) {
        mainWindow()->ui().power->clear();
        QTest::keyClicks(mainWindow()->ui().power, c.power);
    }
    ClickRadio(3, c.method);
    EXPECT_EQ(State().CalcMethod, std ? Method::Standardized : Method::PerKw);
    EXPECT_EQ(Observe(), (Inputs{true, false, true, false, std, false, !std, false}));

    ClickRadio(1, c.voltage);
    EXPECT_EQ(Observe(), (Inputs{false, false, false, true, std, false, !std, false}));

    ClickRadio(2, c.category);
    EXPECT_EQ(Observe(), (Inputs{false, false, false, false, std, std, !std, !std}));

    QStringList expected{kMethodLines[c.method], kPowerLine + c.echoed, kVoltageLines[c.voltage]};
    if (c.category == 0) expected << kPreferential;
    expected << kCategoryLines[c.category];
    EXPECT_EQ(ReportLines(), expected);

    const QStringList org{c.org[0], c.org[1], c.org[2]};
    EXPECT_EQ(Panels(kGridPanels.organisational), org);
    EXPECT_EQ(Panels(kGridPanels.total), org);
    EXPECT_EQ(Panels(kGridPanels.lastMile), QStringList({"0", "0", "0"}));
    EXPECT_EQ(Text(AmountToText(State().RequestedPower)), c.echoed);
    EXPECT_EQ(State().EchoedPower, State().RequestedPower);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowSteps, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using MainWindowBehaviour = UiFixture;

// The activation refreshes the last-mile and total rows, and only the activation does.
TEST_F(MainWindowBehaviour, ActivationRefreshesLastMileAndTotalPanels) {
    Steps(1, "10", 0, 0);
    State().AddMeasure(37132.2, 0.2_ext);
    EXPECT_EQ(PanelText(10), "0");
    OpenDialog(DialogNamed("Form2"), 1);
    DialogNamed("Form2")->hide();
    ActivateMainWindow();
    EXPECT_EQ(PanelText(10), "37132.2");
    EXPECT_EQ(PanelText(11), "7426.44");
    EXPECT_EQ(PanelText(12), "44558.64");
    EXPECT_EQ(PanelText(14), "37595.9");
    EXPECT_EQ(PanelText(15), "7519.18");
    EXPECT_EQ(PanelText(16), "45115.08");
    EXPECT_EQ(PanelText(6), "463.7");  // the organisational row is not refreshed
}

// Letters, minus and blanks never reach the power edit, both separators do; keys that type nothing
// still work.
TEST_F(MainWindowBehaviour, KeyFilterOnThePower) {
    QLineEdit* edit = mainWindow()->ui().power;
    edit->clear();
    QTest::keyClicks(edit, "a1,-2 x.3e");
    EXPECT_EQ(edit->text(), "1,2.3");
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), ",23");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);  // Ctrl+V types a control character
    EXPECT_EQ(edit->text(), ",23");
    QTest::keyClicks(edit, "1..2");
    EXPECT_EQ(edit->text(), ",21..23");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(edit->hasFocus());
}

struct FractionCase {
    const char* name;
    char separator;
    const char* typed;
    const char* echoed;   // the power line's amount; nullptr: the voltage step fails
    const char* message;  // the error box of a failed step
};

// The separators C and en_US give ('.') and ru_RU gives (','): both read everywhere.
const FractionCase kFractions[] = {
    {"C_point", '.', "12.5", "12.5", nullptr},
    {"C_comma", '.', "12,5", "12.5", nullptr},
    {"C_both", '.', "1,2.3", nullptr, "'1,2.3' is not a valid floating point value."},
    {"en_US_point", '.', "12.5", "12.5", nullptr},
    {"en_US_comma", '.', "12,5", "12.5", nullptr},
    {"en_US_both", '.', "1,2.3", nullptr, "'1,2.3' is not a valid floating point value."},
    {"ru_RU_point", ',', "12.5", "12,5", nullptr},
    {"ru_RU_comma", ',', "12,5", "12,5", nullptr},
    {"ru_RU_both", ',', "1,2.3", nullptr, "'1,2.3' is not a valid floating point value."},
};

class MainWindowFraction : public UiFixture, public ::testing::WithParamInterface<FractionCase> {
protected:
    void TearDown() override {
        SetDecimalSeparator('.');
        UiFixture::TearDown();
    }
};

// A fraction is typed with either separator, through real key events: "12,5" is 12.5 kW
// under every locale, never 125; the power line writes it with the locale's separator.
TEST_P(MainWindowFraction, TypedWithEitherSeparator) {
    const FractionCase& c = GetParam();
    SetDecimalSeparator(c.separator);
    Steps(1, Text(c.typed), 0, 0);
    if (!c.echoed) {
        EXPECT_EQ(TakeErrors(), QStringList{Text(c.message)});
        EXPECT_EQ(mainWindow()->ui().power->text(), Text(c.typed));
        EXPECT_TRUE(mainWindow()->ui().power->isEnabled());
        return;
    }
    EXPECT_EQ(ReportLines()[1], kPowerLine + Text(c.echoed));
    EXPECT_EQ(Text(AmountToText(State().RequestedPower)), Text(c.echoed));
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowFraction, ::testing::ValuesIn(kFractions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tpcalc::test
