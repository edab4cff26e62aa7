// The reclosers, distribution points and drilling up to 150 kW dialog through its real widgets.
#include <QApplication>

#include "tests/ui/dialogs/FourGroupDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

// Drives the four-group dialog through its widgets and compares visible controls, caption, report
// lines and totals. Variant 1 charges a length at a rate per km, with its own surcharge and VAT;
// variants 2 to 4 charge a lump sum. A table entry is found at variant - 1, and its names stay in
// sorted order because some tests compare them with VisibleControls directly. A normal pass opens
// a variant, chooses a row and presses Add, which closes the dialog. Going back to the main window
// without closing leaves the group open, and the next variant then shows beside it.
const QStringList kShows[] = {
    {"Button2", "ComboBox1", "Edit1", "Label1", "Label2", "Label7"},
    {"Button1", "ComboBox2", "Label3", "Label8"},
    {"Button3", "ComboBox3", "Label5", "Label9"},
    {"Button4", "ComboBox4", "Label10", "Label12"},
};

const char* const kReclosers = "Строительство реклоузеров";

class RecloserDistributionPoint : public FourGroupDialogTest {
protected:
    MeasureDialog* dialog() const { return DialogNamed("Form4"); }
};

// A case holds variant, row, length text, report line, net, VAT and gross. A null length leaves
// the edit at "0", and a null line means that nothing is written. In the first case 568232.01 /
// 1000 * 100 * 5.05 = 286957.165, rounded to 286957.17; 18 % of that is 51652.29. The lump sums
// carry 20 %: 1878983.38 gives 375796.68.
TEST_F(RecloserDistributionPoint, AddChargesTheChosenRowAndCloses) {
    const AddCase cases[] = {
        // Drilling up to 150 kW, reached only by a stale variant 1: 5.05 on top, 18 % VAT.
        {1, 0, "100",
         "Тип: ААБлУ, ААБ2лУ, ААШвУ, ААШпУ, АВБбШв, АВВГ, сечение кабельных линий 16 мм2.  "
         "Ставка руб/км: 568232.01  Стоимость нужного участка: 286957.17",
         "286957.17", "51652.29", "338609.46"},
        {1, 9, "2.5",
         "Тип: ААБлУ, ААБ2лУ, ААШвУ, ААШпУ, АВБбШв, АВВГ, сечение кабельных линий 240 мм2.  "
         "Ставка руб/км: 674129.08  Стоимость нужного участка: 8510.88",
         "8510.88", "1531.96", "10042.84"},
        {1, 3, nullptr,
         "Тип: ААБлУ, ААБ2лУ, ААШвУ, ААШпУ, АВБбШв, АВВГ, сечение кабельных линий 50 мм2.  "
         "Ставка руб/км: 584348.59  Стоимость нужного участка: 0",
         "0", "0", "0"},
        // Lump sums: the report text alone, Latin "A" and decimal commas as written.
        {2, 0, nullptr, "Тип: номинальный ток от 500 до 1000 A включительно.  Ставка : 1878983.38", "1878983.38",
         "375796.68", "2254780.06"},
        {2, 1, nullptr, "Тип: номинальный ток свыше 1000 А.  Ставка : 1341121.22", "1341121.22", "268224.24",
         "1609345.46"},
        {3, 0, nullptr, "Тип: номинальный ток до 100 А включительно.  Ставка : 66368.74 ", "66368.74", "13273.75",
         "79642.49"},
        {3, 1, nullptr, "Тип: номинальный ток от 100 до 250 А включительно.  Ставка : 153268,28 ", "153268.28",
         "30653.66", "183921.94"},
        {4, 0, nullptr, "Тип: номинальный ток до 100 А включительно.  Ставка : 221673,14", "221673.14", "44334.63",
         "266007.77"},
        {4, 1, nullptr, "Тип: номинальный ток от 500 до 1000 А включительно.  Ставка : 458776.64", "458776.64",
         "91755.33", "550531.97"},
        {1, -1, "40", nullptr, "0", "0", "0"},
        {4, -1, nullptr, nullptr, "0", "0", "0"},
    };
    ExpectAdded(dialog(), cases);
}

