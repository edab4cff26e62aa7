// Form5, substations (standardized items 12, 13): variant 1 for item 12, 2 for item 13, at every voltage and category.
#include "ui/dialogs/SubstationDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

}  // namespace

const DialogTable& SubstationDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form5",
        .caption = "Строительство ТП",
        .left = 434,
        .top = 157,
        .width = 742,
        .height = 169,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 350, .controls = {
                    {.name = "Label1", .kind = K::WrappedLabel, .rect = {294, 6, 170, 24}, .fontPx = 19, .text = "Строительство ТП"},
                    {.name = "Label2", .kind = K::Label, .rect = {278, 38, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {178, 63, 401, 28}, .fontPx = 16, .tabOrder = 0, .itemHeight = 20},
                    {.name = "Button1", .kind = K::Button, .rect = {177, 99, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 1},
                }},
                {.variant = 2, .dropDownMargin = 250, .controls = {
                    {.name = "Label3", .kind = K::WrappedLabel, .rect = {16, 8, 713, 24}, .fontPx = 19, .text = "Строительство РТП с уровнем напряжения до 35 кВ (руб/кВт)  и ТП выше 35 кВ"},
                    {.name = "Label4", .kind = K::Label, .rect = {291, 37, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {176, 63, 411, 28}, .fontPx = 16, .tabOrder = 2, .itemHeight = 20},
                    {.name = "Button2", .kind = K::Button, .rect = {176, 99, 410, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 3},
                }},
            },
        // No lengths here: closing only clears every list.
        .resetEdits = {},
        .resetCombos = {"ComboBox1", "ComboBox2"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
