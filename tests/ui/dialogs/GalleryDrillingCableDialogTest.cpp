// The galleries and horizontal drilling dialog through its real widgets.
#include "tests/ui/dialogs/FourGroupDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

// Runs the dialog named Form3 through the checks it shares with other four-group dialogs,
// supplying its own captions, report lines and amounts. Groups 1 and 2 carry the galleries
// caption, groups 3 and 4 the drilling one. Charging, captions, reset on close and repeated Add
// are delegated to FourGroupDialogTest, while the refused length and the window's size are checked
// here step by step. Captions and report lines are compared as whole strings, so they must match
// the dialog's data character for character.
const char* const kGalleries = "Строительство кабельно линии в галлереях и эстакадах";
const char* const kDrilling = "Строительство кабельной линии методом горизонтального наклонного бурения (прокол)";

class GalleryDrillingCable : public FourGroupDialogTest {
protected:
    MeasureDialog* dialog() const { return DialogNamed("Form3"); }
};

TEST_F(GalleryDrillingCable, AddChargesTheChosenRowAndCloses) {
    // The rate in the line is per kilometre and the typed length is in metres. For variant 3, row
    // 2: 13194714.13 × 7.5 / 1000 = 98960.355975, shown as 98960.36; VAT at a fifth is 19792.07
    // and the gross 118752.43. Trailing zeros are dropped, as in 117981.7. A chosen row with
    // length 0 still writes a line.
    const AddCase cases[] = {
        {1, 0, "50",
         "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 50 до 100 мм2 "
         "включительно.  Ставка руб/км: 1966361.68  Стоимость нужного участка: 98318.08",
         "98318.08", "19663.62", "117981.7"},
        {1, 0, "0",
         "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 50 до 100 мм2 "
         "включительно.  Ставка руб/км: 1966361.68  Стоимость нужного участка: 0",
         "0", "0", "0"},
        {2, 0, "40",
         "Тип: многожильный с бумажной изоляцией провод сечением от 200 до 500 мм2 включительно.  "
         "Ставка руб/км: 3708666.61  Стоимость нужного участка: 148346.66",
         "148346.66", "29669.33", "178015.99"},
        {3, 2, "7.5",
         "Тип: многожильный с бумажной изоляцией провод сечением от 50 до 100 мм2.  "
         "Ставка руб/км: 13194714.13  Стоимость нужного участка: 98960.36",
         "98960.36", "19792.07", "118752.43"},
        {3, 1, "3.25",
         "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 100 до 200 мм2 "
         "включительно.  Ставка руб/км: 7670148.35  Стоимость нужного участка: 24927.98",
         "24927.98", "4985.6", "29913.58"},
        {4, 0, "15",
         "Тип: многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 включительно.  "
         "Ставка руб/км: 17197110.38  Стоимость нужного участка: 257956.66",
         "257956.66", "51591.33", "309547.99"},
        // Every list starts without a row: nothing written, zero added.
        {1, -1, nullptr, nullptr, "0", "0", "0"},
        {2, -1, nullptr, nullptr, "0", "0", "0"},
        {3, -1, nullptr, nullptr, "0", "0", "0"},
        {4, -1, nullptr, nullptr, "0", "0", "0"},
    };
    ExpectAdded(dialog(), cases);
}

TEST_F(GalleryDrillingCable, LengthWithTwoPointsKeepsTheDialogOpen) {
    OpenDialog(dialog(), 3);
    // Row 1 is a valid choice, so only the length can cause the refusal. The text has nothing but
    // digits and points, and it is refused when Add converts it.
    AddThrough(dialog(), GroupOf4(3), 1, "1.2.3");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_TRUE(dialog()->isVisible());
    // The table counts from zero, so index 2 is variant 3.
    EXPECT_EQ(VisibleControls(dialog()), kLengthGroupShows[2]);
    EXPECT_EQ(EditText(dialog(), GroupOf4(3)), "1.2.3");
    EXPECT_TRUE(ReportLines().isEmpty());
    EXPECT_EQ(State().lastMile.withoutVat, 0);
}

TEST_F(GalleryDrillingCable, CaptionFollowsTheActivatedGroup) {
    // The order alternates between the two captions, so every step after the first needs a new
    // title; one left over from the step before would fail.
    ExpectActivations(dialog(), kLengthGroupShows, {{3, kDrilling}, {1, kGalleries}, {4, kDrilling}, {2, kGalleries}});
}

// With the default argument a length of 55 is typed in every group. Group 1 must come back with no
// row and "0", the others with row 0 and "55".
TEST_F(GalleryDrillingCable, CloseResetsGroupOneAndKeepsTheOthers) { ExpectGroup1ResetOthersKept(dialog()); }

TEST_F(GalleryDrillingCable, ReopenedGroupThreeAddsTheSameLineAgain) {
    // The line shows one addition, the amounts show two: 12701753.75 × 1 / 1000 gives 12701.75,
    // and twice that is 25403.5, with VAT 5080.7 and gross 30484.2.
    ExpectReopenedAddsAgain(dialog(), {3, 3, "1",
                                       "Тип: многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 "
                                       "включительно.  Ставка руб/км: 12701753.75  Стоимость нужного участка: 12701.75",
                                       "25403.5", "5080.7", "30484.2"});
}

TEST_F(GalleryDrillingCable, ResizableWithMinimiseAndMaximiseBoxes) {
    OpenDialog(dialog(), 1);
    const Qt::WindowFlags flags = dialog()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    // A dialog of fixed size has equal minimum and maximum sizes, so a difference means the user
    // can resize it.
    EXPECT_NE(dialog()->minimumSize(), dialog()->maximumSize());
    // Without a frame the outer size is the client size.
    EXPECT_EQ(dialog()->frameGeometry().size(), QSize(610, 266));
}

TEST_F(GalleryDrillingCable, SizeTheUserGaveStaysForLaterShowings) {
    OpenDialog(dialog(), 1);
    dialog()->resize(720, 300);
    // A window system may apply a resize later, so the test waits for the new size before closing;
    // otherwise the old one might be what is kept.
    ASSERT_TRUE(QTest::qWaitFor([this] { return dialog()->size() == QSize(720, 300); }));
    dialog()->close();
    ActivateMainWindow();
    // Another group is opened than the one that was resized, which shows that the size belongs to
    // the dialog and not to a group.
    OpenDialog(dialog(), 3);
    EXPECT_EQ(dialog()->size(), QSize(720, 300));
    // The controls stay where they were.
    EXPECT_EQ(Find<QWidget>(dialog(), "Button3")->geometry(), QRect(120, 182, 401, 41));
}

}  // namespace
}  // namespace tpcalc::test
