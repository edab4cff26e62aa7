// Form20, cable line in channels (standardized items 6, 7): channels 1 at 0,4 kV, 2 at 6-10 kV; tunnels 3 at 0,4 kV, 4
// only when left open.
#include "ui/dialogs/ChannelTunnelCableDialog.h"

namespace tpcalc {
namespace {

using K = ControlKind;

}  // namespace

// Returns one constant table for a window of four groups, built on the first call and kept from
// then on, so MeasureDialog can hold a pointer to it. The groups lie over one another in the same
// 599 by 217 area: their controls start hidden, FormActivate shows the group whose variant equals
// VariantCode, and closing hides them again. Control names must differ across the groups, because
// the dialog keeps its widgets in a single map by name. Activation also sets the window caption,
// so variants 3 and 4 replace the starting one. tabOrder runs from 0 to 11, three to a group:
// list, length, button.
const DialogTable& ChannelTunnelCableDialog() {
    // One control a row, as the window lays them out.
    // clang-format off
    static const DialogTable table{
        .objectName = "Form20",
        .caption = "Строительство кабельной линии в каналах",
        .left = 733,
        .top = 180,
        .width = 599,
        .height = 217,
        .groups =
            {
                {.variant = 1, .dropDownMargin = 350, .caption = "Строительство кабельной линии в каналах", .controls = {
                    {.name = "Label7", .kind = K::Label, .rect = {79, 3, 420, 24}, .fontPx = 19, .text = "Строительство кабельной линии в каналах 0,4"},
                    {.name = "Label1", .kind = K::Label, .rect = {199, 32, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox1", .kind = K::ComboBox, .rect = {104, 58, 401, 28}, .fontPx = 16, .tabOrder = 0, .itemHeight = 20},
                    {.name = "Label2", .kind = K::Label, .rect = {203, 89, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit1", .kind = K::Edit, .rect = {103, 115, 401, 32}, .fontPx = 21, .tabOrder = 1},
                    {.name = "Button2", .kind = K::Button, .rect = {103, 154, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 2},
                }},
                {.variant = 2, .dropDownMargin = 350, .caption = "Строительство кабельной линии в каналах", .controls = {
                    {.name = "Label8", .kind = K::Label, .rect = {72, 3, 431, 24}, .fontPx = 19, .text = "Строительство кабельной линии в каналах 6-10"},
                    {.name = "Label3", .kind = K::Label, .rect = {205, 32, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox2", .kind = K::ComboBox, .rect = {104, 60, 401, 28}, .fontPx = 16, .tabOrder = 3, .itemHeight = 20},
                    {.name = "Label4", .kind = K::Label, .rect = {208, 87, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit2", .kind = K::Edit, .rect = {104, 116, 401, 32}, .fontPx = 21, .tabOrder = 4},
                    {.name = "Button1", .kind = K::Button, .rect = {104, 158, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 5},
                }},
                {.variant = 3, .dropDownMargin = 350, .caption = "Строительство кабельной линии в туннелях и коллекторах", .controls = {
                    {.name = "Label9", .kind = K::Label, .rect = {0, 2, 565, 24}, .fontPx = 19, .text = "Строительство кабельной линии в туннелях и коллекторах 0.4"},
                    {.name = "Label5", .kind = K::Label, .rect = {200, 27, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox3", .kind = K::ComboBox, .rect = {104, 56, 401, 28}, .fontPx = 16, .tabOrder = 6, .itemHeight = 20},
                    {.name = "Label6", .kind = K::Label, .rect = {208, 91, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit3", .kind = K::Edit, .rect = {104, 117, 401, 32}, .fontPx = 21, .tabOrder = 7},
                    {.name = "Button3", .kind = K::Button, .rect = {104, 163, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 8},
                }},
                {.variant = 4, .dropDownMargin = 250, .caption = "Строительство кабельной линии в туннелях и коллекторах", .controls = {
                    {.name = "Label12", .kind = K::Label, .rect = {4, 2, 576, 24}, .fontPx = 19, .text = "Строительство кабельной линии в туннелях и коллекторах 6-10"},
                    {.name = "Label10", .kind = K::Label, .rect = {196, 27, 182, 24}, .fontPx = 21, .text = kListLabel},
                    {.name = "ComboBox4", .kind = K::ComboBox, .rect = {100, 56, 401, 28}, .fontPx = 16, .tabOrder = 9, .itemHeight = 20},
                    {.name = "Label11", .kind = K::Label, .rect = {204, 91, 158, 24}, .fontPx = 21, .text = kLengthLabel},
                    {.name = "Edit4", .kind = K::Edit, .rect = {100, 117, 401, 32}, .fontPx = 21, .tabOrder = 10},
                    {.name = "Button4", .kind = K::Button, .rect = {100, 163, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 11},
                }},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    // clang-format on
    return table;
}

}  // namespace tpcalc
