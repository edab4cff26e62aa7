// Form16, cable line in blocks (standardized item 5): variant 1 at 0,4 kV, 2 at 6-10 kV; 3, 4 (two lines) only when
// left open.
#include "ui/dialogs/BlockCableDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// four groups occupy largely the same area: ComboBox1 spans 62 to 90 from the top and ComboBox2 59
// to 87, so the layout works with one group visible at a time. Tab order runs on through the
// groups as list, edit, button: 0 to 2 for variant 1, 3 to 5 for variant 2, up to 11 for variant
// 4; labels have none. The reset lists refer to controls by name, so renaming Edit1 or ComboBox1
// means changing them there too. Designated initialisers must stay in the order the fields are
// declared.
const DialogTable& BlockCableDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form16",
        .caption = "Строительство кабельной линии в блоках",
        .left = 315,
        .top = 117,
        .width = 501,
        .height = 213,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 450, .controls = {
                    {.name = "Label3", .kind = K::Label, .rect = {39, 8, 411, 24}, .fontPx = 19, .text = "Строительство кабельной линии в блоках 0,4"},
                    {.name = "Label1", .kind = K::Label, .rect = {148, 33, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {48, 62, 401, 28}, .fontPx = 16, .tabOrder = 0, .itemHeight = 20},
                    {.name = "Label2", .kind = K::Label, .rect = {160, 96, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit1", .kind = K::Edit, .rect = {50, 121, 396, 32}, .fontPx = 21, .tabOrder = 1},
                    {.name = "Button2", .kind = K::Button, .rect = {51, 162, 395, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 2},
                }},
                {.variant = 2, .dropDownMargin = 300, .controls = {
                    {.name = "Label4", .kind = K::Label, .rect = {36, 9, 422, 24}, .fontPx = 19, .text = "Строительство кабельной линии в блоках 6-10"},
                    {.name = "Label5", .kind = K::Label, .rect = {141, 34, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {49, 59, 401, 28}, .fontPx = 16, .tabOrder = 3, .itemHeight = 20},
                    {.name = "Label6", .kind = K::Label, .rect = {153, 89, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit2", .kind = K::Edit, .rect = {50, 115, 397, 32}, .fontPx = 21, .tabOrder = 4},
                    {.name = "Button1", .kind = K::Button, .rect = {51, 155, 396, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
                {.variant = 3, .dropDownMargin = 450, .controls = {
                    {.name = "Label7", .kind = K::Label, .rect = {42, 209, 590, 24}, .fontPx = 19, .text = "Прокладка 2 КЛ в траншее с покрытием кирпичом 6-10 до 150 кВт"},
                    {.name = "Label8", .kind = K::Label, .rect = {151, 34, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox3", .kind = K::ComboBox, .rect = {50, 61, 401, 28}, .fontPx = 16, .tabOrder = 6, .itemHeight = 20},
                    {.name = "Label9", .kind = K::Label, .rect = {165, 90, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit3", .kind = K::Edit, .rect = {50, 115, 397, 32}, .fontPx = 21, .tabOrder = 7},
                    {.name = "Button3", .kind = K::Button, .rect = {50, 155, 397, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 8},
                }},
                {.variant = 4, .dropDownMargin = 450, .controls = {
                    {.name = "Label10", .kind = K::Label, .rect = {14, 216, 626, 24}, .fontPx = 19, .text = "Прокладка 2 КЛ в траншее с покрытием кирпичом 6-10 свыше 150 кВт"},
                    {.name = "Label11", .kind = K::Label, .rect = {143, 32, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox4", .kind = K::ComboBox, .rect = {52, 58, 401, 28}, .fontPx = 16, .tabOrder = 9, .itemHeight = 20},
                    {.name = "Label12", .kind = K::Label, .rect = {152, 89, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit4", .kind = K::Edit, .rect = {52, 115, 393, 32}, .fontPx = 21, .tabOrder = 10},
                    {.name = "Button4", .kind = K::Button, .rect = {52, 154, 393, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 11},
                }},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
