// The reinforced-concrete-poles dialog through its widgets: two tables, and a group-2
// edit without the key filter.
#include "core/NumberText.h"
#include "tests/ui/dialogs/CaseName.h"
#include "tests/ui/dialogs/LineDialog.h"
#include "ui/Windows.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

// Kept apart from ConcretePolesLine because these tests run once for each AddCase, while the
// others take no parameter.
class ConcretePolesLineAdd : public LineDialogTest {};

TEST_P(ConcretePolesLineAdd, WritesTheLineAndChargesPerMetre) { ExpectAdded(DialogNamed("Form10")); }

// Amounts are rate per kilometre x metres / 1000, rounded to kopecks and shown without trailing
// zeros: 456719.78 x 12.5 / 1000 = 5708.997 becomes 5709, its VAT 1141.8 and the sum 6850.8. For
// 250 m the product is 87223.055 and 87223.05 is expected, so a change of rounding shows up here.
// Names are built from variant, row and length alone, and GoogleTest refuses duplicates, so a new
// case must differ in one of the three.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConcretePolesLineAdd,
    ::testing::Values(AddCase{1, 0, "100",
                              "Тип: изолированный стальной провод сечение до 50 мм2.  Ставка руб/км: 483053.87  "
                              "Стоимость нужного участка: 48305.39",
                              "48305.39", "9661.08", "57966.47"},
                      AddCase{1, 7, "10",
                              "Тип: изолированный алюминиевый провод сечением от 50 до 100 мм2.  Ставка руб/км: "
                              "958832.85  Стоимость нужного участка: 9588.33",
                              "9588.33", "1917.67", "11506"},
                      AddCase{1, 10, "12.5",
                              "Тип: неизолированный алюминиевый провод сечением до 50 мм2.  Ставка руб/км: 456719.78  "
                              "Стоимость нужного участка: 5709",
                              "5709", "1141.8", "6850.8"},
                      AddCase{2, 0, "250",
                              "Тип: изолированный стальной провод сечением от 100 до 200 мм2 включительно.  Ставка "
                              "руб/км: 348892.22  Стоимость нужного участка: 87223.05",
                              "87223.05", "17444.61", "104667.66"},
                      AddCase{2, 6, "1000",
                              "Тип: неизолированный сталеалюминиевый провод сечением до 50 мм2.  Ставка руб/км: "
                              "6070946.44  Стоимость нужного участка: 6070946.44",
                              "6070946.44", "1214189.29", "7285135.73"},
                      AddCase{1, 2, "0",
                              "Тип: изолированный стальной провод сечением от 100 до 200 мм2 включительно.  Ставка "
                              "руб/км: 1694468.33  Стоимость нужного участка: 0",
                              "0", "0", "0"}),
    AddCaseName);

class ConcretePolesLine : public LineDialogTest {};

TEST_F(ConcretePolesLine, EachVariantShowsItsOwnGroup) {
    ExpectEachVariantShowsItsGroup(DialogNamed("Form10"), "Строительство воздушной линии на железобетонных опорах");
}

TEST_F(ConcretePolesLine, Group1ResetsOnCloseGroup2Keeps) { ExpectGroup1ResetGroup2Kept(DialogNamed("Form10")); }

TEST_F(ConcretePolesLine, NoRowChosenAddsNothing) {
    // Both groups are tried because each has its own list and Add button.
    ExpectNoRowAddsNothing(DialogNamed("Form10"), 1);
    ExpectNoRowAddsNothing(DialogNamed("Form10"), 2);
}

TEST_F(ConcretePolesLine, LengthsThatDoNotReadKeepTheDialogOpen) {
    // Two kinds of refusal: text that is not a number, and a number that reads well but is
    // negative, which has its own message. "abc" and "-5" go to group 2 because Edit1 would drop
    // the letters and the minus sign while they are typed.
    for (const Refusal& r : {Refusal{1, "", "'' is not a valid floating point value."},
                             Refusal{1, "1..2", "'1..2' is not a valid floating point value."},
                             Refusal{2, "abc", "'abc' is not a valid floating point value."},
                             Refusal{2, "-5", "'-5': значение не может быть отрицательным."}}) {
        SCOPED_TRACE(r.length);
        ExpectRefused(DialogNamed("Form10"), r.variant, 0, r.length, Text(r.message));
        // A refusal leaves the dialog open. Without closing it, the next variant's group would
        // appear on top of this one.
        DialogNamed("Form10")->close();
    }
}

