/*
 * Describes Form8, where a wire is picked from a list and its length typed in metres, along with
 * the rate rows behind the list. Variants 1 and 2 have separate controls laid over nearly the same
 * area and share kWires, so an edit to a row affects both. Five rows carry a rate per metre and
 * quote a thousand times that figure per kilometre in their text: 549.55009 becomes 549550.09. The
 * sixth is marked by Basis::NoRate, not by its zero, so giving it a rate means changing the basis,
 * the number and the text together.
 */
#include "ui/dialogs/Unit8.h"

namespace tpcalc {
namespace {

// Both variants offer the same wires at the same rates per metre; the last one
// has no approved rate, so Add refuses it.
constexpr RateRow kWires[] = {
    {"изолированный стальной провод сечение до 50 мм2",
     549.55009L, Basis::PerMetre,
     "Тип: изолированный стальной провод сечение до 50 мм2.  Ставка руб/км: 549550.09  Стоимость нужного участка: "},
    {"изолированный стальной провод сечением от 50 до 100 мм2 включительно",
     666.26448L, Basis::PerMetre,
     "Тип: изолированный стальной провод сечением от 50 до 100 мм2 включительно.  Ставка руб/км: 666264.48  Стоимость нужного участка: "},
    {"изолированный алюминиевый провод сечение до 50 мм2",
     1097.17936L, Basis::PerMetre,
     "Тип: изолированный алюминиевый провод сечение до 50 мм2.  Ставка руб/км: 1097179.36  Стоимость нужного участка: "},
    {"изолированный алюминиевый провод сечение от 50 до 100 мм2",
     776.80163L, Basis::PerMetre,
     "Тип: изолированный алюминиевый провод сечение от 50 до 100 мм2.  Ставка руб/км: 776801.63  Стоимость нужного участка: "},
    {"изолированный алюминиевый провод сечение от 100 до 200 мм2 включительно",
     1209.62813L, Basis::PerMetre,
     "Тип: изолированный алюминиевый провод сечение от 100 до 200 мм2 включительно.  Ставка руб/км: 1209628.13  Стоимость нужного участка: "},
    {"неизолированный алюминиевый провод сечение от 200 до 500мм2 включительно", 0.0L, Basis::NoRate, ""},
};

}  // namespace

const DialogSpec& Form8Spec() {
    // Each group names its controls by string, and those names must match the entries in the
    // controls list exactly. The digits do not follow the variant: variant 1 has ComboBox1 and
    // Edit1 but Button2, while variant 2 has ComboBox2 and Edit2 but Button1. Tab order continues
    // from one group into the other, 0 to 2 and then 3 to 5. In the positional ComboBox rows the
    // last number, 16, is the item height and the one before it the tab order.
    static const DialogSpec table{
        .className = "TForm8",
        .objectName = "Form8",
        .caption = "Строительство воздушной линии на металлических опорах",
        .left = 430,
        .top = 147,
        .width = 572,
        .height = 218,
        .controls = {
            {"Label3", ControlKind::Label, 21, 8, 540, 24, 19, "Строительство воздушной линии на металлических опорах"},
            {"Label1", ControlKind::Label, 197, 33, 182, 24, 21, "Выбирете из списка"},
            {"ComboBox1", ControlKind::ComboBox, 92, 64, 385, 24, 13, "", 0, 16},
            {"Label2", ControlKind::Label, 212, 90, 158, 24, 21, "Укажите длину, м"},
            {"Edit1", ControlKind::Edit, 92, 120, 385, 32, 21, "0", 1},
            {"Button2", ControlKind::Button, 92, 160, 385, 41, 19, "Добавить", 2},
            {"Label6", ControlKind::Label, 22, 8, 540, 24, 19, "Строительство воздушной линии на металлических опорах"},
            {"Label4", ControlKind::Label, 199, 33, 182, 24, 21, "Выбирете из списка"},
            {"ComboBox2", ControlKind::ComboBox, 95, 64, 385, 24, 13, "", 3, 16},
            {"Label5", ControlKind::Label, 212, 89, 158, 24, 21, "Укажите длину, м"},
            {"Edit2", ControlKind::Edit, 95, 120, 385, 32, 21, "0", 4},
            {"Button1", ControlKind::Button, 95, 160, 385, 41, 19, "Добавить", 5},
        },
        .groups = {
            {.variant = 1,
             .shows = {"Label3", "Label1", "ComboBox1", "Label2", "Edit1", "Button2"},
             .combo = "ComboBox1",
             .edit = "Edit1",
             .button = "Button2",
             .rows = kWires,
             .dropDownMargin = 350},
            {.variant = 2,
             .shows = {"Label4", "Label5", "ComboBox2", "Label6", "Edit2", "Button1"},
             .combo = "ComboBox2",
             .edit = "Edit2",
             .button = "Button1",
             .rows = kWires,
             .dropDownMargin = 350},
        },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    return table;
}

}  // namespace tpcalc
