// Form2, overhead line on existing poles (standardized item 0): variants 1, 2 at 0,4 kV up to and above 150 kW; 3, 4 at
// 6-10 kV.
#include "ui/dialogs/ExistingPolesLineDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

// Variants 1 and 2 both carry this text. CheckDialogTable accepts that, as it wants control names
// unique across the dialog but counts titles within each group.
constexpr const char* kTitleLow = "Строительство ВЛ по существующим опорам 0.4";
// Shared by variants 3 and 4. A title must differ from kListLabel and kLengthLabel, since IsTitle
// knows it by having neither text; NameGroupInputs then passes that label on when it names the
// group's list and length edit.
constexpr const char* kTitleHigh = "Строительство ВЛ по существующим опорам 6-10";

}  // namespace

// Describes four overlaid groups, one shown for each VariantCode. Variants 1 and 2 look almost the
// same on screen, as do 3 and 4; the variant number tells them apart when WithTariffRows gives the
// lists their rows. Those rows go into a copy owned by the dialog, so this shared table stays
// without any. No group has a caption, so the window title does not change on activation. On close
// Edit1 goes back to "0" and ComboBox1 loses its choice; renaming either control means changing
// the reset lists too, or the dialog's constructor throws.
const DialogTable& ExistingPolesLineDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form2",
        .caption = "Строительство воздушной линии по существующим опорам",
        .left = 277,
        .top = 137,
        .width = 520,
        .height = 219,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 350, .controls = {
                    {.name = "Label3", .kind = K::Label, .rect = {48, 9, 437, 24}, .fontPx = 19, .text = kTitleLow},
                    {.name = "Label1", .kind = K::Label, .rect = {168, 37, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {61, 64, 385, 32}, .fontPx = 21, .tabOrder = 0, .itemHeight = 24},
                    {.name = "Label2", .kind = K::Label, .rect = {181, 96, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit1", .kind = K::Edit, .rect = {61, 120, 385, 32}, .fontPx = 21, .tabOrder = 1},
                    {.name = "Button2", .kind = K::Button, .rect = {61, 160, 385, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 2},
                }},
                {.variant = 2, .dropDownMargin = 350, .controls = {
                    {.name = "Label4", .kind = K::Label, .rect = {48, 9, 437, 24}, .fontPx = 19, .text = kTitleLow},
                    {.name = "Label5", .kind = K::Label, .rect = {168, 37, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {61, 63, 385, 32}, .fontPx = 21, .tabOrder = 3, .itemHeight = 24},
                    {.name = "Label6", .kind = K::Label, .rect = {181, 96, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit2", .kind = K::Edit, .rect = {63, 120, 380, 32}, .fontPx = 21, .tabOrder = 4},
                    {.name = "Button1", .kind = K::Button, .rect = {64, 160, 379, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
                {.variant = 3, .dropDownMargin = 450, .controls = {
                    {.name = "Label7", .kind = K::Label, .rect = {43, 8, 448, 24}, .fontPx = 19, .text = kTitleHigh},
                    {.name = "Label8", .kind = K::Label, .rect = {168, 36, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox3", .kind = K::ComboBox, .rect = {61, 62, 385, 32}, .fontPx = 21, .tabOrder = 6, .itemHeight = 24},
                    {.name = "Label9", .kind = K::Label, .rect = {181, 96, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit3", .kind = K::Edit, .rect = {60, 120, 385, 32}, .fontPx = 21, .tabOrder = 7},
                    {.name = "Button3", .kind = K::Button, .rect = {60, 160, 385, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 8},
                }},
                {.variant = 4, .dropDownMargin = 450, .controls = {
                    {.name = "Label10", .kind = K::Label, .rect = {43, 8, 448, 24}, .fontPx = 19, .text = kTitleHigh},
                    {.name = "Label11", .kind = K::Label, .rect = {167, 36, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox4", .kind = K::ComboBox, .rect = {61, 62, 385, 32}, .fontPx = 21, .tabOrder = 9, .itemHeight = 24},
                    {.name = "Label12", .kind = K::Label, .rect = {181, 95, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit4", .kind = K::Edit, .rect = {61, 121, 385, 32}, .fontPx = 21, .tabOrder = 10},
                    {.name = "Button4", .kind = K::Button, .rect = {60, 160, 385, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 11},
                }},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
