// The channels, tunnels and collectors dialog through its real widgets.
#include "ui/LineDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

// Per variant 1..4.
const LengthGroup kGroups[] = {
    {"ComboBox1", "Edit1", "Button2"},
    {"ComboBox2", "Edit2", "Button1"},
    {"ComboBox3", "Edit3", "Button3"},
    {"ComboBox4", "Edit4", "Button4"},
};

// Sorted control names that activation shows, at index variant - 1. The numbers in the names do
// not follow the variant: variant 1 has Button2 and variant 2 has Button1.
const QStringList kShows[] = {
    {"Button2", "ComboBox1", "Edit1", "Label1", "Label2", "Label7"},
    {"Button1", "ComboBox2", "Edit2", "Label3", "Label4", "Label8"},
    {"Button3", "ComboBox3", "Edit3", "Label5", "Label6", "Label9"},
    {"Button4", "ComboBox4", "Edit4", "Label10", "Label11", "Label12"},
};

// Title for variants 1 and 2; the one below belongs to variants 3 and 4.
const char* const kChannels = "Строительство кабельной линии в каналах";
const char* const kTunnels = "Строительство кабельной линии в туннелях и коллекторах";

// Built directly on UiFixture with its own kGroups and kShows, so the open, add and check
// sequences are written out in the tests below.
class Form20 : public UiFixture {
protected:
    MeasureDialog* dialog() const { return App().Form20; }
};

TEST_F(Form20, AddChargesTheChosenRowAndCloses) {
    // Gross is the sum of the rounded net and VAT: 1699727.27 * 120 / 1000 gives 203967.27, 20 %
    // of it 40793.45, together 244760.72, where unrounded values would give 244760.73. In variant
    // 2 the net is 737224.485 and is expected as 737224.48, so that half is not rounded up. The
    // rate always has two decimals (1017646.20), whereas amounts lose trailing zeros.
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
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " row " << c.row);
        OpenDialog(dialog(), c.variant);
        AddThrough(dialog(), kGroups[c.variant - 1], c.row, QString::fromUtf8(c.length));
        EXPECT_FALSE(dialog()->isVisible());
        // The whole report is compared, so a second line, or one left from the previous case,
        // fails too.
        EXPECT_EQ(ReportLines(), QStringList{QString::fromUtf8(c.line)});
        ActivateForm1();
        EXPECT_EQ(PanelText(10), c.net);
        EXPECT_EQ(PanelText(11), c.vat);
        EXPECT_EQ(PanelText(12), c.gross);
        // Report and totals both accumulate, so both are emptied for the next case. Without this
        // the second case would see two lines and a net of 203967.27 + 127314.97.
        form1()->Memo1->clear();
        State() = CalculationState{};
    }
}

TEST_F(Form20, NoRowChosenAddsNothing) {
    // One variant of each way of charging: 1 takes the plain rate with 20 % VAT, 4 the rate times
    // 5.05 with 18 %.
    for (int variant : {1, 4}) {
        OpenDialog(dialog(), variant);
        // The length is valid, so the missing row alone makes the add empty. Unlike an unreadable
        // length, it raises no error and the dialog closes.
        AddThrough(dialog(), kGroups[variant - 1], -1, "40");
        EXPECT_FALSE(dialog()->isVisible());
    }
    EXPECT_TRUE(ReportLines().isEmpty());
    EXPECT_EQ(State().LastMileNet, 0);
    EXPECT_EQ(State().LastMileVat, 0);
    EXPECT_EQ(State().TotalGross, 0);
}

TEST_F(Form20, LengthThatDoesNotConvertKeepsTheDialogOpen) {
    OpenDialog(dialog(), 2);
    // A row is chosen and the length is empty, so the conversion of the length is what stops the
    // add.
    AddThrough(dialog(), kGroups[1], 0, "");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_EQ(VisibleControls(dialog()), kShows[1]);
    // The chosen row survives the refusal, so only the length has to be entered again.
    EXPECT_EQ(ChosenRow(dialog(), kGroups[1]), 0);
    EXPECT_TRUE(ReportLines().isEmpty());
    EXPECT_EQ(State().LastMileNet, 0);
}

TEST_F(Form20, CaptionFollowsTheActivatedGroup) {
    // The order crosses between the two captions in both directions (1 to 3, 3 to 1, 2 to 4) and
    // also moves within one caption (1 to 2), so a title set only once, or only on the way to the
    // tunnels, is noticed.
    for (int variant : {1, 3, 1, 2, 4}) {
        SCOPED_TRACE(variant);
        OpenDialog(dialog(), variant);
        EXPECT_EQ(VisibleControls(dialog()), kShows[variant - 1]);
        EXPECT_EQ(dialog()->windowTitle(), variant <= 2 ? kChannels : kTunnels);
        // Hides the group again; otherwise the next variant would show two groups and fail the
        // check on visible controls.
        dialog()->close();
    }
}

