#pragma once
// Checks shared by the two cable-line dialogs whose groups are titled by Label3, Label4,
// Label7 and Label10, every one with a filtered length edit.
#include <array>

#include "tests/ui/dialogs/FourGroupDialog.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {

// What activation shows of each group (sorted).
inline const QStringList kCableShows[] = {{"Button2", "ComboBox1", "Edit1", "Label1", "Label2", "Label3"},
                                          {"Button1", "ComboBox2", "Edit2", "Label4", "Label5", "Label6"},
                                          {"Button3", "ComboBox3", "Edit3", "Label7", "Label8", "Label9"},
                                          {"Button4", "ComboBox4", "Edit4", "Label10", "Label11", "Label12"}};

class CableDialogTest : public FourGroupDialogTest {
protected:
    // Every length edit refuses a text that does not read, a pasted negative one included:
    // the error box, nothing written or added, the group open as it was.
    void ExpectLengthsRefused(MeasureDialog* dialog) {
        const char* const negative = "'-5': значение не может быть отрицательным.";
        for (const Refusal& r :
             {Refusal{1, "", "'' is not a valid floating point value."}, Refusal{1, "-5", negative},
              Refusal{2, "-5", negative}, Refusal{3, "1..2", "'1..2' is not a valid floating point value."},
              Refusal{3, "-5", negative}, Refusal{4, "-5", negative}}) {
            SCOPED_TRACE(testing::Message() << "variant " << r.variant << " length " << r.length);
            const Group& g = GroupOf4(r.variant);
            OpenDialog(dialog, r.variant);
            Choose(dialog, g, 2);
            Find<QLineEdit>(dialog, g.edit)->setText(Text(r.length));  // pasted
            PressAdd(dialog, g);
            EXPECT_EQ(TakeErrors(), QStringList{Text(r.message)});
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(VisibleControls(dialog), kCableShows[r.variant - 1]);
            EXPECT_EQ(ChosenRow(dialog, g), 2);
            EXPECT_EQ(EditText(dialog, g), Text(r.length));
            dialog->close();
            ActivateMainWindow();
        }
        EXPECT_TRUE(ReportLines().isEmpty());
        EXPECT_EQ(State().lastMile.withoutVat, 0);
        EXPECT_EQ(State().lastMile.vat, 0);
    }

    // Typed keys cannot make a length negative in any group.
    void ExpectEveryEditFiltersKeys(MeasureDialog* dialog) {
        for (int variant : {1, 2, 3, 4}) {
            SCOPED_TRACE(variant);
            ReopenDialog(dialog, variant);
            TypeLength(dialog, GroupOf4(variant), "-1a2,5 ");
            EXPECT_EQ(EditText(dialog, GroupOf4(variant)), "12,5");
        }
    }

    // No item is a margin wider than its list's first, so each list drops down at the
    // first item's width plus its own margin.
    void ExpectDropDownAtFirstItemPlus(MeasureDialog* dialog, const std::array<int, 4>& margins) {
        const QFontMetrics dialogFont(dialog->font());
        for (int i = 0; i < 4; ++i) {
            const Group& g = kFourGroups[i];
            ReopenDialog(dialog, i + 1);  // a list drops down only where its group is shown
            auto* combo = Find<QComboBox>(dialog, g.combo);
            const int first = dialogFont.horizontalAdvance(combo->itemText(0));
            for (int row = 1; row < combo->count(); ++row)
                ASSERT_LE(dialogFont.horizontalAdvance(combo->itemText(row)), first + margins[i])
                    << g.combo << " row " << row;
            EXPECT_EQ(DroppedDownWidth(dialog, g), first + margins[i]) << g.combo;
        }
    }

    // Opened for one group, then activated again under another variant (the main window
    // routed another measure meanwhile): both groups show under the unchanged caption, and
    // the later group's button adds only its own row; closing hides both and resets group 1.
    void ExpectStaleVariantAddsItsOwnGroup(MeasureDialog* dialog, int first, int stale, const AddCase& c,
                                           const char* caption) {
        OpenDialog(dialog, first);
        Choose(dialog, GroupOf4(first), 0);
        TypeLength(dialog, GroupOf4(first), "100");
        ActivateMainWindow();
        OpenDialog(dialog, stale);
        QStringList both = kCableShows[first - 1] + kCableShows[stale - 1];
        both.sort();
        EXPECT_EQ(VisibleControls(dialog), both);
        EXPECT_EQ(dialog->windowTitle(), Text(caption));

        AddThrough(dialog, GroupOf4(stale), c.row, Text(c.entry.length));
        EXPECT_EQ(ReportLines(), QStringList{Text(c.line)});
        EXPECT_FALSE(dialog->isVisible());
        ActivateMainWindow();
        EXPECT_EQ(Panels(kGridPanels.lastMile), QStringList({c.net, c.vat, c.gross}));

        OpenDialog(dialog, first);
        EXPECT_EQ(VisibleControls(dialog), kCableShows[first - 1]);
        EXPECT_EQ(ChosenRow(dialog, GroupOf4(first)), first == 1 ? -1 : 0);
        EXPECT_EQ(EditText(dialog, GroupOf4(first)), first == 1 ? "0" : "100");
    }
};

}  // namespace tpcalc::test
