// Form8, overhead line on metal poles (standardized item 2): variants 1, 2 at 0,4 kV up to and above 150 kW.
#include "ui/dialogs/MetalPolesLineDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

}  // namespace

// The table is built on the first call and the same object is returned from then on, so pointers
// to it stay valid. Both groups lie over the same area, a few pixels apart (ComboBox1 at x 92,
// ComboBox2 at x 95), and are told apart by variant, the number WithTariffRows looks up together
// with "Form8". Control names are unique across the groups, and the numbering is no guide: Button2
// belongs to variant 1 and Button1 to variant 2. Tab orders run on through the dialog, 0 to 2 and
// then 3 to 5. Rows are left out here and come from the tariff.
const DialogTable& MetalPolesLineDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form8",
        .caption = "Строительство воздушной линии на металлических опорах",
        .left = 430,
        .top = 147,
        .width = 572,
        .height = 218,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 350, .controls = {
                    {.name = "Label3", .kind = K::Label, .rect = {21, 8, 540, 24}, .fontPx = 19, .text = "Строительство воздушной линии на металлических опорах"},
                    {.name = "Label1", .kind = K::Label, .rect = {197, 33, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {92, 64, 385, 24}, .fontPx = 13, .tabOrder = 0, .itemHeight = 16},
                    {.name = "Label2", .kind = K::Label, .rect = {212, 90, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit1", .kind = K::Edit, .rect = {92, 120, 385, 32}, .fontPx = 21, .tabOrder = 1},
                    {.name = "Button2", .kind = K::Button, .rect = {92, 160, 385, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 2},
                }},
                {.variant = 2, .dropDownMargin = 350, .controls = {
                    {.name = "Label6", .kind = K::Label, .rect = {22, 8, 540, 24}, .fontPx = 19, .text = "Строительство воздушной линии на металлических опорах"},
                    {.name = "Label4", .kind = K::Label, .rect = {199, 33, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {95, 64, 385, 24}, .fontPx = 13, .tabOrder = 3, .itemHeight = 16},
                    {.name = "Label5", .kind = K::Label, .rect = {212, 89, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit2", .kind = K::Edit, .rect = {95, 120, 385, 32}, .fontPx = 21, .tabOrder = 4},
                    {.name = "Button1", .kind = K::Button, .rect = {95, 160, 385, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
