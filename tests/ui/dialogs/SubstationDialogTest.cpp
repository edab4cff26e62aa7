// The transformer substations dialog through its real widgets.
#include "tests/ui/dialogs/PowerDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

class Substation : public PowerDialogTest {
protected:
    MeasureDialog* dialog() const { return DialogNamed("Form5"); }
};

TEST_F(Substation, AddChargesTheRowPerKwAndCloses) {
    const AddCase cases[] = {
        {1, 0, 100,
         "Тип: однотрансформаторные мощностью до 25 кВА включительно.  "
         "Ставка руб: 20651.06  Стоимость объекта: 2065106",
         "2065106", "413021.2", "2478127.2"},
        {1, 1, 15.5,
         "Тип: однотрансформаторные мощностью от 25 до 100 кВА включительно.  "
         "Ставка руб: 6569.98  Стоимость объекта: 101834.69",
         "101834.69", "20366.94", "122201.63"},
        // The single-precision rate.
        {1, 6, 15.5,
         "Тип: двухтрансформаторные и более мощностью от 25 до 100 кВА включительно.  "
         "Ставка руб: 16549.00  Стоимость объекта: 256509.5",
         "256509.5", "51301.9", "307811.4"},
        // 4005.475 in decimal; the double product lies below the half kopeck.
        {1, 7, 1.25,
         "Тип: двухтрансформаторные и более мощностью от 100 до 250 кВА включительно.  "
         "Ставка руб: 3204.38  Стоимость объекта: 4005.47",
         "4005.47", "801.09", "4806.56"},
        // The same item as group 2 row 0, at its own rate.
        {1, 10, 0.5,
         "Тип: двухтрансформаторные и более мощностью свыше 1000 кВА.  "
         "Ставка руб: 5647.23  Стоимость объекта: 2823.61",
         "2823.61", "564.72", "3388.33"},
        // No power: the line is written with 0.
        {1, 2, 0,
         "Тип: однотрансформаторные мощностью от 100 до 250 кВА включительно.  "
         "Ставка руб: 5525.90  Стоимость объекта: 0",
         "0", "0", "0"},
        {2, 0, 0.5,
         "Тип: двухтрансформаторные и более мощностью свыше 1000 кВА.  "
         "Ставка руб: 6835.84  Стоимость объекта: 3417.92",
         "3417.92", "683.58", "4101.5"},
        // 403014.375 in decimal; the product lies below the half kopeck.
        {2, 1, 12.5, "Тип: ПС 35 кВ.  Ставка руб: 32241.15  Стоимость объекта: 403014.37", "403014.37", "80602.87",
         "483617.24"},
        // 16120.575 in decimal; the product lies above it.
        {2, 1, 0.5, "Тип: ПС 35 кВ.  Ставка руб: 32241.15  Стоимость объекта: 16120.58", "16120.58", "3224.12",
         "19344.7"},
        {2, 2, 12.5, "Тип: ПС -110 кВ.  Ставка руб: 24240.84  Стоимость объекта: 303010.5", "303010.5", "60602.1",
         "363612.6"},
        // No row chosen: nothing written, zero added.
        {1, -1, 100, nullptr, "0", "0", "0"},
        {2, -1, 100, nullptr, "0", "0", "0"},
    };
    ExpectAdded(dialog(), cases);
}

// Both variants keep the caption; the larger substations are named by the title alone.
TEST_F(Substation, EachVariantShowsItsGroupUnderTheSameCaption) {
    const QStringList shows[] = {
        {"Label1", "Label2", "ComboBox1", "Button1"},
        {"Label3", "Label4", "ComboBox2", "Button2"},
    };
    ExpectEachVariantShowsItsGroup(dialog(), shows, "Строительство ТП");
    EXPECT_EQ(Find<QLabel>(dialog(), "Label3")->text(),
              "Строительство РТП с уровнем напряжения до 35 кВ (руб/кВт)  и ТП выше 35 кВ");
}

TEST_F(Substation, EveryShowingStartsWithoutARow) { ExpectEveryShowingStartsWithoutARow(dialog(), 2); }

TEST_F(Substation, TwoVariantsOpenAtOnceEachChargeTheirOwnRow) {
    State().RequestedPower = 15.5;
    ExpectTwoGroupsChargeTheirOwn(
        dialog(),
        {1, 6,
         "Тип: двухтрансформаторные и более мощностью от 25 до 100 кВА включительно.  "
         "Ставка руб: 16549.00  Стоимость объекта: 256509.5"},
        {2, 0,
         "Тип: двухтрансформаторные и более мощностью свыше 1000 кВА.  "
         "Ставка руб: 6835.84  Стоимость объекта: 105955.52"},
        {"Label1", "Label2", "ComboBox1", "Button1", "Label3", "Label4", "ComboBox2", "Button2"});
}

// Group 1: its widest item is less than 350 px wider than the first; group 2: the
// first item is the widest.
TEST_F(Substation, DropDownWidths) {
    ExpectDropDownAtFirstItemPlus(dialog(), 1, 350);
    ExpectDropDownAtFirstItemPlus(dialog(), 2, 250);
}

}  // namespace
}  // namespace tpcalc::test
