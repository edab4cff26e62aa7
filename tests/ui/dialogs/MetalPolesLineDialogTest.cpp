// The metal-poles dialog through its widgets; its last wire has no rate and is refused.
#include "tests/ui/dialogs/CaseName.h"
#include "tests/ui/dialogs/LineDialog.h"
#include "ui/Windows.h"

namespace tpcalc::test {
namespace {

// Runs the dialog through the shared LineDialogTest helpers, fetching it by name in each test. The
// parameterized suite adds one wire per case and checks the written line and the amounts; the
// plain suite covers what surrounds an addition: the groups shown, what closing resets, a missing
// row, the refused wire and the list widths.
class MetalPolesLineAdd : public LineDialogTest {};

TEST_P(MetalPolesLineAdd, WritesTheLineAndChargesPerMetre) { ExpectAdded(DialogNamed("Form8")); }

// Lengths are in metres but rates are per kilometre. In the second case 1 m at 1209628.13 gives
// 1209.62813, written as 1209.63; a fifth of that is 241.926, so 241.93, and together they make
// 1451.56. Trailing zeros are dropped, as in 10991.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetalPolesLineAdd,
    ::testing::Values(AddCase{1, 0, "100",
                              "Тип: изолированный стальной провод сечение до 50 мм2.  Ставка руб/км: 549550.09  "
                              "Стоимость нужного участка: 54955.01",
                              "54955.01", "10991", "65946.01"},
                      AddCase{2, 4, "1",
                              "Тип: изолированный алюминиевый провод сечение от 100 до 200 мм2 включительно.  Ставка "
                              "руб/км: 1209628.13  Стоимость нужного участка: 1209.63",
                              "1209.63", "241.93", "1451.56"},
                      AddCase{1, 3, "40",
                              "Тип: изолированный алюминиевый провод сечение от 50 до 100 мм2.  Ставка руб/км: "
                              "776801.63  Стоимость нужного участка: 31072.07",
                              "31072.07", "6214.41", "37286.48"},
                      AddCase{2, 2, "1000",
                              "Тип: изолированный алюминиевый провод сечение до 50 мм2.  Ставка руб/км: 1097179.36  "
                              "Стоимость нужного участка: 1097179.36",
                              "1097179.36", "219435.87", "1316615.23"}),
    AddCaseName);

// A suite of its own, so these tests run once each and are not repeated for the cases above.
class MetalPolesLine : public LineDialogTest {};

TEST_F(MetalPolesLine, EachVariantShowsItsOwnGroup) {
    ExpectEachVariantShowsItsGroup(DialogNamed("Form8"), "Строительство воздушной линии на металлических опорах");
}

TEST_F(MetalPolesLine, Group1ResetsOnCloseGroup2Keeps) { ExpectGroup1ResetGroup2Kept(DialogNamed("Form8")); }

TEST_F(MetalPolesLine, NoRowChosenAddsNothing) { ExpectNoRowAddsNothing(DialogNamed("Form8"), 1); }

// The wire without a rate is refused with its own message, once the length has converted.
TEST_F(MetalPolesLine, UnratedWireIsRefusedAfterTheLength) {
    for (int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        ExpectRefused(DialogNamed("Form8"), variant, 5, "100", "Для выбранного типа провода ставка не установлена.");
        // The row is still the one without a rate, yet the empty length decides the message. This
        // pins the order: convert the length first, look for the rate second.
        ExpectRefused(DialogNamed("Form8"), variant, 5, "", "'' is not a valid floating point value.");
        DialogNamed("Form8")->close();
    }
}

TEST_F(MetalPolesLine, ListsDropDownAtTheFirstItemPlus350) { ExpectDropDownAtFirstItemPlus(DialogNamed("Form8"), 350); }

}  // namespace
}  // namespace tpcalc::test
