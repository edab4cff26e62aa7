// Form4, reclosers (standardized items 10, 11): reclosers 2 at 6-10 kV; distribution points 3 at 0,4 kV, 4 at 6-10 kV;
// drilling 1 only when left open.
#include "ui/dialogs/RecloserDistributionPointDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

}  // namespace

// Builds the table on the first call and returns the same object afterwards. Rectangles run left,
// top, width, height, and the four groups occupy the same area, so they are meant to be shown one
// at a time. Variants 2 to 4 mark their length label and edit staysHidden; variant 1 instead
// places them at tops 420 and 462, against a window height of 195. Hidden edits still keep a tab
// number: variant 2 has ComboBox2 at 3, Edit2 at 4, Button1 at 5. Button numbers don't follow
// variants: 1 owns Button2, 2 owns Button1. The reset lists name controls by string, so a rename
// must reach them too.
const DialogTable& RecloserDistributionPointDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form4",
        .caption = "Строительство реклоузеров",
        .left = 450,
        .top = 122,
        .width = 527,
        .height = 195,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 250, .caption = "Строительство реклоузеров", .controls = {
                    {.name = "Label1", .kind = K::Label, .rect = {165, 59, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "Label2", .kind = K::Label, .rect = {201, 420, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Label7", .kind = K::WrappedLabel, .rect = {47, 504, 493, 48}, .fontPx = 19, .text = "Прокладка кабельной линии методом горизонтально- направленного бурения (прокол) 0,4 до 150 кВт"},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {70, 85, 401, 28}, .fontPx = 16, .tabOrder = 0, .itemHeight = 20},
                    {.name = "Edit1", .kind = K::Edit, .rect = {69, 462, 401, 32}, .fontPx = 21, .tabOrder = 1},
                    {.name = "Button2", .kind = K::Button, .rect = {69, 125, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 2},
                }},
                {.variant = 2, .dropDownMargin = 250, .caption = "Строительство реклоузеров", .controls = {
                    {.name = "Label8", .kind = K::WrappedLabel, .rect = {104, 10, 321, 31}, .fontPx = 19, .text = "Строительство реклоузеров 6-10"},
                    {.name = "Label3", .kind = K::Label, .rect = {167, 55, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {66, 83, 401, 28}, .fontPx = 16, .tabOrder = 3, .itemHeight = 20},
                    {.name = "Button1", .kind = K::Button, .rect = {66, 125, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                    {.name = "Label4", .kind = K::Label, .rect = {218, 374, 158, 24}, .fontPx = 21, .text = kLengthLabel, .staysHidden = true},
                    {.name = "Edit2", .kind = K::Edit, .rect = {66, 459, 401, 32}, .fontPx = 21, .tabOrder = 4, .staysHidden = true},
                }},
                {.variant = 3, .dropDownMargin = 250, .caption = "Строительство распределительных пунктов 0.4", .controls = {
                    {.name = "Label9", .kind = K::WrappedLabel, .rect = {40, 7, 441, 34}, .fontPx = 19, .text = "Строительство распределительных пунктов 0.4"},
                    {.name = "Label5", .kind = K::Label, .rect = {163, 52, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox3", .kind = K::ComboBox, .rect = {67, 81, 401, 28}, .fontPx = 16, .tabOrder = 6, .itemHeight = 20},
                    {.name = "Button3", .kind = K::Button, .rect = {67, 132, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 8},
                    {.name = "Label6", .kind = K::Label, .rect = {195, 356, 158, 24}, .fontPx = 21, .text = kLengthLabel, .staysHidden = true},
                    {.name = "Edit3", .kind = K::Edit, .rect = {67, 462, 401, 32}, .fontPx = 21, .tabOrder = 7, .staysHidden = true},
                }},
                {.variant = 4, .dropDownMargin = 250, .caption = "Строительство распределительных пунктов 6-10", .controls = {
                    {.name = "Label12", .kind = K::WrappedLabel, .rect = {39, 7, 451, 33}, .fontPx = 19, .text = "Строительство распределительных пунктов 6-10"},
                    {.name = "Label10", .kind = K::Label, .rect = {159, 53, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox4", .kind = K::ComboBox, .rect = {63, 82, 401, 28}, .fontPx = 16, .tabOrder = 9, .itemHeight = 20},
                    {.name = "Button4", .kind = K::Button, .rect = {63, 133, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 11},
                    {.name = "Label11", .kind = K::Label, .rect = {207, 389, 158, 24}, .fontPx = 21, .text = kLengthLabel, .staysHidden = true},
                    {.name = "Edit4", .kind = K::Edit, .rect = {63, 463, 401, 32}, .fontPx = 21, .tabOrder = 10, .staysHidden = true},
                }},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
