// Form9, sectioning points per kW (per-kW item 1): variants 1, 2 at 0,4 kV up to and above 150 kW; 3, 4 at 6-10 kV.
#include "ui/dialogs/PerKwSectioningDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

// The heading of all four groups, so the voltage and power range of the group on show can't be
// read from it. The window caption below repeats the text as its own literal: a change of wording
// has to be made in both places.
constexpr const char* kTitle = "Строительство пунктов секционирования";

}  // namespace

// Returns one table, created on the first call, that all callers share. The variant number is what
// separates the groups, as their headings are identical; with "Form9" it forms the key by which
// WithTariffRows finds a group's rows and VAT factor, so renumbering a group would give it another
// measure's prices. The groups are placed over one another with offsets of a few pixels. Variant 1
// sits lowest: its button starts at 96 and is 41 high, ending at 137 of the window's 143, while
// the other three end at 135. Tab orders continue from group to group, 0 to 7.
const DialogTable& PerKwSectioningDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form9",
        .caption = "Строительство пунктов секционирования",
        .left = 450,
        .top = 223,
        .width = 637,
        .height = 143,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 220, .controls = {
                    {.name = "Label1", .kind = K::Label, .rect = {136, 8, 382, 24}, .fontPx = 19, .text = kTitle},
                    {.name = "Label2", .kind = K::Label, .rect = {216, 32, 182, 24}, .fontPx = 19, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {138, 58, 353, 32}, .fontPx = 19, .tabOrder = 0, .itemHeight = 24},
                    {.name = "Button1", .kind = K::Button, .rect = {137, 96, 353, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 1},
                }},
                {.variant = 2, .dropDownMargin = 220, .controls = {
                    {.name = "Label3", .kind = K::Label, .rect = {136, 6, 382, 24}, .fontPx = 19, .text = kTitle},
                    {.name = "Label4", .kind = K::Label, .rect = {217, 30, 182, 24}, .fontPx = 19, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {139, 56, 353, 32}, .fontPx = 19, .tabOrder = 2, .itemHeight = 24},
                    {.name = "Button2", .kind = K::Button, .rect = {138, 94, 353, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 3},
                }},
                {.variant = 3, .dropDownMargin = 220, .controls = {
                    {.name = "Label5", .kind = K::Label, .rect = {136, 6, 382, 24}, .fontPx = 19, .text = kTitle},
                    {.name = "Label6", .kind = K::Label, .rect = {215, 30, 182, 24}, .fontPx = 19, .text = kListLabel},
                    {.name = "ComboBox3", .kind = K::ComboBox, .rect = {137, 56, 353, 32}, .fontPx = 19, .tabOrder = 4, .itemHeight = 24},
                    {.name = "Button3", .kind = K::Button, .rect = {136, 94, 353, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
                {.variant = 4, .dropDownMargin = 220, .controls = {
                    {.name = "Label7", .kind = K::Label, .rect = {137, 6, 382, 24}, .fontPx = 19, .text = kTitle},
                    {.name = "Label8", .kind = K::Label, .rect = {220, 30, 182, 24}, .fontPx = 19, .text = kListLabel},
                    {.name = "ComboBox4", .kind = K::ComboBox, .rect = {142, 56, 353, 32}, .fontPx = 19, .tabOrder = 6, .itemHeight = 24},
                    {.name = "Button4", .kind = K::Button, .rect = {141, 94, 353, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 7},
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
