/*
 * Describes a dialog that prices cable by length for two kinds of work: galleries and overpasses
 * in variants 1 and 2, horizontal drilling in 3 and 4. Unlike a shared table, each variant has
 * rate rows of its own, four for 0,4 kV drilling and one for each of the others. A group joins
 * those rows to its list, length edit and button by control name, and also sets a window caption
 * and a VAT factor. Rates are per metre, but the report texts spell them per kilometre: 7670.14835
 * reads 7670148.35, so both must be edited together.
 */
#include "ui/dialogs/Unit3.h"

namespace tpcalc {

namespace {

// Galleries and overpasses, 0,4 kV: roubles per metre.
constexpr RateRow kGalleries04[] = {
    {"многожильный с резиновой и пластмассовой изоляцией провод сечением от 50 до 100 мм2 включительно",
     1966.36168L, Basis::PerMetre,
     "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 50 до 100 мм2 включительно.  Ставка руб/км: 1966361.68  Стоимость нужного участка: "},
};

// Galleries and overpasses, 6-10 kV: roubles per metre.
constexpr RateRow kGalleries610[] = {
    {"многожильный с бумажной изоляцией провод сечением от 200 до 500 мм2 включительно",
     3708.66661L, Basis::PerMetre,
     "Тип: многожильный с бумажной изоляцией провод сечением от 200 до 500 мм2 включительно.  Ставка руб/км: 3708666.61  Стоимость нужного участка: "},
};

// Horizontal drilling, 0,4 kV: roubles per metre.
constexpr RateRow kDrilling04[] = {
    {"многожильный с резиновой и пластмассовой изоляцией провод сечением от 50 до 100 мм2",
     11190.27749L, Basis::PerMetre,
     "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 50 до 100 мм2.  Ставка руб/км: 11190277.49  Стоимость нужного участка: "},
    {"многожильный с резиновой и пластмассовой изоляцией провод сечением от 100 до 200 мм2 включительно",
     7670.14835L, Basis::PerMetre,
     "Тип: многожильный с резиновой и пластмассовой изоляцией провод сечением от 100 до 200 мм2 включительно.  Ставка руб/км: 7670148.35  Стоимость нужного участка: "},
    {"многожильный с бумажной изоляцией провод сечением от 50 до 100 мм2",
     13194.71413L, Basis::PerMetre,
     "Тип: многожильный с бумажной изоляцией провод сечением от 50 до 100 мм2.  Ставка руб/км: 13194714.13  Стоимость нужного участка: "},
    {"многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 включительно",
     12701.75375L, Basis::PerMetre,
     "Тип: многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 включительно.  Ставка руб/км: 12701753.75  Стоимость нужного участка: "},
};

// Horizontal drilling, 6-10 kV: roubles per metre.
constexpr RateRow kDrilling610[] = {
    {"многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 включительно",
     17197.11038L, Basis::PerMetre,
     "Тип: многожильный с бумажной изоляцией провод сечением от 100 до 200 мм2 включительно.  Ставка руб/км: 17197110.38  Стоимость нужного участка: "},
};

}  // namespace

// Builds the description on the first call and returns the same object from then on. The rate
// arrays above are constants with static storage, so they stay in place for as long as the
// description is used. The rows can be reordered only with care: a row's list text, rate and
// report text belong together, and three of the four drilling rows for 0,4 kV differ from a
// neighbour just in insulation or cross-section.
const DialogSpec& Form3Spec() {
    // Most controls are positional, but Label9 uses field names so that it can set opaque without
    // filling in the tab order and item height before it. Its box runs from -2 to 46, exactly
    // where Label5 begins. The four groups share one area, so shows has to list the full set for
    // its variant; its order there differs from the control list. Numbers in names mislead:
    // variant 1 uses Button2, variant 2 uses Button1, and the heading of variant 4 is Label12.
    // Each group repeats its caption because the one set for the window fits only variants 1 and
    // 2.
    static const DialogSpec table{
        .className = "TForm3",
        .objectName = "Form3",
        .caption = "Строительство кабельно линии в галлереях и эстакадах",
        .left = 787,
        .top = 178,
        .width = 610,
        .height = 266,
        .resizable = true,
        .outerSize = true,
        .controls =
            {
                {"Label7", ControlKind::Label, 31, 23, 543, 24, 19, "Строительство кабельно линии в галлереях и эстакадах 0,4"},
                {"Label1", ControlKind::Label, 213, 47, 182, 24, 21, "Выбирете из списка"},
                {"ComboBox1", ControlKind::ComboBox, 118, 73, 401, 28, 16, "", 0, 20},
                {"Label2", ControlKind::Label, 217, 104, 158, 24, 21, "Укажите длину, м"},
                {"Edit1", ControlKind::Edit, 117, 130, 401, 32, 21, "0", 1},
                {"Button2", ControlKind::Button, 117, 169, 401, 41, 19, "Добавить", 2},
                {"Label8", ControlKind::Label, 24, 26, 554, 24, 19, "Строительство кабельно линии в галлереях и эстакадах 6-10"},
                {"Label3", ControlKind::Label, 219, 47, 182, 24, 21, "Выбирете из списка"},
                {"ComboBox2", ControlKind::ComboBox, 118, 75, 401, 28, 16, "", 3, 20},
                {"Label4", ControlKind::Label, 222, 102, 158, 24, 21, "Укажите длину, м"},
                {"Edit2", ControlKind::Edit, 118, 131, 401, 32, 21, "0", 4},
                {"Button1", ControlKind::Button, 118, 173, 401, 41, 19, "Добавить", 5},
                {.name = "Label9", .kind = ControlKind::WrappedLabel, .left = 9, .top = -2, .width = 568,
                 .height = 48, .fontPx = 19,
                 .text = "Строительство кабельной линии методом горизонтального наклонного бурения (прокол) 0,4",
                 .opaque = true},
                {"Label5", ControlKind::Label, 225, 46, 182, 24, 21, "Выбирете из списка"},
                {"ComboBox3", ControlKind::ComboBox, 120, 75, 401, 28, 16, "", 6, 20},
                {"Label6", ControlKind::Label, 224, 110, 158, 24, 21, "Укажите длину, м"},
                {"Edit3", ControlKind::Edit, 120, 136, 401, 32, 21, "0", 7},
                {"Button3", ControlKind::Button, 120, 182, 401, 41, 19, "Добавить", 8},
                {"Label12", ControlKind::WrappedLabel, 6, -1, 579, 50, 19, "Строительство кабельной линии методом горизонтального наклонного бурения (прокол) 6-10"},
                {"Label10", ControlKind::Label, 212, 45, 182, 24, 21, "Выбирете из списка"},
                {"ComboBox4", ControlKind::ComboBox, 116, 74, 401, 28, 16, "", 9, 20},
                {"Label11", ControlKind::Label, 220, 109, 158, 24, 21, "Укажите длину, м"},
                {"Edit4", ControlKind::Edit, 116, 135, 401, 32, 21, "0", 10},
                {"Button4", ControlKind::Button, 116, 181, 401, 41, 19, "Добавить", 11},
            },
        .groups =
            {
                {
                    .variant = 1,
                    .shows = {"Label2", "Label1", "Label7", "ComboBox1", "Edit1", "Button2"},
                    .combo = "ComboBox1",
                    .edit = "Edit1",
                    .button = "Button2",
                    .rows = kGalleries04,
                    .vatFactor = kVat20,
                    .dropDownMargin = 250,
                    .caption = "Строительство кабельно линии в галлереях и эстакадах",
                },
                {
                    .variant = 2,
                    .shows = {"Label8", "Label3", "Label4", "ComboBox2", "Edit2", "Button1"},
                    .combo = "ComboBox2",
                    .edit = "Edit2",
                    .button = "Button1",
                    .rows = kGalleries610,
                    .vatFactor = kVat20,
                    .dropDownMargin = 250,
                    .caption = "Строительство кабельно линии в галлереях и эстакадах",
                },
                {
                    .variant = 3,
                    .shows = {"Label9", "Label5", "Label6", "ComboBox3", "Edit3", "Button3"},
                    .combo = "ComboBox3",
                    .edit = "Edit3",
                    .button = "Button3",
                    .rows = kDrilling04,
                    .vatFactor = kVat20,
                    .dropDownMargin = 250,
                    .caption = "Строительство кабельной линии методом горизонтального наклонного бурения (прокол)",
                },
                {
                    .variant = 4,
                    .shows = {"Label10", "Label11", "ComboBox4", "Label12", "Edit4", "Button4"},
                    .combo = "ComboBox4",
                    .edit = "Edit4",
                    .button = "Button4",
                    .rows = kDrilling610,
                    .vatFactor = kVat20,
                    .dropDownMargin = 250,
                    .caption = "Строительство кабельной линии методом горизонтального наклонного бурения (прокол)",
                },
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1"},
    };
    // Returned by reference, so each caller sees the same object and the control and group lists
    // aren't copied on each call.
    return table;
}

}  // namespace tpcalc
