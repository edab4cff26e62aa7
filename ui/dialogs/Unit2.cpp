/*
 * Describes a dialog that prices overhead wires on existing poles by length. Two rate tables, one
 * for each voltage level, serve four variants: 1 and 2 share the low-voltage rows, 3 and 4 the
 * 6-10 kV rows. Each group links its variant to a list, a length edit, a button and one of the
 * tables, all by control name. Rates are held per metre while the report texts quote them per
 * kilometre, so the two must be changed together: 371.32203 in the first row appears as 371322.03
 * in its text.
 */
#include "ui/dialogs/Unit2.h"

#include <array>

namespace tpcalc {
namespace {

using K = ControlKind;

// 0,4 kV wires, shared by variants 1 and 2.
const std::array<RateRow, 5> kLowVoltage{{
    {"изолированный стальной провод сечением до 50 мм2", 371.32203L, Basis::PerMetre,
     "Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 371322.03  Стоимость нужного участка: "},
    {"изолированный стальной провод сечением от 50 до 100 мм2", 468.35153L, Basis::PerMetre,
     "Тип: изолированный стальной провод сечением от 50 до 100 мм2.  Ставка руб/км: 468351.53  Стоимость нужного участка: "},
    {"изолированный стальной провод сечением от 100 до 200 мм2", 683.00078L, Basis::PerMetre,
     "Тип: изолированный стальной провод сечением от 100 до 200 мм2 включительно.  Ставка руб/км: 683000.78  Стоимость нужного участка: "},
    {"изолированный алюминиевый провод сесением до 50 мм2", 509.64176L, Basis::PerMetre,
     "Тип: изолированный алюминиевый провод сечением до 50 мм2.  Ставка руб/км: 509641.76  Стоимость нужного участка: "},
    {"изолированный алюминиевый провод сечением от 50 до 100 мм2", 414.1325L, Basis::PerMetre,
     "Тип: изолированный алюминиевый провод сечением от 50 до 100 мм2.  Ставка руб/км: 414132.50  Стоимость нужного участка: "},
}};

// 6-10 kV wires, shared by variants 3 and 4.
const std::array<RateRow, 3> kHighVoltage{{
    {"изолированный стальной провод сечение от 100 до 200 мм2 включительно", 272.82907L, Basis::PerMetre,
     "Тип: изолированный стальной провод сечение от 100 до 200 мм2 включительно.  Ставка руб/км: 272829.07  Стоимость нужного участка: "},
    {"изолированный влюминиевый провод сечение до 50 мм2", 715.09313L, Basis::PerMetre,
     "Тип: изолированный влюминиевый провод сечение до 50 мм2.  Ставка руб/км: 715093.13  Стоимость нужного участка: "},
    {"неизолированный медный провод сечение от 50 до 100 мм2 включительно", 50.87443L, Basis::PerMetre,
     "Тип: неизолированный медный провод сечение от 50 до 100 мм2 включительно.  Ставка руб/км: 50874.43  Стоимость нужного участка: "},
}};

// These constants sit in the unnamed namespace, so other source files can define the same names
// with different text without a link clash.
constexpr const char* kListLabel = "Выбирете из списка";
// The unit matters: lengths are asked for in metres because the rows carry per-metre rates.
constexpr const char* kLengthLabel = "Укажите длину, м";
constexpr const char* kAdd = "Добавить";
// Heading of variants 1 and 2, which look alike on screen; only the variant number and the control
// names tell them apart.
constexpr const char* kTitleLow = "Строительство ВЛ по существующим опорам 0.4";
// Heading of variants 3 and 4. It is wider than the low-voltage one, 448 against 437 pixels, and
// so starts further left, at 43 instead of 48.
constexpr const char* kTitleHigh = "Строительство ВЛ по существующим опорам 6-10";

}  // namespace

// Hands out one shared description by const reference; callers can read it but can't adjust it for
// a single showing.
const DialogSpec& Form2Spec() {
    // Control rows are positional, ending in text, tab order and, for lists, item height. Edits
    // start with the text "0". The groups lie on top of one another, so shows must name all six
    // controls of its variant and none of another's. Tab orders run on in threes from 3 * (variant
    // - 1): variant 4 has ComboBox4 at 9, Edit4 at 10 and Button4 at 11. Watch the buttons when
    // wiring a group: variant 1 uses Button2 and variant 2 uses Button1. The drop-down margin is
    // 350 for the low-voltage lists and 450 for the 6-10 kV ones.
    static const DialogSpec table{
        .className = "TForm2",
        .objectName = "Form2",
        .caption = "Строительство воздушной линии по существующим опорам",
        .left = 277,
        .top = 137,
        .width = 520,
        .height = 219,
        .controls =
            {
                {"Label3", K::Label, 48, 9, 437, 24, 19, kTitleLow},
                {"Label1", K::Label, 168, 37, 182, 24, 21, kListLabel},
                {"ComboBox1", K::ComboBox, 61, 64, 385, 32, 21, "", 0, 24},
                {"Label2", K::Label, 181, 96, 158, 24, 21, kLengthLabel},
                {"Edit1", K::Edit, 61, 120, 385, 32, 21, "0", 1},
                {"Button2", K::Button, 61, 160, 385, 41, 19, kAdd, 2},

                {"Label4", K::Label, 48, 9, 437, 24, 19, kTitleLow},
                {"Label5", K::Label, 168, 37, 182, 24, 21, kListLabel},
                {"ComboBox2", K::ComboBox, 61, 63, 385, 32, 21, "", 3, 24},
                {"Label6", K::Label, 181, 96, 158, 24, 21, kLengthLabel},
                {"Edit2", K::Edit, 63, 120, 380, 32, 21, "0", 4},
                {"Button1", K::Button, 64, 160, 379, 41, 19, kAdd, 5},

                {"Label7", K::Label, 43, 8, 448, 24, 19, kTitleHigh},
                {"Label8", K::Label, 168, 36, 182, 24, 21, kListLabel},
                {"ComboBox3", K::ComboBox, 61, 62, 385, 32, 21, "", 6, 24},
                {"Label9", K::Label, 181, 96, 158, 24, 21, kLengthLabel},
                {"Edit3", K::Edit, 60, 120, 385, 32, 21, "0", 7},
                {"Button3", K::Button, 60, 160, 385, 41, 19, kAdd, 8},

                {"Label10", K::Label, 43, 8, 448, 24, 19, kTitleHigh},
                {"Label11", K::Label, 167, 36, 182, 24, 21, kListLabel},
                {"ComboBox4", K::ComboBox, 61, 62, 385, 32, 21, "", 9, 24},
                {"Label12", K::Label, 181, 95, 158, 24, 21, kLengthLabel},
                {"Edit4", K::Edit, 61, 121, 385, 32, 21, "0", 10},
                {"Button4", K::Button, 60, 160, 385, 41, 19, kAdd, 11},
            },
        .groups =
            {
                {.variant = 1,
                 .shows = {"Label3", "Label1", "ComboBox1", "Label2", "Edit1", "Button2"},
                 .combo = "ComboBox1",
                 .edit = "Edit1",
                 .button = "Button2",
                 .rows = kLowVoltage,
                 .dropDownMargin = 350},
                {.variant = 2,
                 .shows = {"Label4", "Label5", "ComboBox2", "Label6", "Edit2", "Button1"},
                 .combo = "ComboBox2",
                 .edit = "Edit2",
                 .button = "Button1",
                 .rows = kLowVoltage,
                 .dropDownMargin = 350},
                {.variant = 3,
                 .shows = {"Label7", "Label8", "ComboBox3", "Label9", "Edit3", "Button3"},
                 .combo = "ComboBox3",
                 .edit = "Edit3",
                 .button = "Button3",
                 .rows = kHighVoltage,
                 .dropDownMargin = 450},
                {.variant = 4,
                 .shows = {"Label10", "Label11", "ComboBox4", "Label12", "Edit4", "Button4"},
                 .combo = "ComboBox4",
                 .edit = "Edit4",
                 .button = "Button4",
                 .rows = kHighVoltage,
                 .dropDownMargin = 450},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    return table;
}

}  // namespace tpcalc
