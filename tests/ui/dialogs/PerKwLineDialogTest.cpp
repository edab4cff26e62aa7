// The power lines per kW dialog through its real widgets.
#include "tests/ui/dialogs/PowerDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

class PerKwLine : public PowerDialogTest {
protected:
    MeasureDialog* dialog() const { return DialogNamed("Form7"); }
};

TEST_F(PerKwLine, AddChargesTheRowPerKwAndCloses) {
    const AddCase cases[] = {
        {1, 0, 15,
         "Тип: строительство ВЛЭ по существующим опорам.  "
         "Ставка руб/км: 1902.21  Стоимость нужного участка: 28533.15",
         "28533.15", "5706.63", "34239.78"},
        {2, 4, 150, "Тип: строительство КЛЭ в каналах.  Ставка руб/км: 9761.45  Стоимость нужного участка: 1464217.5",
         "1464217.5", "292843.5", "1757061"},
        // 73210.875 exactly, as a double too: a half kopeck goes towards zero.
        {1, 4, 7.5, "Тип: строительство КЛЭ в каналах.  Ставка руб/км: 9761.45  Стоимость нужного участка: 73210.87",
         "73210.87", "14642.17", "87853.04"},
        // 951.105 in decimal; the double product lies below the half kopeck.
        {1, 0, 0.5,
         "Тип: строительство ВЛЭ по существующим опорам.  "
         "Ставка руб/км: 1902.21  Стоимость нужного участка: 951.1",
         "951.1", "190.22", "1141.32"},
        // 1563.755 in decimal; the product lies above it.
        {3, 2, 0.25, "Тип: строительство КЛЭ в траншее.  Ставка руб/км: 6255.02  Стоимость нужного участка: 1563.76",
         "1563.76", "312.75", "1876.51"},
        // The report names other structures than the list item.
        {3, 6, 15,
         "Тип: строительство КЛЭ в галереях и эстокадах.  "
         "Ставка руб/км: 1291.20  Стоимость нужного участка: 19368",
         "19368", "3873.6", "23241.6"},
        {4, 2, 200, "Тип: строительство КЛЭ в траншее.  Ставка руб/км: 6255.02  Стоимость нужного участка: 1251004",
         "1251004", "250200.8", "1501204.8"},
        // No power: the line is written with 0.
        {2, 7, 0,
         "Тип: строительство КЛЭ в горизонтально наклонном бурение (прокол).  "
         "Ставка руб/км: 6766.62  Стоимость нужного участка: 0",
         "0", "0", "0"},
        // No row chosen: nothing written, zero added.
        {4, -1, 15, nullptr, "0", "0", "0"},
    };
    ExpectAdded(dialog(), cases);
}

// The 6-10 kV groups too keep the 0,4 kV caption; only their titles say 6-10 kV.
TEST_F(PerKwLine, EachVariantShowsItsGroupUnderTheSameCaption) {
    const QStringList shows[] = {
        {"Label1", "Label5", "ComboBox1", "Button1"},
        {"Label2", "Label3", "ComboBox2", "Button2"},
        {"Label4", "Label6", "ComboBox3", "Button3"},
        {"Label7", "Label8", "ComboBox4", "Button4"},
    };
    ExpectEachVariantShowsItsGroup(dialog(), shows, "Строительство линий электропередачи (ЛЭП) 0,4 кВ");
}

TEST_F(PerKwLine, EveryShowingStartsWithoutARow) { ExpectEveryShowingStartsWithoutARow(dialog(), 4); }

TEST_F(PerKwLine, TwoVariantsOpenAtOnceEachChargeTheirOwnRow) {
    State().RequestedPower = 15;
    ExpectTwoGroupsChargeTheirOwn(
        dialog(),
        {1, 0,
         "Тип: строительство ВЛЭ по существующим опорам.  "
         "Ставка руб/км: 1902.21  Стоимость нужного участка: 28533.15"},
        {3, 6,
         "Тип: строительство КЛЭ в галереях и эстокадах.  "
         "Ставка руб/км: 1291.20  Стоимость нужного участка: 19368"},
        {"Label1", "Label5", "ComboBox1", "Button1", "Label4", "Label6", "ComboBox3", "Button3"});
}

// Every list: no item is 250 px wider than the first.
TEST_F(PerKwLine, DropDownWidths) {
    for (int variant = 1; variant <= 4; ++variant) ExpectDropDownAtFirstItemPlus(dialog(), variant, 250);
}

// One whole calculation by the rate per unit of power, from the main window's steps
// through its routing button to the final panels: a line, a sectioning point, a substation.
using PerKwCalculation = PowerDialogTest;

TEST_F(PerKwCalculation, FromTheStepsToTheFinalPanels) {
    Steps(0, "7.5", 0, 0);
    struct Measure {
        int item;  // of the rate per kW's measure list
        MeasureDialog* dialog;
        int row;
    };
    const Measure measures[] = {
        {0, DialogNamed("Form7"), 4}, {1, DialogNamed("Form9"), 0}, {2, DialogNamed("Form11"), 0}};
    for (const Measure& m : measures) {
        SCOPED_TRACE(m.item);
        ClickRadio(5, m.item);
        QTest::mouseClick(mainWindow()->ui().addMeasure, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m.dialog->isActiveWindow(); }, 5000));
        EXPECT_EQ(State().VariantCode, 1);
        Choose(m.dialog, PerKwGroupOf(1), m.row);
        PressAdd(m.dialog, PerKwGroupOf(1));
        EXPECT_FALSE(m.dialog->isVisible());
        ActivateMainWindow();
    }

    EXPECT_EQ(ReportLines(),
              (QStringList{
                  "Способ расчета: ставка за единицу мощности",
                  "Значение максимальной присоединяемой мощности, кВт: 7.5",
                  "Уровень напряжения: 0,4 кВ",
                  "Льготная ставка, при 1 обращении в 3 года - 550 рублей, если без строительства",
                  "Максимальная мощность энергопринимающих установок заявителя: до 15 кВт (включительно)",
                  "Тип: строительство КЛЭ в каналах.  Ставка руб/км: 9761.45  Стоимость нужного участка: 73210.87",
                  "Тип: строительство пунктов секционирования (СП, РП).  "
                  "Ставка руб/км: 2239.94  Стоимость нужного участка: 16799.55",
                  "Тип: строительство трансформаторных подстанций.  "
                  "Ставка руб/км: 7527.36  Стоимость нужного участка: 56455.2",
              }));
    // 347.775 for the organisational measures goes towards zero as well.
    EXPECT_EQ(Panels(kGridPanels.organisational), QStringList({"347.77", "69.55", "417.32"}));
    EXPECT_EQ(Panels(kGridPanels.lastMile), QStringList({"146465.62", "29293.12", "175758.74"}));
    EXPECT_EQ(Panels(kGridPanels.total), QStringList({"146813.39", "29362.67", "176176.06"}));
}

}  // namespace
}  // namespace tpcalc::test
