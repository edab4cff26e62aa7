// Form11, substations per kW (per-kW item 2): variants 1, 2 at 0,4 kV up to and above 150 kW; 3, 4 at 6-10 kV.
#include "ui/dialogs/PerKwSubstationDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

// Shared by the four group headings, while the caption below holds the same words separately, so
// both need the same edit. The unnamed namespace keeps this constant local to the file, which lets
// another dialog's file have its own kTitle.
constexpr const char* kTitle = "Строительство ТП, РТП, ПС";

}  // namespace

// The table is made on the first call and handed out by reference, so it is the same object for
// every caller. The headings are wrapped labels whose heights differ by group, and the list label
// below sets their limit: in variant 3 the heading starts at 7 and is 31 high, ending at 38, with
// Label6 at 40, so only 2 pixels are spare, against 8 in variant 1 (3 + 30 = 33, Label2 at 41).
// Check that gap before making a heading taller. As no group has an edit, tab orders take two
// numbers a group, and "Form11" with the variant selects the tariff's rows.
const DialogTable& PerKwSubstationDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form11",
        .caption = "Строительство ТП, РТП, ПС",
        .left = 503,
        .top = 207,
        .width = 560,
        .height = 156,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 260, .controls = {
                    {.name = "Label1", .kind = K::WrappedLabel, .rect = {137, 3, 272, 30}, .fontPx = 19, .text = kTitle},
                    {.name = "Label2", .kind = K::Label, .rect = {199, 41, 182, 24}, .fontPx = 19, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {121, 67, 353, 32}, .fontPx = 19, .tabOrder = 0, .itemHeight = 24},
                    {.name = "Button1", .kind = K::Button, .rect = {120, 105, 353, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 1},
                }},
                {.variant = 2, .dropDownMargin = 260, .controls = {
                    {.name = "Label3", .kind = K::WrappedLabel, .rect = {139, 3, 270, 30}, .fontPx = 19, .text = kTitle},
                    {.name = "Label4", .kind = K::Label, .rect = {203, 41, 182, 24}, .fontPx = 19, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {125, 67, 353, 32}, .fontPx = 19, .tabOrder = 2, .itemHeight = 24},
                    {.name = "Button2", .kind = K::Button, .rect = {124, 105, 353, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 3},
                }},
                {.variant = 3, .dropDownMargin = 260, .controls = {
                    {.name = "Label5", .kind = K::WrappedLabel, .rect = {143, 7, 296, 31}, .fontPx = 19, .text = kTitle},
                    {.name = "Label6", .kind = K::Label, .rect = {205, 40, 182, 24}, .fontPx = 19, .text = kListLabel},
                    {.name = "ComboBox3", .kind = K::ComboBox, .rect = {127, 66, 353, 32}, .fontPx = 19, .tabOrder = 4, .itemHeight = 24},
                    {.name = "Button3", .kind = K::Button, .rect = {126, 104, 353, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
                {.variant = 4, .dropDownMargin = 260, .controls = {
                    {.name = "Label7", .kind = K::WrappedLabel, .rect = {139, 3, 263, 24}, .fontPx = 19, .text = kTitle},
                    {.name = "Label8", .kind = K::Label, .rect = {196, 39, 182, 24}, .fontPx = 19, .text = kListLabel},
                    {.name = "ComboBox4", .kind = K::ComboBox, .rect = {118, 65, 353, 32}, .fontPx = 19, .tabOrder = 6, .itemHeight = 24},
                    {.name = "Button4", .kind = K::Button, .rect = {117, 103, 353, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 7},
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
