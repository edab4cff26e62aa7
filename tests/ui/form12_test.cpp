// The cable-line-in-trench dialog through its real widgets.
#include "ui/FourGroupDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

// Expected title for each of the four variants, and also while two groups are visible at once.
const char* const kCaption = "Строительство кабельной линии в траншее";

// What activation shows of each group (sorted).
const QStringList kShows[] = {{"Button2", "ComboBox1", "Edit1", "Label1", "Label2", "Label3"},
                              {"Button1", "ComboBox2", "Edit2", "Label4", "Label5", "Label6"},
                              {"Button3", "ComboBox3", "Edit3", "Label7", "Label8", "Label9"},
                              {"Button4", "ComboBox4", "Edit4", "Label10", "Label11", "Label12"}};

// The tables and checks shared by four-group dialogs come from FourGroupDialogTest; this class
// adds only the dialog they run on. Variants are numbered from 1, while kShows is indexed from 0,
// hence the "variant - 1" wherever it is read.
class Form12 : public FourGroupDialogTest {
protected:
    MeasureDialog* dialog() const { return App().Form12; }
};

TEST_F(Form12, AddChargesTheChosenRowAndCloses) {
    // Each amount is rounded to two decimals before the next is built from it. For variant 1, row
    // 0, 100 m: 1112228.42 * 100 / 1000 = 111222.84, 20 % of that is 22244.57, and the two add up
    // to 133467.41. Trailing zeros are dropped from amounts, so 13935.9975 reads 13936. A null
    // line means the report stays empty.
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
    // The expected amounts are those of one case alone, not running sums, so the totals and the
    // report have to start empty for every row of the table.
    ExpectAdded(dialog(), cases);
}

// Every length edit refuses a text that does not read, a pasted negative one included.
TEST_F(Form12, LengthsThatDoNotReadKeepTheDialogOpen) {
    struct Refusal {
        int variant;
        const char* length;
        const char* message;
    };
    const char* const negative = "'-5': значение не может быть отрицательным.";
    // "-5" is tried on all four variants, because each group has its own edit and button and could
    // miss the check on its own. The empty and the doubly dotted text cover input that is no
    // number at all.
    for (const Refusal& r : {Refusal{1, "", "'' is not a valid floating point value."},
                             Refusal{1, "-5", negative}, Refusal{2, "-5", negative},
                             Refusal{3, "1..2", "'1..2' is not a valid floating point value."},
                             Refusal{3, "-5", negative}, Refusal{4, "-5", negative}}) {
        SCOPED_TRACE(testing::Message() << "variant " << r.variant << " length " << r.length);
        const LengthGroup& g = GroupOf4(r.variant);
        OpenDialog(dialog(), r.variant);
        // A valid row is chosen first, so the length alone can be the cause of the refusal, and
        // the row can be seen to survive it.
        Choose(dialog(), g, 2);
        // setText puts the whole text in without key events, so the minus sign arrives although
        // the edit drops it when typed.
        Find<QLineEdit>(dialog(), g.edit)->setText(QString::fromUtf8(r.length));  // pasted
        PressAdd(dialog(), g);
        // Exactly one error box with this text is expected. Taking it here also matters for the
        // next round, which would otherwise find it in its own list.
        EXPECT_EQ(TakeErrors(), QStringList{QString::fromUtf8(r.message)});
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_EQ(VisibleControls(dialog()), kShows[r.variant - 1]);
        EXPECT_EQ(ChosenRow(dialog(), g), 2);
        EXPECT_EQ(EditText(dialog(), g), QString::fromUtf8(r.length));
        // Closing hides this variant's group. Left open, the next variant's group would appear on
        // top of it and the comparison with kShows would fail.
        dialog()->close();
        ActivateForm1();
    }
    // Checked once after all refusals: had any of them written a line or charged an amount, it
    // would still be there, as nothing in the loop clears the report or the totals.
    EXPECT_TRUE(ReportLines().isEmpty());
    EXPECT_EQ(State().LastMileNet, 0);
    EXPECT_EQ(State().LastMileVat, 0);
}

// Typed keys cannot make a length negative in any group.
TEST_F(Form12, EveryLengthEditFiltersKeys) {
    for (int variant : {1, 2, 3, 4}) {
        SCOPED_TRACE(variant);
        OpenDialog(dialog(), variant);
        // The minus, the letter, the comma and the space are dropped and the digits stay in order.
        // The comma is no decimal separator here, so "2,5" contributes 25.
        TypeLength(dialog(), GroupOf4(variant), "-1a2,5 ");
        EXPECT_EQ(EditText(dialog(), GroupOf4(variant)), "125");
    }
}

