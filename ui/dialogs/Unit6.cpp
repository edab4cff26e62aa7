/*
 * Describes Form6, a window for choosing a wire and entering a length in metres, together with the
 * rates to charge. Two groups, variants 1 and 2, each have their own list, length field and button
 * but draw on the same kWires rows, so a changed rate reaches both. The stored rate is per metre
 * while the row's text quotes it per kilometre: 577.10192 against 577101.92. A length of 250 m of
 * that wire therefore comes to 144275.48 roubles.
 */
#include "ui/dialogs/Unit6.h"

namespace tpcalc {
namespace {

// Both variants offer the same wires at the same rates per metre.
constexpr RateRow kWires[] = {
    {"изолированный стальной провод сечением до 50 мм2",
     577.10192L, Basis::PerMetre,
     "Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 577101.92  Стоимость нужного участка: "},
    {"изолированный стальной провод сечение от 50 до 100 мм2 включительно",
     702.59084L, Basis::PerMetre,
     "Тип: изолированный стальной провод сечение от 50 до 100 мм2 включительно.  Ставка руб/км: 702590.84  Стоимость нужного участка: "},
    {"изолированный алюминиевый провод сечением от 50 до 100 мм2 влючительно",
     141.38476L, Basis::PerMetre,
     "Тип: изолированный алюминиевый провод сечением от 50 до 100 мм2 влючительно.  Ставка руб/км: 141384.76  Стоимость нужного участка: "},
};

}  // namespace

const DialogSpec& Form6Spec() {
    // Controls are given by position: name, kind, left, top, width, height, font pixels, text, tab
    // order and, for lists, item height. The empty text in a ComboBox row has to stay, since it
    // keeps the next two numbers in the tab order and item height places. Button numbers run
    // against the variants: variant 1 uses Button2 and variant 2 uses Button1, so pair them by the
    // groups below and not by their digits.
    static const DialogSpec table{
        .className = "TForm6",
        .objectName = "Form6",
        .caption = "Строительство воздушной линии на деревянных опорах",
        .left = 530,
        .top = 131,
        .width = 560,
        .height = 242,
        .controls = {
            {"Label3", ControlKind::Label, 28, 8, 515, 24, 19, "Строительство воздушной линии на деревянных опорах"},
            {"Label1", ControlKind::Label, 173, 33, 182, 24, 21, "Выбирете из списка"},
            {"ComboBox1", ControlKind::ComboBox, 104, 64, 385, 32, 21, "", 0, 24},
            {"Label2", ControlKind::Label, 187, 101, 158, 24, 21, "Укажите длину, м"},
            {"Edit1", ControlKind::Edit, 103, 128, 385, 32, 21, "0", 1},
            {"Button2", ControlKind::Button, 103, 177, 385, 41, 19, "Добавить", 2},
            {"Label6", ControlKind::Label, 27, 8, 515, 24, 19, "Строительство воздушной линии на деревянных опорах"},
            {"Label4", ControlKind::Label, 173, 34, 182, 24, 21, "Выбирете из списка"},
            {"ComboBox2", ControlKind::ComboBox, 104, 64, 385, 32, 21, "", 3, 24},
            {"Label5", ControlKind::Label, 186, 99, 158, 24, 21, "Укажите длину, м"},
            {"Edit2", ControlKind::Edit, 104, 128, 385, 32, 21, "0", 4},
            {"Button1", ControlKind::Button, 104, 176, 385, 41, 19, "Добавить", 5},
        },
        .groups = {
            {.variant = 1,
             .shows = {"Label3", "Label1", "ComboBox1", "Label2", "Edit1", "Button2"},
             .combo = "ComboBox1",
             .edit = "Edit1",
             .button = "Button2",
             .rows = kWires,
             .dropDownMargin = 450},
            {.variant = 2,
             .shows = {"Label4", "Label5", "ComboBox2", "Label6", "Edit2", "Button1"},
             .combo = "ComboBox2",
             .edit = "Edit2",
             .button = "Button1",
             .rows = kWires,
             .dropDownMargin = 450},
        },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    return table;
}

}  // namespace tpcalc
