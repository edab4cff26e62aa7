// Form10, overhead line on reinforced-concrete poles (standardized item 3): variant 1 at 0,4 kV, 2 at 6-10 kV.
#include "ui/dialogs/ConcretePolesLineDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

}  // namespace

// Describes a window of two overlaid groups, of which activation shows the one matching
// VariantCode. Neither group has a caption, so the window keeps its starting title for both.
// DropDownWidth adds the margin when a text is wider than the width reached so far: with 450,
// texts of 200, 300 and 700 pixels give 650, 650 and then 1150. Edit2 is built without the key
// filter, so its text is first read as a number by ReadAmount when Add runs. The title of variant
// 2 ends at 8 + 600 = 608 of 616 pixels, which leaves 8 for CreateControl to widen it.
const DialogTable& ConcretePolesLineDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form10",
        .caption = "Строительство воздушной линии на железобетонных опорах",
        .left = 252,
        .top = 103,
        .width = 616,
        .height = 234,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 450, .controls = {
                    {.name = "Label3", .kind = K::Label, .rect = {17, 8, 589, 24}, .fontPx = 19, .text = "Строительство воздушной линии на железобетонных опорах 0,4"},
                    {.name = "Label1", .kind = K::Label, .rect = {204, 36, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {115, 64, 401, 28}, .fontPx = 16, .tabOrder = 0, .itemHeight = 20},
                    {.name = "Label2", .kind = K::Label, .rect = {218, 100, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit1", .kind = K::Edit, .rect = {115, 128, 401, 32}, .fontPx = 21, .tabOrder = 1},
                    {.name = "Button2", .kind = K::Button, .rect = {115, 176, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 2},
                }},
                {.variant = 2, .dropDownMargin = 450, .controls = {
                    {.name = "Label4", .kind = K::Label, .rect = {8, 8, 600, 24}, .fontPx = 19, .text = "Строительство воздушной линии на железобетонных опорах 6-10"},
                    {.name = "Label5", .kind = K::Label, .rect = {217, 34, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {118, 63, 401, 28}, .fontPx = 16, .tabOrder = 3, .itemHeight = 20},
                    {.name = "Label6", .kind = K::Label, .rect = {231, 97, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit2", .kind = K::Edit, .rect = {122, 128, 393, 32}, .fontPx = 21, .tabOrder = 4, .keyFilter = false},
                    {.name = "Button1", .kind = K::Button, .rect = {114, 176, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
