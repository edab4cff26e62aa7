#pragma once
// Checks shared by the dialogs of four groups in their usual layout (kFourGroups); only
// group 1 is reset on close.
#include <span>
#include <utility>

#include "tests/ui/dialogs/DialogDriver.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {

// What activation shows of each group where every group asks for a length (sorted).
inline const QStringList kLengthGroupShows[] = {
    {"Button2", "ComboBox1", "Edit1", "Label1", "Label2", "Label7"},
    {"Button1", "ComboBox2", "Edit2", "Label3", "Label4", "Label8"},
    {"Button3", "ComboBox3", "Edit3", "Label5", "Label6", "Label9"},
    {"Button4", "ComboBox4", "Edit4", "Label10", "Label11", "Label12"},
};

class FourGroupDialogTest : public DialogTest {
protected:
    void ExpectAdded(MeasureDialog* dialog, std::span<const AddCase> cases) {
        DialogTest::ExpectAdded(dialog, GroupOf4, cases);
    }

    // Each variant opened in turn from the main window: only its group shows, under its caption.
    void ExpectActivations(MeasureDialog* dialog, std::span<const QStringList, 4> shows,
                           std::initializer_list<std::pair<int, const char*>> steps) {
        for (const auto& [variant, caption] : steps) {
            SCOPED_TRACE(variant);
            OpenDialog(dialog, variant);
            EXPECT_EQ(VisibleControls(dialog), shows[variant - 1]);
            EXPECT_EQ(dialog->windowTitle(), Text(caption));
            dialog->close();
            ActivateMainWindow();
        }
    }

    // One addition, then the dialog reopened and Add pressed at once: the same line again;
    // the case's amounts are the panels after both.
    void ExpectReopenedAddsAgain(MeasureDialog* dialog, const AddCase& c) {
        const Group& g = GroupOf4(c.variant);
        OpenDialog(dialog, c.variant);
        Choose(dialog, g, c.row);
        if (c.entry.length) TypeLength(dialog, g, Text(c.entry.length));
        PressAdd(dialog, g);
        ActivateMainWindow();
        OpenDialog(dialog, c.variant);
        PressAdd(dialog, g);
        const QString line = Text(c.line);
        EXPECT_EQ(ReportLines(), (QStringList{line, line}));
        ActivateMainWindow();
        EXPECT_EQ(Panels(kGridPanels.lastMile), QStringList({c.net, c.vat, c.gross}));
    }

    // Row 0 and a length typed, then the close box: nothing is added; the next showing
    // of group 1 starts afresh, the other groups show what was left in them.
    void ExpectGroup1ResetOthersKept(MeasureDialog* dialog, bool withLength = true) {
        for (int variant : {1, 2, 3, 4}) {
            SCOPED_TRACE(variant);
            const Group& g = GroupOf4(variant);
            const bool kept = variant != 1;
            const bool typed = withLength || variant == 1;
            OpenDialog(dialog, variant);
            Choose(dialog, g, 0);
            if (typed) TypeLength(dialog, g, "55");
            dialog->close();
            ActivateMainWindow();
            OpenDialog(dialog, variant);
            EXPECT_EQ(ChosenRow(dialog, g), kept ? 0 : -1);
            EXPECT_EQ(EditText(dialog, g), kept && typed ? "55" : "0");
            dialog->close();
            ActivateMainWindow();
        }
        EXPECT_TRUE(ReportLines().isEmpty());
        EXPECT_EQ(State().lastMile.withoutVat, 0);
        EXPECT_EQ(State().lastMile.vat, 0);
    }
};

}  // namespace tpcalc::test
