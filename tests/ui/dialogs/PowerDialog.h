#pragma once
// Checks shared by the dialogs charged per kW of the requested power: every group is a
// list and its Add button (kPerKwGroups), and closing clears every list.
#include <algorithm>
#include <span>

#include "tests/ui/dialogs/DialogDriver.h"

namespace tpcalc::test {

class PowerDialogTest : public DialogTest {
protected:
    void ExpectAdded(MeasureDialog* dialog, std::span<const AddCase> cases) {
        DialogTest::ExpectAdded(dialog, PerKwGroupOf, cases);
    }

    // Activation shows exactly the variant's controls and leaves the caption alone; the
    // focus moves from the list to its button; closing hides everything.
    void ExpectEachVariantShowsItsGroup(MeasureDialog* dialog, std::span<const QStringList> shows,
                                        const QString& caption) {
        for (std::size_t i = 0; i < shows.size(); ++i) {
            const int variant = static_cast<int>(i) + 1;
            SCOPED_TRACE(variant);
            OpenDialog(dialog, variant);
            QStringList expected = shows[i];
            expected.sort();
            EXPECT_EQ(VisibleControls(dialog), expected);
            EXPECT_EQ(dialog->windowTitle(), caption);
            List(dialog, PerKwGroupOf(variant))->setFocus();
            QTest::keyClick(List(dialog, PerKwGroupOf(variant)), Qt::Key_Tab);
            EXPECT_TRUE(AddButton(dialog, PerKwGroupOf(variant))->hasFocus());
            dialog->close();
            EXPECT_TRUE(VisibleControls(dialog).isEmpty());
            ActivateMainWindow();
        }
    }

    // Every showing starts with no row chosen, whether the dialog was closed by its close
    // box (which adds nothing) or by Add; Add pressed at once then adds nothing either.
    void ExpectEveryShowingStartsWithoutARow(MeasureDialog* dialog, int variants) {
        for (int variant = 1; variant <= variants; ++variant) {
            SCOPED_TRACE(variant);
            mainWindow()->ui().report->clear();
            State() = CalculationState{};
            State().RequestedPower = 10;
            OpenDialog(dialog, variant);
            Choose(dialog, PerKwGroupOf(variant), 0);
            dialog->close();
            EXPECT_EQ(ChosenRow(dialog, PerKwGroupOf(variant)), -1);
            EXPECT_TRUE(ReportLines().isEmpty());
            EXPECT_EQ(State().lastMile.withoutVat, 0);
            ActivateMainWindow();

            OpenDialog(dialog, variant);
            EXPECT_EQ(ChosenRow(dialog, PerKwGroupOf(variant)), -1);
            Choose(dialog, PerKwGroupOf(variant), 0);
            PressAdd(dialog, PerKwGroupOf(variant));
            ASSERT_EQ(ReportLines().size(), 1);
            const double net = State().lastMile.withoutVat, vat = State().lastMile.vat, gross = State().total.withVat;
            ActivateMainWindow();

            OpenDialog(dialog, variant);
            EXPECT_EQ(ChosenRow(dialog, PerKwGroupOf(variant)), -1);
            PressAdd(dialog, PerKwGroupOf(variant));
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(ReportLines().size(), 1);
            EXPECT_EQ(State().lastMile.withoutVat, net);
            EXPECT_EQ(State().lastMile.vat, vat);
            EXPECT_EQ(State().total.withVat, gross);
            ActivateMainWindow();
        }
    }

    // Left open while another code is written, the dialog shows that group as well; each
    // button charges its own list's row, whichever Add is pressed.
    struct Pick {
        int variant;
        int row;
        const char* line;  // the report line its Add writes, nullptr: none
    };
    void ExpectTwoGroupsChargeTheirOwn(MeasureDialog* dialog, Pick first, Pick second, const QStringList& both) {
        for (const Pick& pressed : {second, first}) {
            SCOPED_TRACE(pressed.variant);
            mainWindow()->ui().report->clear();
            OpenDialog(dialog, first.variant);
            ActivateMainWindow();
            OpenDialog(dialog, second.variant);
            QStringList expected = both;
            expected.sort();
            EXPECT_EQ(VisibleControls(dialog), expected);
            Choose(dialog, PerKwGroupOf(first.variant), first.row);
            Choose(dialog, PerKwGroupOf(second.variant), second.row);
            PressAdd(dialog, PerKwGroupOf(pressed.variant));
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_TRUE(VisibleControls(dialog).isEmpty());
            EXPECT_EQ(ReportLines(), pressed.line ? QStringList{Text(pressed.line)} : QStringList{});
            ActivateMainWindow();
        }
    }

    // The width each list's dropped-down part is shown at: its first item's width in the
    // dialog's own font plus the margin (no later item is a margin wider), never less
    // than the list box.
    void ExpectDropDownAtFirstItemPlus(MeasureDialog* dialog, int variant, int margin) {
        OpenDialog(dialog, variant);
        QComboBox* list = List(dialog, PerKwGroupOf(variant));
        const QFontMetrics dialogFont(dialog->font());
        const int first = dialogFont.horizontalAdvance(list->itemText(0));
        for (int i = 1; i < list->count(); ++i)
            ASSERT_LT(dialogFont.horizontalAdvance(list->itemText(i)), first + margin) << i;
        EXPECT_EQ(ShownDropDownWidth(list), std::max(first + margin, list->width()));
        dialog->close();
        ActivateMainWindow();
    }
};

}  // namespace tpcalc::test
