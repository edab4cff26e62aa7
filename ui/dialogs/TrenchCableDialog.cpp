// Form12, cable line in trench (standardized item 4): variant 1 at 0,4 kV, 2 at 6-10 kV; 3, 4 (brick-covered) only when
// left open.
#include "ui/dialogs/TrenchCableDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

}  // namespace

// Returns one table, built on the first call and shared by later callers. Each variant has its own
// heading, list, length edit and button in nearly the same area, so two variants shown together
// would cover each other. Tab numbers run on across the groups, three to a variant, starting at 3
// * (variant - 1): for variant 3 that gives ComboBox3 6, Edit3 7 and Button3 8. A control added in
// one group therefore shifts the numbers of those after it. Names must stay unique across the
// groups, and they don't always follow the variant: variant 1 uses Button2 and variant 2 uses
// Button1.
const DialogTable& TrenchCableDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form12",
        .caption = "Строительство кабельной линии в траншее",
        .left = 347,
        .top = 83,
        .width = 527,
        .height = 222,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 450, .controls = {
                    {.name = "Label3", .kind = K::Label, .rect = {47, 8, 428, 24}, .fontPx = 19, .text = "Строительство кабельной линии в траншее 0,4"},
                    {.name = "Label1", .kind = K::Label, .rect = {171, 33, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {62, 64, 401, 28}, .fontPx = 16, .tabOrder = 0, .itemHeight = 20},
                    {.name = "Label2", .kind = K::Label, .rect = {176, 98, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit1", .kind = K::Edit, .rect = {65, 124, 393, 32}, .fontPx = 21, .tabOrder = 1},
                    {.name = "Button2", .kind = K::Button, .rect = {65, 170, 393, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 2},
                }},
                {.variant = 2, .dropDownMargin = 450, .controls = {
                    {.name = "Label4", .kind = K::Label, .rect = {44, 8, 439, 24}, .fontPx = 19, .text = "Строительство кабельной линии в траншее 6-10"},
                    {.name = "Label5", .kind = K::Label, .rect = {178, 31, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {65, 64, 401, 28}, .fontPx = 16, .tabOrder = 3, .itemHeight = 20},
                    {.name = "Label6", .kind = K::Label, .rect = {185, 97, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit2", .kind = K::Edit, .rect = {67, 122, 393, 32}, .fontPx = 21, .tabOrder = 4},
                    {.name = "Button1", .kind = K::Button, .rect = {67, 170, 393, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
                {.variant = 3, .dropDownMargin = 450, .controls = {
                    {.name = "Label7", .kind = K::Label, .rect = {-4, 99, 626, 24}, .fontPx = 19, .text = "Прокладка 1 КЛ в траншее с покрытием кирпичом 6-10 свыше 150 кВт"},
                    {.name = "Label8", .kind = K::Label, .rect = {185, 32, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox3", .kind = K::ComboBox, .rect = {74, 62, 401, 28}, .fontPx = 16, .tabOrder = 6, .itemHeight = 20},
                    {.name = "Label9", .kind = K::Label, .rect = {190, 95, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit3", .kind = K::Edit, .rect = {74, 127, 401, 32}, .fontPx = 21, .tabOrder = 7},
                    {.name = "Button3", .kind = K::Button, .rect = {74, 170, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 8},
                }},
                {.variant = 4, .dropDownMargin = 450, .controls = {
                    {.name = "Label10", .kind = K::Label, .rect = {-12, 85, 590, 24}, .fontPx = 19, .text = "Прокладка 1 КЛ в траншее с покрытием кирпичом 6-10 до 150 кВт"},
                    {.name = "Label11", .kind = K::Label, .rect = {171, 35, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox4", .kind = K::ComboBox, .rect = {77, 72, 401, 28}, .fontPx = 16, .tabOrder = 9, .itemHeight = 20},
                    {.name = "Label12", .kind = K::Label, .rect = {188, 103, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit4", .kind = K::Edit, .rect = {79, 130, 396, 32}, .fontPx = 21, .tabOrder = 10},
                    {.name = "Button4", .kind = K::Button, .rect = {82, 170, 393, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 11},
                }},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