TEST_F(RecloserDistributionPoint, GroupOneLiesBelowTheClientAreaAndTabStillReachesEdit1) {
    OpenDialog(dialog(), 1);
    EXPECT_EQ(VisibleControls(dialog()), kShows[0]);
    // VisibleControls lists these widgets although they lie outside the dialog's height, so their
    // position needs a check of its own.
    for (const char* name : {"Label2", "Label7", "Edit1"})
        EXPECT_GE(Find<QWidget>(dialog(), name)->y(), dialog()->height()) << name;

    auto* combo = Find<QComboBox>(dialog(), "ComboBox1");
    combo->setFocus();
    // The focus arrives through the event loop, so it is awaited before the key is sent; without
    // it Tab would not start from the list.
    ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->hasFocus(); }));
    QTest::keyClick(combo, Qt::Key_Tab);
    auto* edit = Find<QLineEdit>(dialog(), "Edit1");
    ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
    // The keys go to whichever widget holds the focus, so the check on Edit1 below also proves
    // that Tab led there.
    QTest::keyClicks(QApplication::focusWidget(), "12");  // replaces the "0" Tab selected
    EXPECT_EQ(edit->text(), "12");

    Choose(dialog(), GroupOf4(1), 0);
    PressAdd(dialog(), GroupOf4(1));
    // The typed length is the one charged: 568.23201 * 12 * 5.05 = 34434.86.
    EXPECT_EQ(ReportLines(),
              QStringList{"Тип: ААБлУ, ААБ2лУ, ААШвУ, ААШпУ, АВБбШв, АВВГ, сечение кабельных линий 16 мм2.  "
                          "Ставка руб/км: 568232.01  Стоимость нужного участка: 34434.86"});
}

// The cost of a lump sum doesn't depend on the length, yet Add reads the edit first, and a text
// that is no number stops the whole charge.
TEST_F(RecloserDistributionPoint, LumpSumGroupsStillReadTheirHiddenLengthEdits) {
    for (int variant : {2, 3, 4}) {
        SCOPED_TRACE(variant);
        const Group& g = GroupOf4(variant);
        OpenDialog(dialog(), variant);
        EXPECT_EQ(VisibleControls(dialog()), kShows[variant - 1]);  // the edit is never shown
        EXPECT_EQ(EditText(dialog(), g), "0");
        // Nothing the user can do puts another text there; if something did, Add would refuse it.
        Find<QLineEdit>(dialog(), g.edit)->setText("1.2.3");
        Choose(dialog(), g, 0);
        PressAdd(dialog(), g);
        EXPECT_EQ(TakeErrors().size(), 1);
        EXPECT_TRUE(dialog()->isVisible());
        Find<QLineEdit>(dialog(), g.edit)->setText("0");
        dialog()->close();
        ActivateMainWindow();
    }
    // All three refusals came before anything was written or added, so the report and the net sum
    // are still untouched.
    EXPECT_TRUE(ReportLines().isEmpty());
    EXPECT_EQ(State().lastMile.withoutVat, 0);
}

// Variants 1 and 2 share a caption. Variant 3 is activated between them, so variant 1 has to set
// the caption again and can't pass on a leftover.
TEST_F(RecloserDistributionPoint, CaptionFollowsTheActivatedGroup) {
    ExpectActivations(dialog(), kShows,
                      {{4, "Строительство распределительных пунктов 6-10"},
                       {2, kReclosers},
                       {3, "Строительство распределительных пунктов 0.4"},
                       {1, kReclosers}});
}

TEST_F(RecloserDistributionPoint, CloseResetsGroupOneAndKeepsTheOtherLists) {
    ExpectGroup1ResetOthersKept(dialog(), false);
}

// The second Add needs no new choice, as group 2 keeps its row on closing. The sums hold both
// units: net 2 * 1878983.38 = 3757966.76. VAT is rounded per unit and then added, 2 * 375796.68 =
// 751593.36; rounding it once on the doubled net would give 751593.35.
TEST_F(RecloserDistributionPoint, ReopenedGroupTwoAddsAnotherUnitAtOnce) {
    ExpectReopenedAddsAgain(dialog(),
                            {2, 0, nullptr, "Тип: номинальный ток от 500 до 1000 A включительно.  Ставка : 1878983.38",
                             "3757966.76", "751593.36", "4509560.12"});
}

TEST_F(RecloserDistributionPoint, StaleVariantShowsGroupOneOverGroupThree) {
    OpenDialog(dialog(), 3);
    Choose(dialog(), GroupOf4(3), 1);
    ActivateMainWindow();  // the main window routes another measure with variant 1 meanwhile
    OpenDialog(dialog(), 1);
    // Joining two sorted lists doesn't give a sorted one, so the result is sorted again before the
    // comparison.
    QStringList both = kShows[0] + kShows[2];
    both.sort();
    EXPECT_EQ(VisibleControls(dialog()), both);
    EXPECT_EQ(dialog()->windowTitle(), kReclosers);

    // This uses the row chosen before variant 1 was opened: the second opening must not clear it,
    // and group 1 must add no line of its own.
    PressAdd(dialog(), GroupOf4(3));
    EXPECT_EQ(ReportLines(), QStringList{"Тип: номинальный ток от 100 до 250 А включительно.  Ставка : 153268,28 "});
    EXPECT_FALSE(dialog()->isVisible());
    ActivateMainWindow();
    EXPECT_EQ(PanelText(10), "153268.28");
    EXPECT_EQ(PanelText(11), "30653.66");
    OpenDialog(dialog(), 3);  // closing hid group 1 as well
    EXPECT_EQ(VisibleControls(dialog()), kShows[2]);
    EXPECT_EQ(dialog()->windowTitle(), "Строительство распределительных пунктов 0.4");
}

}  // namespace
}  // namespace tpcalc::test
