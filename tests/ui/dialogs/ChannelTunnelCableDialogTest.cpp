// The channels, tunnels and collectors dialog through its real widgets.
#include "tests/ui/dialogs/FourGroupDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

// Captions expected by variant: 1 and 2 show the channels text, 3 and 4 the tunnels and collectors
// text. The caption tests compare the whole string.
const char* const kChannels = "Строительство кабельной линии в каналах";
const char* const kTunnels = "Строительство кабельной линии в туннелях и коллекторах";

// Fixture for one four-group dialog. The checks shared with the other dialogs of that shape come
// from the base class, so only the form, the captions and the expected amounts are kept here.
class ChannelTunnelCable : public FourGroupDialogTest {
protected:
    MeasureDialog* dialog() const { return DialogNamed("Form20"); }
};

TEST_F(ChannelTunnelCable, AddChargesTheChosenRowAndCloses) {
    // Rates are per kilometre and lengths in metres. First case: 1699727.27 x 120 / 1000 =
    // 203967.27, VAT at 20 % is 40793.45, together 244760.72. Variant 4 multiplies by 5.05 as
    // well: 268104.74 x 5.05 x 0.1 = 135392.89, with VAT at 18 % of 24370.72. A length of 0 with a
    // row chosen still writes a line, while row -1 writes none.
    const AddCase cases[] = {
        {1, 0, "120",
         "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 50 до 100 мм2.  "
         "Ставка руб/км: 1699727.27  Стоимость нужного участка: 203967.27",
         "203967.27", "40793.45", "244760.72"},
        {1, 1, "35.5",
         "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 100 до 200 мм2 "
         "включительно.  Ставка руб/км: 3586337.26  Стоимость нужного участка: 127314.97",
         "127314.97", "25462.99", "152777.96"},
        {1, 2, "0",
         "Тип: многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 включительно.  "
         "Ставка руб/км: 3129067.23  Стоимость нужного участка: 0",
         "0", "0", "0"},
        {2, 0, "250",
         "Тип: многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 включительно.  "
         "Ставка руб/км: 2948897.94  Стоимость нужного участка: 737224.48",
         "737224.48", "147444.9", "884669.38"},
        {3, 2, "12.5",
         "Тип: многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 включительно.  "
         "Ставка руб/км: 2317285.64  Стоимость нужного участка: 28966.07",
         "28966.07", "5793.21", "34759.28"},
        // Cable brands: 5.05 on top of the rate, 18 % VAT. Variant 4 is reached only by a
        // stale code, so it is opened here directly.
        {4, 0, "100",
         "Тип: ААБлУ, ААБ2лУ, ААШвУ, ААШпУ, АВБбШв, АВВГ, сечение кабельных линий 50 мм2.  "
         "Ставка руб/км: 268104.74  Стоимость нужного участка: 135392.89",
         "135392.89", "24370.72", "159763.61"},
        {4, 19, "3",
         "Тип: АПвПг, сечение кабельных линий 3(1х500/50) мм2.  Ставка руб/км: 1017646.20  "
         "Стоимость нужного участка: 15417.34",
         "15417.34", "2775.12", "18192.46"},
        // No row chosen: nothing written, zero added.
        {1, -1, "40", nullptr, "0", "0", "0"},
        {4, -1, "40", nullptr, "0", "0", "0"},
    };
    ExpectAdded(dialog(), cases);
}

TEST_F(ChannelTunnelCable, LengthThatDoesNotConvertKeepsTheDialogOpen) {
    OpenDialog(dialog(), 2);
    // The row is valid and only the empty length is at fault, so the single error must come from
    // the conversion.
    AddThrough(dialog(), GroupOf4(2), 0, "");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_TRUE(dialog()->isVisible());
    // kLengthGroupShows counts from 0 and variants from 1, so index 1 is group 2.
    EXPECT_EQ(VisibleControls(dialog()), kLengthGroupShows[1]);
    EXPECT_EQ(ChosenRow(dialog(), GroupOf4(2)), 0);
    EXPECT_TRUE(ReportLines().isEmpty());
    EXPECT_EQ(State().lastMile.withoutVat, 0);
}

