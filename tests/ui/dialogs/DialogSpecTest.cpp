// Every dialog's data builds; a copy with a name that does not resolve, or a group short of
// its list or button, is refused naming the dialog and what is wrong.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/tariff/CalculationState.h"
#include "tests/ui/BuiltinRows.h"
#include "ui/dialogs/MeasureDialog.h"
#include "ui/dialogs/Unit2.h"

namespace tpcalc::test {
namespace {

// What building the dialog throws; empty if it builds.
std::string BuildError(const DialogSpec& table) {
    CalculationState state;
    try {
        MeasureDialog dialog(table, {state, [](const std::string&) {}, {}});
        dialog.BuildControls();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return {};
}

TEST(DialogSpec, EveryDialogBuilds) {
    for (const DialogSpec* table : BuiltinDialogsInStartupOrder()) EXPECT_EQ(BuildError(*table), "") << table->objectName;
}

TEST(DialogSpec, ABrokenCopyIsRefusedNamingTheDialogAndTheControl) {
    const struct {
        const char* what;
        std::function<void(DialogSpec&)> breaks;
        const char* named;
    } cases[] = {
        {"misspelt edit to reset", [](DialogSpec& d) { d.resetEdits = {"Edt1"}; }, "\"Edt1\""},
        {"an edit reset as a list", [](DialogSpec& d) { d.resetCombos = {"Edit1"}; }, "\"Edit1\""},
        {"two controls of one name", [](DialogSpec& d) { d.groups[1].controls[0].name = "Label3"; }, "\"Label3\""},
        {"a group without its button", [](DialogSpec& d) { d.groups[0].controls.pop_back(); }, "variant 1 has no button"},
        {"a group with two lists", [](DialogSpec& d) { d.groups[2].controls[4].kind = ControlKind::ComboBox; },
         "variant 3 has more than one list: ComboBox3, Edit3"},
        {"a group with two titles", [](DialogSpec& d) { d.groups[3].controls[1].text = "Список"; },
         "variant 4 has more than one title: Label10, Label11"},
    };
    for (const auto& c : cases) {
        DialogSpec broken = WithBuiltinRows(Form2Spec());
        c.breaks(broken);
        const std::string error = BuildError(broken);
        EXPECT_EQ(error.rfind("Form2: ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace tpcalc::test