// Only Edit1 judges typed keys; Edit2 takes whatever is typed.
TEST_F(ConcretePolesLine, OnlyEdit1FiltersKeys) {
    OpenDialog(DialogNamed("Form10"), 1);
    ActivateMainWindow();  // left open and activated again: both groups shown
    OpenDialog(DialogNamed("Form10"), 2);
    // Edit1 drops the minus sign, the letter and the trailing space and keeps digits and the
    // comma, leaving "12,5". The same keys typed into Edit2 arrive unchanged.
    TypeLength(DialogNamed("Form10"), kGroup1, "-1a2,5 ");
    TypeLength(DialogNamed("Form10"), kGroup2, "-1a2,5 ");
    EXPECT_EQ(EditText(DialogNamed("Form10"), kGroup1), "12,5");
    EXPECT_EQ(EditText(DialogNamed("Form10"), kGroup2), "-1a2,5 ");
}

// With the comma as separator both edits take a typed fraction; two separators in one
// number fail to convert.
TEST_F(ConcretePolesLine, CommaSeparatorFractionInBothEdits) {
    SetDecimalSeparator(',');
    // The separator outlives this test, so the point is put back by a destructor, which also runs
    // when ASSERT_EQ leaves the test early.
    struct Restore {
        ~Restore() { SetDecimalSeparator('.'); }
    } restore;
    // The point is still accepted as a key here, so the mixed text gets into the edit and is
    // refused only when Add converts it.
    ExpectRefused(DialogNamed("Form10"), 1, 0, "1,2.5", "'1,2.5' is not a valid floating point value.");
    DialogNamed("Form10")->close();

    OpenDialog(DialogNamed("Form10"), 1);
    AddThrough(DialogNamed("Form10"), kGroup1, 10, "12,5");
    OpenDialog(DialogNamed("Form10"), 2);
    AddThrough(DialogNamed("Form10"), kGroup2, 0, "12,5");
    // An assertion and not an expectation, because the next lines index both report lines.
    ASSERT_EQ(ReportLines().size(), 2);
    EXPECT_TRUE(ReportLines()[0].endsWith(": 5709")) << ReportLines()[0].toStdString();
    // 348892.22 x 12.5 / 1000 = 4361.15, written with the comma.
    EXPECT_TRUE(ReportLines()[1].endsWith(": 4361,15")) << ReportLines()[1].toStdString();
    ActivateMainWindow();
    // Both additions together: 5709 + 4361.15 = 10070.15, and their VAT 1141.8 + 872.23 = 2014.03.
    EXPECT_EQ(PanelText(10), "10070,15");
    EXPECT_EQ(PanelText(11), "2014,03");
}

// A second code while the dialog is open shows its group too; each button adds from its own.
TEST_F(ConcretePolesLine, SecondCodeShowsSecondGroupOverTheFirst) {
    OpenDialog(DialogNamed("Form10"), 1);
    Choose(DialogNamed("Form10"), kGroup1, 0);
    // Group 1 is filled in but never added, so that the later checks can tell whether its entry
    // leaks into group 2's addition.
    TypeLength(DialogNamed("Form10"), kGroup1, "100");
    ActivateMainWindow();
    OpenDialog(DialogNamed("Form10"), 2);
    // Six controls in each group: three labels, the list, the edit and the button.
    EXPECT_EQ(VisibleControls(DialogNamed("Form10")).size(), 12);
    AddThrough(DialogNamed("Form10"), kGroup2, 6, "1000");
    ASSERT_EQ(ReportLines().size(), 1);
    EXPECT_TRUE(ReportLines()[0].endsWith("6070946.44  Стоимость нужного участка: 6070946.44"));
    // The 100 typed earlier is gone: adding through group 2 closed the dialog, and closing resets
    // group 1.
    EXPECT_EQ(EditText(DialogNamed("Form10"), kGroup1), "0");

    // This dialog has groups for variants 1 and 2 only, so code 3 opens it with nothing shown.
    OpenDialog(DialogNamed("Form10"), 3);
    EXPECT_TRUE(VisibleControls(DialogNamed("Form10")).isEmpty());
}

TEST_F(ConcretePolesLine, ListsDropDownAtTheFirstItemPlus450) {
    ExpectDropDownAtFirstItemPlus(DialogNamed("Form10"), 450);
}

}  // namespace
}  // namespace tpcalc::test
