// The overhead line on existing poles: every group through the real widgets.
#include <string>

#include "tests/ui/dialogs/CaseName.h"
#include "tests/ui/dialogs/FourGroupDialog.h"
#include "ui/dialogs/ExistingPolesLineDialog.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

// Drives the dialog named Form2 through its real list, edit and button widgets and compares the
// outcome with the report lines, the panels and the controls on show. The parameterised cases go
// through Add, which picks a row, types a length and presses the button; the remaining tests open,
// close and reopen the same dialog to see what it remembers, shows, focuses and accepts. What is
// left in a group can outlast a showing, so each test opens the variant it needs before touching
// that group's widgets.
class ExistingPolesLineTest : public DialogTest {
protected:
    MeasureDialog* existingPolesLine() const { return DialogNamed("Form2"); }

    // Picks the row with the keyboard, types the length and presses the group's button.
    void Add(int variant, int row, const QString& length) {
        const Group& g = GroupOf4(variant);
        // A row of -1 skips the choice, and the assertion below then demands that the list already
        // stands without a row.
        if (row >= 0) ChooseWithKeys(existingPolesLine(), g, row);
        // A failed ASSERT returns from this helper only; the calling test still runs its own
        // expectations.
        ASSERT_EQ(ChosenRow(existingPolesLine(), g), row);
        TypeLength(existingPolesLine(), g, length);
        PressAdd(existingPolesLine(), g);
    }
};

// The cases' report lines are the row's text and the cost (line: nullptr).
class ExistingPolesLineCases : public ExistingPolesLineTest {};

TEST_P(ExistingPolesLineCases, ChargesTheRowAndRefreshesThePanelsOnceTheMainWindowIsActive) {
    const AddCase c = GetParam();
    OpenDialog(existingPolesLine(), c.variant);
    Add(c.variant, c.row, Text(c.entry.length));

    const auto& rows = WithBuiltinRows(ExistingPolesLineDialog()).groups[c.variant - 1].rows;
    // Joining with "|" also checks the number of lines: a second line would bring in a "|" and the
    // texts would differ. For variant 1, row 0 and length 100 the expected line is that row's
    // report text followed directly by 37132.2.
    EXPECT_EQ(ReportLines().join('|').toStdString(), std::string(rows[c.row].reportText) + c.net);
    EXPECT_FALSE(existingPolesLine()->isVisible());
    ExpectCharged(c);
}

// After the null line come net, VAT and gross. VAT is a fifth of the net: 0.2 × 12718.61 =
// 2543.722, shown as 2543.72, and the gross is 15262.33. The last case has a row but zero length,
// which still writes a line, ending in 0.
INSTANTIATE_TEST_SUITE_P(EveryGroup, ExistingPolesLineCases,
                         ::testing::Values(
                             // 371.32203 × 100 = 37132.203
                             AddCase{1, 0, "100", nullptr, "37132.2", "7426.44", "44558.64"},
                             // The double product lies just below 828.265 and 4141.325.
                             AddCase{1, 4, "2", nullptr, "828.26", "165.65", "993.91"},
                             AddCase{1, 4, "10", nullptr, "4141.32", "828.26", "4969.58"},
                             // The double product lies just above 702527.295.
                             AddCase{2, 1, "1500", nullptr, "702527.3", "140505.46", "843032.76"},
                             // 12718.6075
                             AddCase{3, 2, "250", nullptr, "12718.61", "2543.72", "15262.33"},
                             AddCase{4, 1, "1000", nullptr, "715093.13", "143018.63", "858111.76"},
                             AddCase{2, 3, "0", nullptr, "0", "0", "0"}),
                         AddCaseName);

