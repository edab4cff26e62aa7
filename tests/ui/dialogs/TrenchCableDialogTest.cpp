// The cable-line-in-trench dialog through its real widgets.
#include "tests/ui/dialogs/CableDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

// Drives the trench cable dialog through the shared cable checks, giving them the rows, report
// lines and sums expected here. All four variants charge a length in metres at a rate stated per
// km. Variants 1 and 2 charge cable sections at the plain rate with 20 % VAT, while 3 and 4 charge
// cable brands with a surcharge and a lower VAT. The caption is the same for all of them, so it
// can't tell which group is active; the visible controls and the sums have to.
const char* const kCaption = "Строительство кабельной линии в траншее";

class TrenchCable : public CableDialogTest {
protected:
    MeasureDialog* dialog() const { return DialogNamed("Form12"); }
};

// Net is rounded to kopecks and VAT is taken from it. Case {1, 0}: 1112228.42 / 1000 * 100 =
// 111222.84, VAT 22244.57. Case {3, 0}: 209730.47 / 1000 * 100 * 5.05 = 105913.89, VAT at 18 %
// 19064.5. Trailing zeros are dropped in the texts, so 13935.9975 appears as 13936.
TEST_F(TrenchCable, AddChargesTheChosenRowAndCloses) {
    const AddCase cases[] = {
        {1, 0, "100",
         "Тип: одножильный с резиновой и пластмассовой изоляцией провод сечением до 50 мм2.  "
         "Ставка руб/км: 1112228.42  Стоимость нужного участка: 111222.84",
         "111222.84", "22244.57", "133467.41"},
        {1, 15, "12",
         "Тип: 15многожильный с бумажной изоляцией провод сечением от 200 до 500 мм2 включительно.  "
         "Ставка руб/км: 2748616.16  Стоимость нужного участка: 32983.39",
         "32983.39", "6596.68", "39580.07"},
        {1, 3, nullptr,  // the length left at "0"
         "Тип: одножильный с резиновой и пластмассовой изоляцией провод сечением от 200 до 500мм2 включительно.  "
         "Ставка руб/км: 5061805.87  Стоимость нужного участка: 0",
         "0", "0", "0"},
        {2, 6, "10",
         "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 100 до 200 мм2.  "
         "Ставка руб/км: 1393599.75  Стоимость нужного участка: 13936",
         "13936", "2787.2", "16723.2"},
        {2, 11, "2.75",
         "Тип: многожильный с бумажной изоляцией провод сечением от 200 до 500 мм2 включительно.  "
         "Ставка руб/км: 2940647.05  Стоимость нужного участка: 8086.78",
         "8086.78", "1617.36", "9704.14"},
        // Cable brands: 5.05 on top of the rate, 18 % VAT. Variants 3 and 4 are reached only
        // by a stale code, so they are opened here directly.
        {3, 0, "100",
         "Тип: ААБлУ, ААБ2лУ, ААШвУ, ААШпУ, АВБбШв, АВВГ, сечение кабельных линий 50 мм2.  "
         "Ставка руб/км: 209730.47  Стоимость нужного участка: 105913.89",
         "105913.89", "19064.5", "124978.39"},
        {3, 19, "7.5",
         "Тип: АПвПг, сечение кабельных линий 3(1х500/50) мм2.  Ставка руб/км: 959271.94  "
         "Стоимость нужного участка: 36332.42",
         "36332.42", "6539.84", "42872.26"},
        {4, 6, "40",
         "Тип: АСБ, сечение кабельных линий 50 мм2.  Ставка руб/км: 154772.92  Стоимость нужного участка: 31264.13",
         "31264.13", "5627.54", "36891.67"},
        // The line states the rate per km that the row charges.
        {4, 19, "1000",
         "Тип: АПвПг, сечение кабельных линий 3(1х500/50) мм2.  Ставка руб/км: 479635.96  "
         "Стоимость нужного участка: 2422161.6",
         "2422161.6", "435989.09", "2858150.69"},
        // No row chosen: nothing written, zero added.
        {1, -1, "40", nullptr, "0", "0", "0"},
        {3, -1, "40", nullptr, "0", "0", "0"},
    };
    ExpectAdded(dialog(), cases);
}

TEST_F(TrenchCable, LengthsThatDoNotReadKeepTheDialogOpen) { ExpectLengthsRefused(dialog()); }

TEST_F(TrenchCable, EveryLengthEditFiltersKeys) { ExpectEveryEditFiltersKeys(dialog()); }

// The order switches between sections and brands at each step and ends on variant 1 again, so a
// caption set by either kind of group would show.
TEST_F(TrenchCable, CaptionNeverChanges) {
    ExpectActivations(dialog(), kCableShows,
                      {{1, kCaption}, {3, kCaption}, {2, kCaption}, {4, kCaption}, {1, kCaption}});
}

TEST_F(TrenchCable, CloseResetsGroupOneAndKeepsTheOthers) { ExpectGroup1ResetOthersKept(dialog()); }

TEST_F(TrenchCable, ReopenedGroupTwoAddsTheSameSectionAgain) {
    ExpectReopenedAddsAgain(dialog(), {2, 1, "33",
                                       "Тип: одножильный с резиновой и пластмассовой изоляцией провод сечением от 100 "
                                       "до 200 мм2.  Ставка руб/км: 2718897.09  Стоимость нужного участка: 89723.6",
                                       "179447.2", "35889.44", "215336.64"});
}

// The two groups differ in surcharge and VAT, so the sums show which one was charged: 241.85619 *
// 12 * 5.05 = 14656.49, and 18 % of it is 2638.17. At the 20 % of group 1 the VAT would be 2931.3.
TEST_F(TrenchCable, StaleVariantShowsGroupThreeOverGroupOne) {
    ExpectStaleVariantAddsItsOwnGroup(
        dialog(), 1, 3,
        {3, 2, "12",
         "Тип: ААБлУ, ААБ2лУ, ААШвУ, ААШпУ, АВБбШв, АВВГ, сечение кабельных линий 120 мм2.  "
         "Ставка руб/км: 241856.19  Стоимость нужного участка: 14656.49",
         "14656.49", "2638.17", "17294.66"},
        kCaption);
}

TEST_F(TrenchCable, ListsDropDownAtTheFirstItemPlusTheMargin) {
    ExpectDropDownAtFirstItemPlus(dialog(), {450, 450, 450, 450});
}

}  // namespace
}  // namespace tpcalc::test
