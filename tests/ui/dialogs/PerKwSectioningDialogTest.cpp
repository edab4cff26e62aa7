// The sectioning points per kW dialog through its real widgets.
#include "tests/ui/dialogs/PowerDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

class PerKwSectioning : public PowerDialogTest {
protected:
    MeasureDialog* dialog() const { return DialogNamed("Form9"); }
};

TEST_F(PerKwSectioning, AddChargesTheItemPerKwAndCloses) {
    const AddCase cases[] = {
        {1, 0, 15,
         "Тип: строительство пунктов секционирования (СП, РП).  "
         "Ставка руб/км: 2239.94  Стоимость нужного участка: 33599.1",
         "33599.1", "6719.82", "40318.92"},
        // Every group charges alike.
        {2, 0, 15,
         "Тип: строительство пунктов секционирования (СП, РП).  "
         "Ставка руб/км: 2239.94  Стоимость нужного участка: 33599.1",
         "33599.1", "6719.82", "40318.92"},
        {3, 0, 15,
         "Тип: строительство пунктов секционирования (СП, РП).  "
         "Ставка руб/км: 2239.94  Стоимость нужного участка: 33599.1",
         "33599.1", "6719.82", "40318.92"},
        {4, 0, 15,
         "Тип: строительство пунктов секционирования (СП, РП).  "
         "Ставка руб/км: 2239.94  Стоимость нужного участка: 33599.1",
         "33599.1", "6719.82", "40318.92"},
        {2, 0, 0.5,
         "Тип: строительство пунктов секционирования (СП, РП).  "
         "Ставка руб/км: 2239.94  Стоимость нужного участка: 1119.97",
         "1119.97", "223.99", "1343.96"},
        // 2799.925 in decimal; the double product lies above the half kopeck.
        {3, 0, 1.25,
         "Тип: строительство пунктов секционирования (СП, РП).  "
         "Ставка руб/км: 2239.94  Стоимость нужного участка: 2799.93",
         "2799.93", "559.99", "3359.92"},
        // No power: the line is written with 0.
        {4, 0, 0,
         "Тип: строительство пунктов секционирования (СП, РП).  "
         "Ставка руб/км: 2239.94  Стоимость нужного участка: 0",
         "0", "0", "0"},
        // No row chosen: nothing written, zero added.
        {1, -1, 15, nullptr, "0", "0", "0"},
    };
    ExpectAdded(dialog(), cases);
}

// The four groups look alike; the caption never changes.
TEST_F(PerKwSectioning, EachVariantShowsItsGroupUnderTheSameCaption) {
    const QStringList shows[] = {
        {"Label1", "Label2", "ComboBox1", "Button1"},
        {"Label3", "Label4", "ComboBox2", "Button2"},
        {"Label5", "Label6", "ComboBox3", "Button3"},
        {"Label7", "Label8", "ComboBox4", "Button4"},
    };
    ExpectEachVariantShowsItsGroup(dialog(), shows, "Строительство пунктов секционирования");
}

TEST_F(PerKwSectioning, EveryShowingStartsWithoutARow) { ExpectEveryShowingStartsWithoutARow(dialog(), 4); }

TEST_F(PerKwSectioning, TwoVariantsOpenAtOnceEachChargeTheirOwnRow) {
    State().RequestedPower = 15;
    ExpectTwoGroupsChargeTheirOwn(
        dialog(), {2, -1, nullptr},
        {4, 0,
         "Тип: строительство пунктов секционирования (СП, РП).  "
         "Ставка руб/км: 2239.94  Стоимость нужного участка: 33599.1"},
        {"Label3", "Label4", "ComboBox2", "Button2", "Label7", "Label8", "ComboBox4", "Button4"});
}

// Every list: no item is 220 px wider than the first.
TEST_F(PerKwSectioning, DropDownWidths) {
    for (int variant = 1; variant <= 4; ++variant) ExpectDropDownAtFirstItemPlus(dialog(), variant, 220);
}

}  // namespace
}  // namespace tpcalc::test