TEST_F(Form12, CaptionNeverChanges) {
    // Variant 1 comes first and last, so its controls and caption are checked again after the
    // other groups have been shown.
    ExpectActivations(dialog(), kShows, {{1, kCaption}, {3, kCaption}, {2, kCaption}, {4, kCaption}, {1, kCaption}});
}

TEST_F(Form12, CloseResetsGroupOneAndKeepsTheOthers) { ExpectGroup1ResetOthersKept(dialog()); }

TEST_F(Form12, ReopenedGroupTwoAddsTheSameSectionAgain) {
    // Group 2 keeps its row and length over a close, so the second add needs no new input. The
    // line gives one section, the three amounts give both: 2718897.09 * 33 / 1000 rounds to
    // 89723.6, and twice that is 179447.2. Summing unrounded values would give 179447.21.
    ExpectReopenedAddsAgain(dialog(), {2, 1, "33",
                                       "Тип: одножильный с резиновой и пластмассовой изоляцией провод сечением от 100 "
                                       "до 200 мм2.  Ставка руб/км: 2718897.09  Стоимость нужного участка: 89723.6",
                                       "179447.2", "35889.44", "215336.64"});
}

// Opened for group 1; the main window routes another measure with variant 3 meanwhile.
TEST_F(Form12, StaleVariantShowsGroupThreeOverGroupOne) {
    OpenDialog(dialog(), 1);
    Choose(dialog(), GroupOf4(1), 0);
    TypeLength(dialog(), GroupOf4(1), "100");
    // The dialog is left without being closed, so group 1 is not hidden and is still there when
    // variant 3 is activated.
    ActivateForm1();
    OpenDialog(dialog(), 3);
    QStringList both = kShows[0] + kShows[2];
    // VisibleControls is compared as a sorted list, and joining two sorted lists does not give
    // one: Button3 would follow Label3.
    both.sort();
    EXPECT_EQ(VisibleControls(dialog()), both);
    EXPECT_EQ(dialog()->windowTitle(), kCaption);

    // Group 3's button reads only group 3's list and length.
    AddThrough(dialog(), GroupOf4(3), 2, "12");
    // The 5.05 factor enters the cost but not the stated rate: 241856.19 * 5.05 * 12 / 1000 =
    // 14656.49. Group 1 still holds a row and 100 m, and neither shows up here.
    EXPECT_EQ(ReportLines(), QStringList{"Тип: ААБлУ, ААБ2лУ, ААШвУ, ААШпУ, АВБбШв, АВВГ, сечение кабельных линий 120 мм2.  "
                                         "Ставка руб/км: 241856.19  Стоимость нужного участка: 14656.49"});
    EXPECT_FALSE(dialog()->isVisible());
    ActivateForm1();
    EXPECT_EQ(PanelText(10), "14656.49");
    EXPECT_EQ(PanelText(11), "2638.17");
    // The sum of the rounded parts, 14656.49 + 2638.17. Adding the unrounded ones would give
    // 17294.65.
    EXPECT_EQ(PanelText(12), "17294.66");
    OpenDialog(dialog(), 1);  // closing hid group 3 and reset group 1
    EXPECT_EQ(VisibleControls(dialog()), kShows[0]);
    EXPECT_EQ(ChosenRow(dialog(), GroupOf4(1)), -1);
    EXPECT_EQ(EditText(dialog(), GroupOf4(1)), "0");
}

// No item is a margin wider than its list's first, so each list drops down at that width.
TEST_F(Form12, ListsDropDownAtTheFirstItemPlusTheMargin) {
    OpenDialog(dialog(), 1);
    const QFontMetrics dialogFont(dialog()->font());
    // All four lists are measured although variant 1 shows only the first; the others are found
    // while hidden.
    for (const LengthGroup& g : kFourGroups) {
        auto* combo = Find<QComboBox>(dialog(), g.combo);
        const int first = dialogFont.horizontalAdvance(combo->itemText(0));
        // This has to hold before the width below means anything, so a wider item stops the test
        // instead of giving a misleading mismatch.
        for (int row = 1; row < combo->count(); ++row)
            ASSERT_LE(dialogFont.horizontalAdvance(combo->itemText(row)), first + 450) << g.combo << " row " << row;
        EXPECT_EQ(DroppedDownWidth(dialog(), g), first + 450) << g.combo;
    }
}

}  // namespace
}  // namespace tpcalc::test
