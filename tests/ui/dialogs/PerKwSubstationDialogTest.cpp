// The substations per kW dialog through its real widgets.
#include "tests/ui/dialogs/PowerDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

class PerKwSubstation : public PowerDialogTest {
protected:
    MeasureDialog* dialog() const { return DialogNamed("Form11"); }
};

TEST_F(PerKwSubstation, AddChargesTheRowPerKwAndCloses) {
    const AddCase cases[] = {
        {1, 2, 150,
         "Тип: строительство подстанций уровнем напряжения 35 кВ и выше (ПС).  "
         "Ставка руб/км: 28240.99  Стоимость нужного участка: 4236148.5",
         "4236148.5", "847229.7", "5083378.2"},
        {2, 0, 670,
         "Тип: строительство трансформаторных подстанций.  "
         "Ставка руб/км: 7527.36  Стоимость нужного участка: 5043331.2",
         "5043331.2", "1008666.24", "6051997.44"},
        // The report words the item otherwise than the list.
        {3, 1, 12.5,
         "Тип: строительство распределительных трансформаторных подстанций (РТП) с уровнем напряжения до 35 кВ.  "
         "Ставка руб/км: 6835.84  Стоимость нужного участка: 85448",
         "85448", "17089.6", "102537.6"},
        {1, 1, 12.5,
         "Тип: строительство распределительных трансформаторных подстанций (РТП) с уровнем напряжения до 35 кВ.  "
         "Ставка руб/км: 6835.84  Стоимость нужного участка: 85448",
         "85448", "17089.6", "102537.6"},
        // 14120.495 in decimal; the double product lies above the half kopeck.
        {4, 2, 0.5,
         "Тип: строительство подстанций уровнем напряжения 35 кВ и выше (ПС).  "
         "Ставка руб/км: 28240.99  Стоимость нужного участка: 14120.5",
         "14120.5", "2824.1", "16944.6"},
        // No power: the line is written with 0.
        {4, 0, 0,
         "Тип: строительство трансформаторных подстанций.  "
         "Ставка руб/км: 7527.36  Стоимость нужного участка: 0",
         "0", "0", "0"},
        // No row chosen: nothing written, zero added.
        {3, -1, 150, nullptr, "0", "0", "0"},
    };
    ExpectAdded(dialog(), cases);
}

// The four groups look alike; the caption never changes.
TEST_F(PerKwSubstation, EachVariantShowsItsGroupUnderTheSameCaption) {
    const QStringList shows[] = {
        {"Label1", "Label2", "ComboBox1", "Button1"},
        {"Label3", "Label4", "ComboBox2", "Button2"},
        {"Label5", "Label6", "ComboBox3", "Button3"},
        {"Label7", "Label8", "ComboBox4", "Button4"},
    };
    ExpectEachVariantShowsItsGroup(dialog(), shows, "Строительство ТП, РТП, ПС");
}

TEST_F(PerKwSubstation, EveryShowingStartsWithoutARow) { ExpectEveryShowingStartsWithoutARow(dialog(), 4); }

TEST_F(PerKwSubstation, TwoVariantsOpenAtOnceEachChargeTheirOwnRow) {
    State().RequestedPower = 150;
    ExpectTwoGroupsChargeTheirOwn(
        dialog(),
        {1, 0,
         "Тип: строительство трансформаторных подстанций.  "
         "Ставка руб/км: 7527.36  Стоимость нужного участка: 1129104"},
        {2, 2,
         "Тип: строительство подстанций уровнем напряжения 35 кВ и выше (ПС).  "
         "Ставка руб/км: 28240.99  Стоимость нужного участка: 4236148.5"},
        {"Label1", "Label2", "ComboBox1", "Button1", "Label3", "Label4", "ComboBox2", "Button2"});
}

// Every list: no item is 260 px wider than the first.
TEST_F(PerKwSubstation, DropDownWidths) {
    for (int variant = 1; variant <= 4; ++variant) ExpectDropDownAtFirstItemPlus(dialog(), variant, 260);
}

}  // namespace
}  // namespace tpcalc::test
