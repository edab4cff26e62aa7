// The wooden-poles dialog through its widgets: both variants charge the same wires per metre.
#include "tests/ui/dialogs/CaseName.h"
#include "tests/ui/dialogs/LineDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

// Checks that both variants of the wooden-poles dialog charge a length in metres at a rate per km
// with 20 % VAT, and that their groups differ in what they keep on closing. The charging cases run
// as test parameters, so ExpectAdded is called without a case and each one starts as a separate
// test. The other tests use a second fixture without parameters and cover visibility, reset,
// missing rows, refused lengths and list widths.
class WoodenPolesLineAdd : public LineDialogTest {};

TEST_P(WoodenPolesLineAdd, WritesTheLineAndChargesPerMetre) { ExpectAdded(DialogNamed("Form6")); }

// Row 0 is taken once from each variant at the same rate, 577101.92, which shows that the two
// lists agree. For 100 m, 577.10192 * 100 = 57710.19 and VAT is 11542.04; for 2.5 m the net is
// 1442.75 and VAT 288.55.
INSTANTIATE_TEST_SUITE_P(
    Cases, WoodenPolesLineAdd,
    ::testing::Values(AddCase{1, 0, "100",
                              "Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 577101.92  "
                              "Стоимость нужного участка: 57710.19",
                              "57710.19", "11542.04", "69252.23"},
                      AddCase{2, 2, "35",
                              "Тип: изолированный алюминиевый провод сечением от 50 до 100 мм2 влючительно.  Ставка "
                              "руб/км: 141384.76  Стоимость нужного участка: 4948.47",
                              "4948.47", "989.69", "5938.16"},
                      AddCase{1, 1, "250",
                              "Тип: изолированный стальной провод сечение от 50 до 100 мм2 включительно.  Ставка "
                              "руб/км: 702590.84  Стоимость нужного участка: 175647.71",
                              "175647.71", "35129.54", "210777.25"},
                      AddCase{2, 0, "2.5",
                              "Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 577101.92  "
                              "Стоимость нужного участка: 1442.75",
                              "1442.75", "288.55", "1731.3"}),
    AddCaseName);

class WoodenPolesLine : public LineDialogTest {};

TEST_F(WoodenPolesLine, EachVariantShowsItsOwnGroup) {
    ExpectEachVariantShowsItsGroup(DialogNamed("Form6"), "Строительство воздушной линии на деревянных опорах");
}

TEST_F(WoodenPolesLine, Group1ResetsOnCloseGroup2Keeps) { ExpectGroup1ResetGroup2Kept(DialogNamed("Form6")); }

TEST_F(WoodenPolesLine, NoRowChosenAddsNothingAndTheLengthStays) {
    ExpectNoRowAddsNothing(DialogNamed("Form6"), 2);
    // Group 2 keeps its length on closing, so the value entered during the check above must still
    // be there when the dialog opens again.
    OpenDialog(DialogNamed("Form6"), 2);
    EXPECT_EQ(EditText(DialogNamed("Form6"), kGroup2), "35");
}

TEST_F(WoodenPolesLine, EmptyLengthKeepsTheDialogOpen) {
    ExpectRefused(DialogNamed("Form6"), 1, 0, "", "'' is not a valid floating point value.");
}

TEST_F(WoodenPolesLine, ListsDropDownAtTheFirstItemPlus450) {
    ExpectDropDownAtFirstItemPlus(DialogNamed("Form6"), 450);
}

}  // namespace
}  // namespace tpcalc::test