TEST_F(Form20, CloseResetsGroupOneAndKeepsTheOthers) {
    for (int variant : {1, 2, 3, 4}) {
        SCOPED_TRACE(variant);
        const LengthGroup& g = kGroups[variant - 1];
        // Only group 1 goes back to no row and "0"; groups 2 to 4 come back with row 0 and "55".
        const bool kept = variant != 1;
        OpenDialog(dialog(), variant);
        Choose(dialog(), g, 0);
        TypeLength(dialog(), g, "55");
        dialog()->close();  // the close box adds nothing
        EXPECT_TRUE(ReportLines().isEmpty());
        ActivateForm1();
        OpenDialog(dialog(), variant);
        EXPECT_EQ(ChosenRow(dialog(), g), kept ? 0 : -1);
        EXPECT_EQ(EditText(dialog(), g), kept ? "55" : "0");
        // Groups 2 to 4 keep their input but must be hidden before the next variant opens.
        dialog()->close();
        ActivateForm1();
    }
    EXPECT_EQ(State().LastMileNet, 0);
}

TEST_F(Form20, ReopenedGroupThreeAddsTheSameLineAgain) {
    OpenDialog(dialog(), 3);
    AddThrough(dialog(), kGroups[2], 0, "7");
    ActivateForm1();
    OpenDialog(dialog(), 3);
    // Nothing is chosen or typed this time: the row and the 7 m kept from the first add are
    // charged again. 1602085.95 * 7 / 1000 rounds to 11214.6, so the panels show 22429.2 net and 2
    // * 2242.92 = 4485.84 VAT.
    PressAdd(dialog(), kGroups[2]);
    const QString line = "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 50 до 100 мм2.  "
                         "Ставка руб/км: 1602085.95  Стоимость нужного участка: 11214.6";
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ReportLines(), (QStringList{line, line}));
    ActivateForm1();
    EXPECT_EQ(PanelText(10), "22429.2");
    EXPECT_EQ(PanelText(11), "4485.84");
}

TEST_F(Form20, StaleVariantShowsGroupFourOverGroupTwo) {
    OpenDialog(dialog(), 2);
    EXPECT_EQ(dialog()->windowTitle(), kChannels);
    ActivateForm1();  // the main window routes another measure with variant 4 meanwhile
    // The dialog was not closed, so group 4 joins group 2, while the caption follows the latest
    // activation alone.
    OpenDialog(dialog(), 4);
    QStringList both = kShows[1] + kShows[3];
    // The order is by text, which puts Label10 before Label3, so the joined list must be sorted
    // again.
    both.sort();
    EXPECT_EQ(VisibleControls(dialog()), both);
    EXPECT_EQ(dialog()->windowTitle(), kTunnels);

    // Group 4's own row and length are charged: 367920.11 * 5.05 * 10 / 1000 = 18579.97.
    AddThrough(dialog(), kGroups[3], 6, "10");
    EXPECT_EQ(ReportLines(), QStringList{"Тип: АСБ, сечение кабельных линий 50 мм2.  Ставка руб/км: 367920.11  "
                                         "Стоимость нужного участка: 18579.97"});
    EXPECT_FALSE(dialog()->isVisible());
    ActivateForm1();
    EXPECT_EQ(PanelText(10), "18579.97");
    EXPECT_EQ(PanelText(11), "3344.39");
    EXPECT_EQ(PanelText(12), "21924.36");
    OpenDialog(dialog(), 2);  // closing hid group 4 as well
    EXPECT_EQ(VisibleControls(dialog()), kShows[1]);
}

TEST_F(Form20, ListsDropDownAtTheirOwnMargins) {
    OpenDialog(dialog(), 1);
    const QFontMetrics dialogFont(dialog()->font());
    // In the order of kGroups; the cable brand list of variant 4 has the narrower margin.
    const int margins[] = {350, 350, 350, 250};
    for (int i = 0; i < 4; ++i) {
        auto* combo = Find<QComboBox>(dialog(), kGroups[i].combo);
        QStringList items;
        for (int row = 0; row < combo->count(); ++row) items << combo->itemText(row);
        // The expected width is worked out from all the items, so this test needs no assumption
        // about which item is the widest.
        EXPECT_EQ(DroppedDownWidth(dialog(), kGroups[i]), DropDownWidth(items, dialogFont, margins[i]))
            << kGroups[i].combo;
    }
}

}  // namespace
}  // namespace tpcalc::test
