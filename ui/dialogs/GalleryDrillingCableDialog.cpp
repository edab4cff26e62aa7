// Form3, cable line in galleries (standardized items 8, 9): galleries 1 at 0,4 kV, 2 at 6-10 kV; drilling 3 at 0,4 kV,
// 4 at 6-10 kV.
#include "ui/dialogs/GalleryDrillingCableDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

}  // namespace

// Describes four overlaid groups in a window whose 610 by 266 is the outer frame. FitOuterSize
// takes the frame's margins off once they are known: with 8 at left, right and bottom and 31 on
// top, 594 by 227 remains, just below the lowest button's end at 182 + 41 = 223. The window is
// resizable, so the constructor does not fix its size and that later resize can take effect.
// Variants 3 and 4 have titles too long for one line, hence WrappedLabel, which keeps its given
// rectangle where a plain Label may be widened to its text.
const DialogTable& GalleryDrillingCableDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form3",
        .caption = "Строительство кабельно линии в галлереях и эстакадах",
        .left = 787,
        .top = 178,
        .width = 610,
        .height = 266,
        .resizable = true,
        .outerSize = true,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 250, .caption = "Строительство кабельно линии в галлереях и эстакадах", .controls = {
                    {.name = "Label7", .kind = K::Label, .rect = {31, 23, 543, 24}, .fontPx = 19, .text = "Строительство кабельно линии в галлереях и эстакадах 0,4"},
                    {.name = "Label1", .kind = K::Label, .rect = {213, 47, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {118, 73, 401, 28}, .fontPx = 16, .tabOrder = 0, .itemHeight = 20},
                    {.name = "Label2", .kind = K::Label, .rect = {217, 104, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit1", .kind = K::Edit, .rect = {117, 130, 401, 32}, .fontPx = 21, .tabOrder = 1},
                    {.name = "Button2", .kind = K::Button, .rect = {117, 169, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 2},
                }},
                {.variant = 2, .dropDownMargin = 250, .caption = "Строительство кабельно линии в галлереях и эстакадах", .controls = {
                    {.name = "Label8", .kind = K::Label, .rect = {24, 26, 554, 24}, .fontPx = 19, .text = "Строительство кабельно линии в галлереях и эстакадах 6-10"},
                    {.name = "Label3", .kind = K::Label, .rect = {219, 47, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {118, 75, 401, 28}, .fontPx = 16, .tabOrder = 3, .itemHeight = 20},
                    {.name = "Label4", .kind = K::Label, .rect = {222, 102, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit2", .kind = K::Edit, .rect = {118, 131, 401, 32}, .fontPx = 21, .tabOrder = 4},
                    {.name = "Button1", .kind = K::Button, .rect = {118, 173, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
                {.variant = 3, .dropDownMargin = 250, .caption = "Строительство кабельной линии методом горизонтального наклонного бурения (прокол)", .controls = {
                    {.name = "Label9", .kind = K::WrappedLabel, .rect = {9, -2, 568, 48}, .fontPx = 19,
                     .text = "Строительство кабельной линии методом горизонтального наклонного бурения (прокол) 0,4",
                     .opaque = true},
                    {.name = "Label5", .kind = K::Label, .rect = {225, 46, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox3", .kind = K::ComboBox, .rect = {120, 75, 401, 28}, .fontPx = 16, .tabOrder = 6, .itemHeight = 20},
                    {.name = "Label6", .kind = K::Label, .rect = {224, 110, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit3", .kind = K::Edit, .rect = {120, 136, 401, 32}, .fontPx = 21, .tabOrder = 7},
                    {.name = "Button3", .kind = K::Button, .rect = {120, 182, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 8},
                }},
                {.variant = 4, .dropDownMargin = 250, .caption = "Строительство кабельной линии методом горизонтального наклонного бурения (прокол)", .controls = {
                    {.name = "Label12", .kind = K::WrappedLabel, .rect = {6, -1, 579, 50}, .fontPx = 19, .text = "Строительство кабельной линии методом горизонтального наклонного бурения (прокол) 6-10"},
                    {.name = "Label10", .kind = K::Label, .rect = {212, 45, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox4", .kind = K::ComboBox, .rect = {116, 74, 401, 28}, .fontPx = 16, .tabOrder = 9, .itemHeight = 20},
                    {.name = "Label11", .kind = K::Label, .rect = {220, 109, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit4", .kind = K::Edit, .rect = {116, 135, 401, 32}, .fontPx = 21, .tabOrder = 10},
                    {.name = "Button4", .kind = K::Button, .rect = {116, 181, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 11},
                }},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