// Variant 2 keeps its row and length between showings; variant 1 starts afresh.
TEST_F(ExistingPolesLineTest, ReopeningKeepsVariant2AndResetsVariant1) {
    OpenDialog(existingPolesLine(), 2);
    // Pressing the button closes the dialog, so the next OpenDialog is a fresh showing and not a
    // second activation of an open window.
    Add(2, 3, "40");
    ASSERT_EQ(ReportLines().size(), 1);
    OpenDialog(existingPolesLine(), 2);
    EXPECT_EQ(ChosenRow(existingPolesLine(), GroupOf4(2)), 3);
    EXPECT_EQ(EditText(existingPolesLine(), GroupOf4(2)), "40");
    // Nothing is chosen or typed before this press, so an identical second line can come only from
    // the kept row 3 and length 40.
    PressAdd(existingPolesLine(), GroupOf4(2));  // the same section again
    // The size is asserted, not just expected, because the next line indexes the second entry.
    ASSERT_EQ(ReportLines().size(), 2);
    EXPECT_EQ(ReportLines()[1], ReportLines()[0]);

    OpenDialog(existingPolesLine(), 1);
    Add(1, 1, "5");
    OpenDialog(existingPolesLine(), 1);
    EXPECT_EQ(ChosenRow(existingPolesLine(), GroupOf4(1)), -1);
    EXPECT_EQ(EditText(existingPolesLine(), GroupOf4(1)), "0");
    // Variants 3 and 4 keep theirs too.
    for (int variant : {3, 4}) {
        // These variants are closed without Add, so what is kept here does not depend on a charge
        // having been made.
        const Group& g = GroupOf4(variant);
        OpenDialog(existingPolesLine(), variant);
        Choose(existingPolesLine(), g, 1);
        Find<QLineEdit>(existingPolesLine(), g.edit)->setText("7");
        existingPolesLine()->close();
        OpenDialog(existingPolesLine(), variant);
        EXPECT_EQ(ChosenRow(existingPolesLine(), g), 1);
        EXPECT_EQ(EditText(existingPolesLine(), g), "7");
        // The dialog must be closed before the next variant is opened, since a dialog left open
        // keeps showing the earlier group beside the new one.
        existingPolesLine()->close();
    }
}

// Activation shows the variant's six controls; the focus then moves list, edit, button.
TEST_F(ExistingPolesLineTest, EachVariantShowsItsGroupAndTabsThroughIt) {
    // The empty first row lets the variant number, 1 to 4, serve as the index without subtracting
    // one.
    const char* const kShown[][6] = {
        {},
        {"Label3", "Label1", "ComboBox1", "Label2", "Edit1", "Button2"},
        {"Label4", "Label5", "ComboBox2", "Label6", "Edit2", "Button1"},
        {"Label7", "Label8", "ComboBox3", "Label9", "Edit3", "Button3"},
        {"Label10", "Label11", "ComboBox4", "Label12", "Edit4", "Button4"},
    };
    for (int variant = 1; variant <= 4; ++variant) {
        SCOPED_TRACE(variant);
        OpenDialog(existingPolesLine(), variant);
        QStringList expected;
        for (const char* name : kShown[variant]) expected << QString::fromLatin1(name);
        // The table is not in alphabetical order while VisibleControls gives sorted names. Variant
        // 1 becomes Button2, ComboBox1, Edit1, Label1, Label2, Label3.
        expected.sort();
        EXPECT_EQ(VisibleControls(existingPolesLine()), expected);
        EXPECT_EQ(existingPolesLine()->windowTitle(), Text("Строительство воздушной линии по существующим опорам"));

        const Group& g = GroupOf4(variant);
        auto* combo = Find<QComboBox>(existingPolesLine(), g.combo);
        // Focus is put on the list explicitly, so the Tab checks do not depend on which control
        // has it after activation.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Tab);
        EXPECT_TRUE(Find<QLineEdit>(existingPolesLine(), g.edit)->hasFocus());
        QTest::keyClick(Find<QLineEdit>(existingPolesLine(), g.edit), Qt::Key_Tab);
        EXPECT_TRUE(Find<QPushButton>(existingPolesLine(), g.button)->hasFocus());
        existingPolesLine()->close();
    }
}

// Every length edit lets through digits, the point, the comma and backspace only.
TEST_F(ExistingPolesLineTest, KeyFilterOnEveryLengthEdit) {
    for (int variant = 1; variant <= 4; ++variant) {
        SCOPED_TRACE(variant);
        OpenDialog(existingPolesLine(), variant);
        auto* edit = Find<QLineEdit>(existingPolesLine(), GroupOf4(variant).edit);
        // The edit can already hold a text such as "0", which would otherwise mix with the typed
        // characters.
        edit->clear();
        // The letter, the minus, the space and the plus are dropped one by one and the rest stays
        // in order, giving 12,3.5. The filter judges single characters, not whether the whole text
        // is a number.
        QTest::keyClicks(edit, "1a-2, 3.5+");
        // The Cyrillic letter has no Qt key code of its own, so it is sent as the text of an
        // unknown key.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, Text("м"), Qt::NoModifier);
        EXPECT_EQ(edit->text(), "12,3.5");
        // Backspace has to pass the filter and still edit the text: it removes the final 5.
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), "12,3.");
        existingPolesLine()->close();
    }
}

}  // namespace
}  // namespace tpcalc::test
