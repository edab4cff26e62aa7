// The cable-line-in-blocks dialog, with its two brick-covered-trench groups, through its real widgets.
#include "tests/ui/dialogs/CableDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

// Runs the cable-in-blocks dialog, Form16, through the checks of CableDialogTest, supplying the
// rows, report lines and sums expected of its four groups. A case names a group by its variant, 1
// to 4, and a row counted from 0; the helper opens the dialog for that variant and works the
// group's own list, edit and button. The expected sums are literals, so a changed rate, factor or
// VAT share fails here.
const char* const kCaption = "Строительство кабельной линии в блоках";

class BlockCable : public CableDialogTest {
protected:
    MeasureDialog* dialog() const { return DialogNamed("Form16"); }
};

TEST_F(BlockCable, AddChargesTheChosenRowAndCloses) {
    // Each case gives variant, row, length in metres, report line, then net, VAT and gross. Net
    // and VAT are rounded before they are added: 5916530.74 for 100 m is 591653.074, so 591653.07
    // + 118330.61 = 709983.68, where the unrounded gross would end in .69. In group 4 the line
    // prints the bare rate while the cost includes the factor: 311587.28 * 5.05 * 0.1 = 157351.58.
    const AddCase cases[] = {
        {1, 0, "100",
         "Тип: одножильный с резиновой и пластмассовой изоляцией провод сечением от 50 до 100 мм2.  "
         "Ставка руб/км: 5916530.74  Стоимость нужного участка: 591653.07",
         "591653.07", "118330.61", "709983.68"},
        {1, 7, "100",
         "Тип: 7многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 включительно.  "
         "Ставка руб/км: 1307121.38  Стоимость нужного участка: 130712.14",
         "130712.14", "26142.43", "156854.57"},
        {1, 2, nullptr,  // the length left at "0"
         "Тип: одножильный с резиновой и пластмассовой изоляцией провод сечением от 200 до 500 мм2 включительно.  "
         "Ставка руб/км: 2678966.72  Стоимость нужного участка: 0",
         "0", "0", "0"},
        {2, 0, "10",
         "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением до 50 мм2.  "
         "Ставка руб/км: 17580109.30  Стоимость нужного участка: 175801.09",
         "175801.09", "35160.22", "210961.31"},
        // Group 3 names wire types, not cable brands: plain rate and 20 % VAT, though it is
        // reached only by a stale code like group 4 (both are opened here directly).
        {3, 1, "50",
         "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 100 до 200 мм2 включительно.  "
         "Ставка руб/км: 2364273.92  Стоимость нужного участка: 118213.7",
         "118213.7", "23642.74", "141856.44"},
        // Cable brands: 5.05 on top of the rate, 18 % VAT.
        {4, 0, "100",
         "Тип: ААБлУ, ААБ2лУ, ААШвУ, ААШпУ, АВБбШв, АВВГ, сечение кабельных линий 50 мм2.  "
         "Ставка руб/км: 311587.28  Стоимость нужного участка: 157351.58",
         "157351.58", "28323.28", "185674.86"},
        {4, 19, "2.5",
         "Тип: АПвПг, сечение кабельных линий 3(1х500/50) мм2.  Ставка руб/км: 1436786.96  "
         "Стоимость нужного участка: 18139.44",
         "18139.44", "3265.1", "21404.54"},
        // No row chosen: nothing written, zero added.
        {2, -1, "40", nullptr, "0", "0", "0"},
        {4, -1, "40", nullptr, "0", "0", "0"},
    };
    ExpectAdded(dialog(), cases);
}

TEST_F(BlockCable, LengthsThatDoNotReadKeepTheDialogOpen) { ExpectLengthsRefused(dialog()); }

// The filter sees typed keys only; pasted text gets past it, which is why the refusals above are
// needed too.
TEST_F(BlockCable, EveryLengthEditFiltersKeys) { ExpectEveryEditFiltersKeys(dialog()); }

TEST_F(BlockCable, CaptionNeverChanges) {
    ExpectActivations(dialog(), kCableShows,
                      {{1, kCaption}, {4, kCaption}, {2, kCaption}, {3, kCaption}, {1, kCaption}});
}

TEST_F(BlockCable, CloseResetsGroupOneAndKeepsTheOthers) { ExpectGroup1ResetOthersKept(dialog()); }

TEST_F(BlockCable, ReopenedGroupTwoAddsTheSameSectionAgain) {
    // The sums are those of two additions: 2 * 13630.33 = 27260.66. VAT is rounded per addition, 2
    // * 2726.07 = 5452.14, not taken from the doubled net, which would give 5452.13.
    ExpectReopenedAddsAgain(dialog(), {2, 3, "4",
                                       "Тип: многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 "
                                       "включительно.  Ставка руб/км: 3407582.73  Стоимость нужного участка: 13630.33",
                                       "27260.66", "5452.14", "32712.8"});
}

TEST_F(BlockCable, StaleVariantShowsGroupFourOverGroupTwo) {
    // Group 2 holds row 0 and 100 m when group 4's button is pressed, so the sums prove that its
    // entry is not charged.
    ExpectStaleVariantAddsItsOwnGroup(dialog(), 2, 4,
                                      {4, 12, "20",
                                       "Тип: АПвПг, сечение кабельных линий 3(1х70/35) мм2.  Ставка руб/км: 591742.92  "
                                       "Стоимость нужного участка: 59766.03",
                                       "59766.03", "10757.89", "70523.92"},
                                      kCaption);
}

TEST_F(BlockCable, ListsDropDownAtTheFirstItemPlusTheMargin) {
    // Margins in pixels for groups 1 to 4; group 2's list has the narrower one.
    ExpectDropDownAtFirstItemPlus(dialog(), {450, 300, 450, 450});
}

}  // namespace
}  // namespace tpcalc::test
