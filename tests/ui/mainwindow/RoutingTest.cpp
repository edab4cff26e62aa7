// "Добавить мероприятие": every cell of both routing tables through the real widgets,
// the items missing at a voltage, and the presses that must do nothing.
#include <QPushButton>
#include <QRadioButton>

#include "tests/ui/Fixture.h"
#include "ui/widgets/RadioGroup.h"

namespace tpcalc::test {
namespace {

// Columns: 0,4 kV categories 0-1, 0,4 kV category 2, 6-10 kV categories 0-1, 6-10 kV
// category 2. "-": the item is disabled at that voltage.
const char* const kStandardized[][4] = {
    {"Form2 1", "Form2 2", "Form2 3", "Form2 4"},
    {"Form6 1", "Form6 2", "-", "-"},
    {"Form8 1", "Form8 2", "-", "-"},
    {"Form10 1", "Form10 1", "Form10 2", "Form10 2"},
    {"Form12 1", "Form12 1", "Form12 2", "Form12 2"},
    {"Form16 1", "Form16 1", "Form16 2", "Form16 2"},
    {"Form20 1", "Form20 1", "Form20 2", "Form20 2"},
    {"Form20 3", "Form20 3", "-", "-"},
    {"Form3 1", "Form3 1", "Form3 2", "Form3 2"},
    {"Form3 3", "Form3 3", "Form3 4", "Form3 4"},
    {"-", "-", "Form4 2", "Form4 2"},
    {"Form4 3", "Form4 3", "Form4 4", "Form4 4"},
    {"Form5 1", "Form5 1", "Form5 1", "Form5 1"},
    {"Form5 2", "Form5 2", "Form5 2", "Form5 2"},
};
const char* const kPerKw[][4] = {
    {"Form7 1", "Form7 2", "Form7 3", "Form7 4"},
    {"Form9 1", "Form9 2", "Form9 3", "Form9 4"},
    {"Form11 1", "Form11 2", "Form11 3", "Form11 4"},
};

struct Setting {
    int method, voltage, category;
};

std::string Name(const ::testing::TestParamInfo<Setting>& info) {
    const Setting& s = info.param;
    return std::string(s.method == 1 ? "standardized" : "perKw") + (s.voltage == 0 ? "_04kV" : "_610kV") + "_category" +
           std::to_string(s.category);
}

std::vector<Setting> AllSettings() {
    std::vector<Setting> all;
    for (int method : {1, 0})
        for (int voltage : {0, 1})
            for (int category : {0, 1, 2}) all.push_back({method, voltage, category});
    return all;
}

class Routing : public UiFixture {
protected:
    // The dialogs shown now, as "FormN VariantCode".
    QStringList Shown() const {
        QStringList shown;
        for (MeasureDialog* d : App().Dialogs())
            if (d->isVisible()) shown << QStringLiteral("%1 %2").arg(d->objectName()).arg(State().VariantCode);
        return shown;
    }
    void Press() { QTest::mouseClick(mainWindow()->ui().addMeasure, Qt::LeftButton); }
    void HideAll() {
        for (MeasureDialog* d : App().Dialogs()) d->hide();
        ActivateMainWindow();
    }
};

class RoutingCells : public Routing, public ::testing::WithParamInterface<Setting> {};

TEST_P(RoutingCells, EveryItemOpensItsDialogWithItsVariant) {
    const Setting& s = GetParam();
    Steps(s.method, "10", s.voltage, s.category);
    const int column = s.voltage * 2 + (s.category == 2 ? 1 : 0);
    RadioGroup* list = s.method == 1 ? mainWindow()->ui().standardizedMeasures : mainWindow()->ui().perKwMeasures;
    const int group = s.method == 1 ? 4 : 5;
    ASSERT_EQ(std::size_t(list->Count()), s.method == 1 ? std::size(kStandardized) : std::size(kPerKw));
    for (int item = 0; item < list->Count(); ++item) {
        SCOPED_TRACE("item " + std::to_string(item));
        const QString expected = s.method == 1 ? kStandardized[item][column] : kPerKw[item][column];
        if (expected == "-") {
            EXPECT_FALSE(list->Item(item)->isEnabled());
            continue;
        }
        EXPECT_TRUE(list->Item(item)->isEnabled());
        State().VariantCode = 0;
        ClickRadio(group, item);
        ASSERT_EQ(list->ItemIndex(), item);
        Press();
        EXPECT_EQ(Shown(), QStringList{expected});
        const QString dialog = expected.section(' ', 0, 0);
        EXPECT_TRUE(WaitUntil(
            [&] { return QApplication::activeWindow() && QApplication::activeWindow()->objectName() == dialog; }));
        HideAll();
    }
    EXPECT_TRUE(ReportLines().size() >= 4);  // routing itself writes no line
}

INSTANTIATE_TEST_SUITE_P(Settings, RoutingCells, ::testing::ValuesIn(AllSettings()), Name);

// Before the category step the lists cannot be chosen; even a chosen item routes nowhere.
TEST_F(Routing, NothingHappensBeforeTheCategoryStep) {
    State().VariantCode = 7;
    mainWindow()->ui().standardizedMeasures->Item(0)->setChecked(true);
    Press();
    ClickRadio(3, 1);
    Press();
    mainWindow()->ui().power->setText("10");
    ClickRadio(1, 0);
    Press();
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(State().VariantCode, 7);
}

TEST_F(Routing, NothingHappensWithoutAChosenMeasure) {
    Steps(1, "10", 0, 0);
    State().VariantCode = 7;
    Press();
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(State().VariantCode, 7);
}

// Two measures of one dialog: the open dialog is activated again with the new variant;
// a measure of another dialog opens a second one beside it.
TEST_F(Routing, AnOpenDialogIsActivatedAgainWithTheNewVariant) {
    Steps(1, "10", 0, 0);
    ClickRadio(4, 6);
    Press();
    ASSERT_TRUE(WaitUntil([this] { return DialogNamed("Form20")->isActiveWindow(); }));
    ActivateMainWindow();
    ClickRadio(4, 7);
    Press();
    ASSERT_TRUE(WaitUntil([this] { return DialogNamed("Form20")->isActiveWindow(); }));
    EXPECT_EQ(State().VariantCode, 3);
    ActivateMainWindow();
    ClickRadio(4, 0);
    Press();
    ASSERT_TRUE(WaitUntil([this] { return DialogNamed("Form2")->isActiveWindow(); }));
    EXPECT_TRUE(DialogNamed("Form20")->isVisible());
    EXPECT_EQ(State().VariantCode, 1);
}

}  // namespace
}  // namespace tpcalc::test
