/*
 * Describes Form9, which offers the same choice in four variants, each with a heading, a prompt, a
 * list and a button of its own. The four groups take their rows from kPoints, so its single rate
 * applies to whichever variant is in use. That rate is per kW, so 100 kW comes to 100 x 2239.94 =
 * 223994 roubles, and no length field is needed.
 */
#include "ui/dialogs/Unit9.h"

#include <array>

namespace tpcalc {
namespace {

using K = ControlKind;

// One table for all four groups, per kW.
const std::array<RateRow, 1> kPoints{{
    {"строительство пунктов секционирования (СП, РП)", 2239.94L, Basis::PerKw,
     "Тип: строительство пунктов секционирования (СП, РП).  Ставка руб/км: 2239.94  Стоимость нужного участка: "},
}};

constexpr const char* kListLabel = "Выбирете из списка";
constexpr const char* kAdd = "Добавить";
// Heading of the four groups. The window caption repeats the same words as a literal of its own,
// so a new wording has to be entered in both places.
constexpr const char* kTitle = "Строительство пунктов секционирования";

}  // namespace

const DialogSpec& Form9Spec() {
    // Here the digits do follow the variant: variant 3 uses ComboBox3 and Button3, with Label5 as
    // heading and Label6 as prompt. Positions differ by a few pixels between groups, which cover
    // the same area and are meant to be seen one at a time. Tab order gives two numbers to each
    // group, 0 and 1 up to 6 and 7. A fifth group would need its four controls, a groups entry
    // with its own variant number, and its list named in resetCombos.
    static const DialogSpec table{
        .className = "TForm9",
        .objectName = "Form9",
        .caption = "Строительство пунктов секционирования",
        .left = 450,
        .top = 223,
        .width = 637,
        .height = 143,
        .controls =
            {
                {"Label1", K::Label, 136, 8, 382, 24, 19, kTitle},
                {"Label2", K::Label, 216, 32, 182, 24, 19, kListLabel},
                {"ComboBox1", K::ComboBox, 138, 58, 353, 32, 19, "", 0, 24},
                {"Button1", K::Button, 137, 96, 353, 41, 19, kAdd, 1},

                {"Label3", K::Label, 136, 6, 382, 24, 19, kTitle},
                {"Label4", K::Label, 217, 30, 182, 24, 19, kListLabel},
                {"ComboBox2", K::ComboBox, 139, 56, 353, 32, 19, "", 2, 24},
                {"Button2", K::Button, 138, 94, 353, 41, 19, kAdd, 3},

                {"Label5", K::Label, 136, 6, 382, 24, 19, kTitle},
                {"Label6", K::Label, 215, 30, 182, 24, 19, kListLabel},
                {"ComboBox3", K::ComboBox, 137, 56, 353, 32, 19, "", 4, 24},
                {"Button3", K::Button, 136, 94, 353, 41, 19, kAdd, 5},

                {"Label7", K::Label, 137, 6, 382, 24, 19, kTitle},
                {"Label8", K::Label, 220, 30, 182, 24, 19, kListLabel},
                {"ComboBox4", K::ComboBox, 142, 56, 353, 32, 19, "", 6, 24},
                {"Button4", K::Button, 141, 94, 353, 41, 19, kAdd, 7},
            },
        .groups =
            {
                {.variant = 1,
                 .shows = {"Label1", "Label2", "ComboBox1", "Button1"},
                 .combo = "ComboBox1",
                 .edit = nullptr,
                 .button = "Button1",
                 .rows = kPoints,
                 .dropDownMargin = 220},
                {.variant = 2,
                 .shows = {"Label3", "Label4", "ComboBox2", "Button2"},
                 .combo = "ComboBox2",
                 .edit = nullptr,
                 .button = "Button2",
                 .rows = kPoints,
                 .dropDownMargin = 220},
                {.variant = 3,
                 .shows = {"Label5", "Label6", "ComboBox3", "Button3"},
                 .combo = "ComboBox3",
                 .edit = nullptr,
                 .button = "Button3",
                 .rows = kPoints,
                 .dropDownMargin = 220},
                {.variant = 4,
                 .shows = {"Label7", "Label8", "ComboBox4", "Button4"},
                 .combo = "ComboBox4",
                 .edit = nullptr,
                 .button = "Button4",
                 .rows = kPoints,
                 .dropDownMargin = 220},
            },
        // No lengths here: closing only clears every list.
        .resetEdits = {},
        .resetCombos = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"},
    };
    return table;
}

}  // namespace tpcalc
