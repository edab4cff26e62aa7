// A power that cannot be used: the error box, and nothing changed.
#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>

#include "core/MessageText.h"
#include "tests/ui/Fixture.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

struct BadPower {
    const char* name;
    const char* text;     // pasted, as the key filter would refuse some of it
    const char* message;  // the error box text
};

const BadPower kBadPowers[] = {
    {"empty", "", "'' is not a valid floating point value."},
    {"blanks", "   ", "'   ' is not a valid floating point value."},
    {"twoPoints", "1..2", "'1..2' is not a valid floating point value."},
    {"twoSeparators", "1,2.5", "'1,2.5' is not a valid floating point value."},
    {"negative", "-5", "'-5': значение не может быть отрицательным."},
    {"tooLargeForDouble", "1E400", "Floating point overflow."},
};

class MainWindowBadPower : public UiFixture, public ::testing::WithParamInterface<BadPower> {};

// The voltage step reads the power before it locks anything: the user can correct it.
TEST_P(MainWindowBadPower, VoltageStepShowsTheErrorAndLeavesThePowerEditable) {
    const BadPower& c = GetParam();
    ClickRadio(3, 1);
    mainWindow()->ui().power->setText(c.text);
    ClickRadio(1, 0);

    EXPECT_EQ(TakeErrors(), QStringList{c.message});
    const QString title =
        Text(ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString()));
    EXPECT_EQ(TakeErrorTitles(), QStringList{title});
    EXPECT_EQ(ReportLines(), QStringList{"Способ расчета: по стандартизированной ставки"});
    EXPECT_TRUE(mainWindow()->ui().power->isEnabled());
    EXPECT_TRUE(mainWindow()->ui().voltage->isEnabled());
    EXPECT_EQ(mainWindow()->ui().voltage->ItemIndex(), -1);
    EXPECT_FALSE(mainWindow()->ui().category->isEnabled());
    EXPECT_EQ(State().EchoedPower, 0);
    EXPECT_EQ(mainWindow()->ui().power->text(), c.text);

    // Corrected, the same item can be clicked again and the step runs.
    mainWindow()->ui().power->setText("10");
    ClickRadio(1, 0);
    EXPECT_FALSE(mainWindow()->ui().power->isEnabled());
    EXPECT_TRUE(mainWindow()->ui().category->isEnabled());
    EXPECT_EQ(ReportLines().size(), 3);
    EXPECT_EQ(ReportLines().last(), "Уровень напряжения: 0,4 кВ");
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowBadPower, ::testing::ValuesIn(kBadPowers),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCharge {
    const char* name;
    const char* power;
    const char* message;
};

const BadCharge kBadCharges[] = {
    {"kopecksDoNotFit", "1e16", "Invalid floating point operation."},
    {"productTooLargeForDouble", "1E307", "Floating point overflow."},
};

class MainWindowCategoryFailure : public UiFixture, public ::testing::WithParamInterface<BadCharge> {};

// A power whose charge cannot be computed stops the category step inside the charge;
// the category stays open, and every further click fails the same way.
TEST_P(MainWindowCategoryFailure, ChargeThatFailsKeepsTheCategoryOpen) {
    const BadCharge& c = GetParam();
    ClickRadio(3, 1);
    mainWindow()->ui().power->setText(c.power);
    ClickRadio(1, 0);
    ClickRadio(2, 0);
    EXPECT_EQ(TakeErrors(), QStringList{c.message});
    const QStringList afterFirst = ReportLines();
    ASSERT_EQ(afterFirst.size(), 4);
    EXPECT_EQ(afterFirst.last(), "Льготная ставка, при 1 обращении в 3 года - 550 рублей, если без строительства");
    EXPECT_TRUE(mainWindow()->ui().category->isEnabled());
    EXPECT_EQ(mainWindow()->ui().category->ItemIndex(), -1);
    EXPECT_FALSE(mainWindow()->ui().standardizedMeasures->isEnabled());
    EXPECT_EQ(PanelText(6), "");
    EXPECT_EQ(State().OrgRate, 46.37);
    EXPECT_EQ(State().organisational.withoutVat, 0);
    EXPECT_EQ(State().total.withoutVat, 0);

    ClickRadio(2, 1);
    EXPECT_EQ(TakeErrors(), QStringList{c.message});
    EXPECT_EQ(ReportLines(), afterFirst);  // category 1 writes no preferential line
    EXPECT_TRUE(mainWindow()->ui().category->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowCategoryFailure, ::testing::ValuesIn(kBadCharges),
                         [](const auto& info) { return std::string(info.param.name); });

using MainWindowLockedPower = UiFixture;

// Once the voltage step has echoed the power, nothing can change what the category step
// charges: not even an accessibility client writing into the locked edit.
TEST_F(MainWindowLockedPower, LockedEditTakesNoTextFromAnAccessibilityClient) {
    ClickRadio(3, 1);
    mainWindow()->ui().power->setText(QStringLiteral("10"));
    ClickRadio(1, 0);
    EXPECT_TRUE(mainWindow()->ui().power->isReadOnly());

    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(mainWindow()->ui().power);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->state().readOnly);
    edit->setText(QAccessible::Value, QStringLiteral("1000"));
    if (QAccessibleEditableTextInterface* text = edit->editableTextInterface()) {
        text->insertText(0, QStringLiteral("9"));
        text->replaceText(0, 1, QStringLiteral("7"));
        text->deleteText(0, 1);
    }
    EXPECT_EQ(mainWindow()->ui().power->text(), "10");

    ClickRadio(2, 0);
    EXPECT_EQ(State().RequestedPower, 10);
    EXPECT_EQ(PanelText(6), "463.7");
}

// Text that does not fit an edit is refused whole, never cut: 40 000 pasted zeros and
// "15" leave the edit as it was and say why, where the cut text read as a power of 0.
// What fits goes in whole. A pasted NUL or tab is shown in the message, not cut at.
class MainWindowPaste : public UiFixture {};

TEST_F(MainWindowPaste, PastedTextIsRefusedWholeOrTakenWhole) {
    QLineEdit* edit = mainWindow()->ui().power;
    const auto paste = [edit](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        edit->selectAll();
        edit->paste();  // as the edit's context menu does
    };
    paste(QString(40000, u'0') + QStringLiteral("15"));
    EXPECT_EQ(edit->text(), QStringLiteral("0"));
    QTest::qWait(20);  // the box comes once the paste is over
    EXPECT_EQ(TakeErrors(), QStringList{Text("Текст не вставлен: поле вмещает не более 32767 знаков, а в нем 40002.")});

    paste(QString(32765, u'0') + QStringLiteral("15"));
    EXPECT_EQ(edit->text().size(), 32767);
    ClickRadio(3, 1);
    ClickRadio(1, 0);
    ClickRadio(2, 0);
    EXPECT_EQ(ReportLines()[1], Text("Значение максимальной присоединяемой мощности, кВт: 15"));
    EXPECT_EQ(PanelText(6), QStringLiteral("695.55"));
}

TEST_F(MainWindowPaste, ControlCharactersInAPastedPowerAreShownInTheMessage) {
    ClickRadio(3, 1);
    mainWindow()->ui().power->setText(QStringLiteral("1") + QChar(0) + QStringLiteral("2\t3"));
    ClickRadio(1, 0);
    EXPECT_EQ(TakeErrors(), QStringList{Text("'1␀2␉3' is not a valid floating point value.")});
}

}  // namespace
}  // namespace tpcalc::test
