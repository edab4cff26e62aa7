// Every dialog's data builds; a copy with a name that does not resolve, or a group short of
// its list or button, is refused naming the dialog and what is wrong.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/tariff/CalculationState.h"
#include "tests/ui/BuiltinRows.h"
#include "ui/dialogs/ExistingPolesLineDialog.h"
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc::test {
namespace {

// What building the dialog throws; empty if it builds.
std::string BuildError(const DialogTable& table) {
    CalculationState state;
    try {
        MeasureDialog dialog(table, {state, [](const std::string&) {}, {}});
        dialog.BuildControls();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

TEST(DialogTable, EveryDialogBuilds) {
    for (const DialogTable* table : BuiltinDialogsInStartupOrder())
        EXPECT_EQ(BuildError(*table), "") << table->objectName;
}

TEST(DialogTable, ABrokenCopyIsRefusedNamingTheDialogAndTheControl) {
    const struct {
        const char* what;
        std::function<void(DialogTable&)> breaks;
        const char* named;
    } cases[] = {
        {"misspelt edit to reset", [](DialogTable& d) { d.resetEdits = {"Edt1"}; }, "\"Edt1\""},
        {"an edit reset as a list", [](DialogTable& d) { d.resetCombos = {"Edit1"}; }, "\"Edit1\""},
        {"two controls of one name", [](DialogTable& d) { d.groups[1].controls[0].name = "Label3"; }, "\"Label3\""},
        {"a group without its button", [](DialogTable& d) { d.groups[0].controls.pop_back(); },
         "variant 1 has no button"},
        {"a group with two lists", [](DialogTable& d) { d.groups[2].controls[4].kind = ControlKind::ComboBox; },
         "variant 3 has more than one list: ComboBox3, Edit3"},
        {"a group with two titles", [](DialogTable& d) { d.groups[3].controls[1].text = "Список"; },
         "variant 4 has more than one title: Label10, Label11"},
    };
    for (const auto& c : cases) {
        DialogTable broken = WithBuiltinRows(ExistingPolesLineDialog());
        c.breaks(broken);
        const std::string error = BuildError(broken);
        EXPECT_EQ(error.rfind("Form2: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace tpcalc::test