TEST_F(ChannelTunnelCable, CaptionFollowsTheActivatedGroup) {
    // Each pair is a variant and the caption expected after it. Going back to 1 after 3 shows that
    // the caption is set on every activation and not just on the first.
    ExpectActivations(dialog(), kLengthGroupShows,
                      {{1, kChannels}, {3, kTunnels}, {1, kChannels}, {2, kChannels}, {4, kTunnels}});
}

TEST_F(ChannelTunnelCable, CloseResetsGroupOneAndKeepsTheOthers) { ExpectGroup1ResetOthersKept(dialog()); }

TEST_F(ChannelTunnelCable, ReopenedGroupThreeAddsTheSameLineAgain) {
    // The line shows one addition, 1602085.95 x 7 / 1000 = 11214.6, while the three amounts are
    // the totals after two: 22429.2, its VAT 4485.84 and the sum 26915.04.
    ExpectReopenedAddsAgain(dialog(), {3, 0, "7",
                                       "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 50 "
                                       "до 100 мм2.  Ставка руб/км: 1602085.95  Стоимость нужного участка: 11214.6",
                                       "22429.2", "4485.84", "26915.04"});
}

TEST_F(ChannelTunnelCable, StaleVariantShowsGroupFourOverGroupTwo) {
    OpenDialog(dialog(), 2);
    EXPECT_EQ(dialog()->windowTitle(), kChannels);
    ActivateMainWindow();  // the main window routes another measure with variant 4 meanwhile
    // The dialog is not closed between the two openings, which is why group 2 is still on show
    // beside group 4.
    OpenDialog(dialog(), 4);
    QStringList both = kLengthGroupShows[1] + kLengthGroupShows[3];
    // The lists are compared element by element, so the two groups' names are merged into one
    // sorted order first.
    both.sort();
    EXPECT_EQ(VisibleControls(dialog()), both);
    EXPECT_EQ(dialog()->windowTitle(), kTunnels);

    AddThrough(dialog(), GroupOf4(4), 6, "10");
    // 367920.11 x 5.05 x 10 / 1000 = 18579.97. Group 4's rate is used although group 2 is also on
    // show.
    EXPECT_EQ(ReportLines(), QStringList{"Тип: АСБ, сечение кабельных линий 50 мм2.  Ставка руб/км: 367920.11  "
                                         "Стоимость нужного участка: 18579.97"});
    EXPECT_FALSE(dialog()->isVisible());
    // The panels take over the new totals when the main window becomes active, so reading them
    // earlier would miss this addition.
    ActivateMainWindow();
    EXPECT_EQ(PanelText(10), "18579.97");
    EXPECT_EQ(PanelText(11), "3344.39");
    EXPECT_EQ(PanelText(12), "21924.36");
    OpenDialog(dialog(), 2);  // closing hid group 4 as well
    EXPECT_EQ(VisibleControls(dialog()), kLengthGroupShows[1]);
}

TEST_F(ChannelTunnelCable, ListsDropDownAtTheirOwnMargins) {
    const QFontMetrics dialogFont(dialog()->font());
    // Extra width per group, in group order: the first three lists use 350, the fourth 250.
    const int margins[] = {350, 350, 350, 250};
    for (int i = 0; i < 4; ++i) {
        ReopenDialog(dialog(), i + 1);  // a list drops down only where its group is shown
        auto* combo = Find<QComboBox>(dialog(), kFourGroups[i].combo);
        QStringList items;
        // The texts are read from the list itself, so the expected width follows the items if they
        // change.
        for (int row = 0; row < combo->count(); ++row) items << combo->itemText(row);
        EXPECT_EQ(DroppedDownWidth(dialog(), kFourGroups[i]), DropDownWidth(items, dialogFont, margins[i]))
            << kFourGroups[i].combo;
    }
}

}  // namespace
}  // namespace tpcalc::test
