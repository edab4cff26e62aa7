// Form6, overhead line on wooden poles (standardized item 1): variants 1, 2 at 0,4 kV up to and above 150 kW.
#include "ui/dialogs/WoodenPolesLineDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

}  // namespace

// Holds layout only: the groups carry no rates or list rows. Each group owns its controls, so
// membership comes from nesting, and moving a control to another group changes the variant it
// belongs to. Names still matter in resetEdits and resetCombos, which refer to Edit1 and ComboBox1
// by string. Variant 1 contains Button2 and variant 2 contains Button1. Tab order counts through
// both groups, 0 to 2 and then 3 to 5. Rectangles read left, top, width, height: Button2 starts at
// 177 and is 41 high, ending at 218 within the window's 242. The static is built on the first call
// and shared afterwards.
const DialogTable& WoodenPolesLineDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form6",
        .caption = "Строительство воздушной линии на деревянных опорах",
        .left = 530,
        .top = 131,
        .width = 560,
        .height = 242,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 450, .controls = {
                    {.name = "Label3", .kind = K::Label, .rect = {28, 8, 515, 24}, .fontPx = 19, .text = "Строительство воздушной линии на деревянных опорах"},
                    {.name = "Label1", .kind = K::Label, .rect = {173, 33, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {104, 64, 385, 32}, .fontPx = 21, .tabOrder = 0, .itemHeight = 24},
                    {.name = "Label2", .kind = K::Label, .rect = {187, 101, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit1", .kind = K::Edit, .rect = {103, 128, 385, 32}, .fontPx = 21, .tabOrder = 1},
                    {.name = "Button2", .kind = K::Button, .rect = {103, 177, 385, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 2},
                }},
                {.variant = 2, .dropDownMargin = 450, .controls = {
                    {.name = "Label6", .kind = K::Label, .rect = {27, 8, 515, 24}, .fontPx = 19, .text = "Строительство воздушной линии на деревянных опорах"},
                    {.name = "Label4", .kind = K::Label, .rect = {173, 34, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {104, 64, 385, 32}, .fontPx = 21, .tabOrder = 3, .itemHeight = 24},
                    {.name = "Label5", .kind = K::Label, .rect = {186, 99, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit2", .kind = K::Edit, .rect = {104, 128, 385, 32}, .fontPx = 21, .tabOrder = 4},
                    {.name = "Button1", .kind = K::Button, .rect = {104, 176, 385, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
