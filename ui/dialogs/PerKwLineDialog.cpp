// Form7, power lines per kW (per-kW item 0): variants 1, 2 at 0,4 kV up to and above 150 kW; 3, 4 at 6-10 kV.
#include "ui/dialogs/PerKwLineDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

}  // namespace

// Built once, on the first call, and shared by reference afterwards. The four groups occupy the
// same area, each with just a list and a button, so tab orders go in pairs: variant 3 has 4 and 5,
// that is 2 * (3 - 1) and the next. A new group has to continue the sequence and use names not yet
// taken in the dialog, and its list belongs in resetCombos, which refers to controls by name. The
// titles leave little room to grow: Label7 starts at 2 and is 620 wide, ending at 622 in a window
// 625 wide. Rows are filled in from the tariff by WithTariffRows, matched on "Form7" and the
// variant.
const DialogTable& PerKwLineDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form7",
        .caption = "Строительство линий электропередачи (ЛЭП) 0,4 кВ",
        .left = 419,
        .top = 230,
        .width = 625,
        .height = 146,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 250, .controls = {
                    {.name = "Label1", .kind = K::Label, .rect = {24, 8, 573, 24}, .fontPx = 19, .text = "Строительство линий электропередачи (ЛЭП) 0,4 кВ до 150 кВт"},
                    {.name = "Label5", .kind = K::Label, .rect = {223, 34, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {144, 64, 361, 32}, .fontPx = 19, .tabOrder = 0, .itemHeight = 24},
                    {.name = "Button1", .kind = K::Button, .rect = {144, 104, 361, 33}, .fontPx = 19, .text = kAdd, .tabOrder = 1},
                }},
                {.variant = 2, .dropDownMargin = 250, .controls = {
                    {.name = "Label2", .kind = K::Label, .rect = {8, 7, 609, 24}, .fontPx = 19, .text = "Строительство линий электропередачи (ЛЭП) 0,4 кВ свыше 150 кВт"},
                    {.name = "Label3", .kind = K::Label, .rect = {210, 33, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {131, 63, 361, 32}, .fontPx = 19, .tabOrder = 2, .itemHeight = 24},
                    {.name = "Button2", .kind = K::Button, .rect = {131, 103, 361, 33}, .fontPx = 19, .text = kAdd, .tabOrder = 3},
                }},
                {.variant = 3, .dropDownMargin = 250, .controls = {
                    {.name = "Label4", .kind = K::Label, .rect = {8, 7, 584, 24}, .fontPx = 19, .text = "Строительство линий электропередачи (ЛЭП) 6-10 кВ до 150 кВт"},
                    {.name = "Label6", .kind = K::Label, .rect = {223, 33, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox3", .kind = K::ComboBox, .rect = {144, 63, 361, 32}, .fontPx = 19, .tabOrder = 4, .itemHeight = 24},
                    {.name = "Button3", .kind = K::Button, .rect = {144, 103, 361, 33}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
                {.variant = 4, .dropDownMargin = 250, .controls = {
                    {.name = "Label7", .kind = K::Label, .rect = {2, 6, 620, 24}, .fontPx = 19, .text = "Строительство линий электропередачи (ЛЭП) 6-10 кВ свыше 150 кВт"},
                    {.name = "Label8", .kind = K::Label, .rect = {207, 29, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox4", .kind = K::ComboBox, .rect = {128, 59, 361, 32}, .fontPx = 19, .tabOrder = 6, .itemHeight = 24},
                    {.name = "Button4", .kind = K::Button, .rect = {128, 99, 361, 33}, .fontPx = 19, .text = kAdd, .tabOrder = 7},
                }},
            },
        // No lengths here: closing only clears every list.
        .resetEdits = {},
        .resetCombos = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
