#pragma once
// Checks shared by the overhead-line dialogs of two length groups.
#include "tests/ui/dialogs/DialogDriver.h"

namespace tpcalc::test {

class LineDialogTest : public DialogTest {
protected:
    // The case of the test's parameter.
    void ExpectAdded(MeasureDialog* dialog) { DialogTest::ExpectAdded(dialog, GroupOf, {&GetParam(), 1}); }

    // Group 1 starts every showing afresh; group 2 keeps its row and length, whether the
    // dialog was closed by Add or by the close box, which adds nothing.
    void ExpectGroup1ResetGroup2Kept(MeasureDialog* dialog) {
        for (int variant : {1, 2}) {
            SCOPED_TRACE(variant);
            const Group& g = GroupOf(variant);
            const bool kept = variant == 2;
            const qsizetype lines = ReportLines().size();
            const double net = State().lastMile.withoutVat;

            OpenDialog(dialog, variant);
            Choose(dialog, g, 1);
            TypeLength(dialog, g, "40");
            dialog->close();
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(ReportLines().size(), lines);
            EXPECT_EQ(State().lastMile.withoutVat, net);

            OpenDialog(dialog, variant);
            EXPECT_EQ(EditText(dialog, g), kept ? "40" : "0");
            EXPECT_EQ(ChosenRow(dialog, g), kept ? 1 : -1);
            AddThrough(dialog, g, 0, "10");
            ASSERT_EQ(ReportLines().size(), lines + 1);
            const double added = State().lastMile.withoutVat - net;

            OpenDialog(dialog, variant);
            EXPECT_EQ(EditText(dialog, g), kept ? "10" : "0");
            EXPECT_EQ(ChosenRow(dialog, g), kept ? 0 : -1);
            PressAdd(dialog, g);  // group 2 adds the same section again
            EXPECT_FALSE(dialog->isVisible());
            if (kept) {
                ASSERT_EQ(ReportLines().size(), lines + 2);
                EXPECT_EQ(ReportLines()[lines + 1], ReportLines()[lines]);
                EXPECT_DOUBLE_EQ(State().lastMile.withoutVat, net + 2 * added);
            } else {
                EXPECT_EQ(ReportLines().size(), lines + 1);
                EXPECT_DOUBLE_EQ(State().lastMile.withoutVat, net + added);
            }
        }
    }

    // No row chosen: the length is still read, nothing is written or added, the dialog closes.
    void ExpectNoRowAddsNothing(MeasureDialog* dialog, int variant) {
        OpenDialog(dialog, variant);
        AddThrough(dialog, GroupOf(variant), -1, "35");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(ReportLines().isEmpty());
        EXPECT_EQ(State().lastMile.withoutVat, 0);
        EXPECT_EQ(State().lastMile.vat, 0);
        EXPECT_EQ(State().total.withVat, 0);
    }

    // Activation shows the group of the variant; the caption stays as it is.
    void ExpectEachVariantShowsItsGroup(MeasureDialog* dialog, const QString& caption) {
        OpenDialog(dialog, 1);
        EXPECT_EQ(VisibleControls(dialog),
                  (QStringList{"Button2", "ComboBox1", "Edit1", "Label1", "Label2", "Label3"}));
        dialog->close();
        EXPECT_TRUE(VisibleControls(dialog).isEmpty());
        OpenDialog(dialog, 2);
        EXPECT_EQ(VisibleControls(dialog),
                  (QStringList{"Button1", "ComboBox2", "Edit2", "Label4", "Label5", "Label6"}));
        EXPECT_EQ(dialog->windowTitle(), caption);
    }

    // Every item of these lists is less than a margin wider than the first.
    void ExpectDropDownAtFirstItemPlus(MeasureDialog* dialog, int margin) {
        const QFontMetrics dialogFont(dialog->font());
        for (int variant : {1, 2}) {
            const Group& g = GroupOf(variant);
            ReopenDialog(dialog, variant);  // a list drops down only where its group is shown
            const QString first = Find<QComboBox>(dialog, g.combo)->itemText(0);
            EXPECT_EQ(DroppedDownWidth(dialog, g), dialogFont.horizontalAdvance(first) + margin) << g.combo;
        }
    }

    // A refused Add: the error box, nothing written or added, the dialog open as it was.
    void ExpectRefused(MeasureDialog* dialog, int variant, int row, const QString& length, const QString& message) {
        const Group& g = GroupOf(variant);
        OpenDialog(dialog, variant);
        AddThrough(dialog, g, row, length);
        EXPECT_EQ(TakeErrors(), QStringList{message});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(ChosenRow(dialog, g), row);
        EXPECT_EQ(EditText(dialog, g), length);
        EXPECT_TRUE(ReportLines().isEmpty());
        EXPECT_EQ(State().lastMile.withoutVat, 0);
        EXPECT_EQ(State().lastMile.withVat, 0);
    }
};

}  // namespace tpcalc::test
