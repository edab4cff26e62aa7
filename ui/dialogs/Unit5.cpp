// Form5, substations (standardized items 12, 13): variant 1 for item 12, 2 for item 13, at every voltage and category.
#include "ui/dialogs/Unit5.h"

#include <array>

namespace tpcalc {
namespace {

using K = ControlKind;

// Package substations by transformers and capacity, per kW.
const std::array<RateRow, 11> kSubstations{{
    {"однотрансформаторные мощностью до 25 кВА включительно", 20651.06_ext, Basis::PerKw,
     "Тип: однотрансформаторные мощностью до 25 кВА включительно.  Ставка руб: 20651.06  Стоимость объекта: "},
    {"однотрансформаторные мощностью от 25 до 100 кВА включительно", 6569.98_ext, Basis::PerKw,
     "Тип: однотрансформаторные мощностью от 25 до 100 кВА включительно.  Ставка руб: 6569.98  Стоимость объекта: "},
    {"однотрансформаторные мощностью от 100 до 250 кВА включительно", 5525.9_ext, Basis::PerKw,
     "Тип: однотрансформаторные мощностью от 100 до 250 кВА включительно.  Ставка руб: 5525.90  Стоимость объекта: "},
    {"однотрансформаторные мощностью от 250 до 500 кВА включительно", 4454.12_ext, Basis::PerKw,
     "Тип: однотрансформаторные мощностью от 250 до 500 кВА включительно.  Ставка руб: 4454.12  Стоимость объекта: "},
    {"однотрансформаторные мощностью от 500 до 900 кВА включительно", 4349.52_ext, Basis::PerKw,
     "Тип: однотрансформаторные мощностью от 500 до 900 кВА включительно.  Ставка руб: 4349.52  Стоимость объекта: "},
    {"однотрансформаторные мощностью свыше 1000 кВА", 1862.43_ext, Basis::PerKw,
     "Тип: однотрансформаторные мощностью свыше 1000 кВА.  Ставка руб: 1862.43  Стоимость объекта: "},
    // This one rate has always been a single-precision constant (exact either way).
    {"двухтрансформаторные и более мощностью от 25 до 100 кВА включительно", Extended{16549.0f}, Basis::PerKw,
     "Тип: двухтрансформаторные и более мощностью от 25 до 100 кВА включительно.  Ставка руб: 16549.00  Стоимость объекта: "},
    {"двухтрансформаторные и более мощностью от 100 до 250 кВА включительно", 3204.38_ext, Basis::PerKw,
     "Тип: двухтрансформаторные и более мощностью от 100 до 250 кВА включительно.  Ставка руб: 3204.38  Стоимость объекта: "},
    {"двухтрансформаторные и более мощностью от 250 до 500 кВА включительно", 3210.89_ext, Basis::PerKw,
     "Тип: двухтрансформаторные и более мощностью от 250 до 500 кВА включительно.  Ставка руб: 3210.89  Стоимость объекта: "},
    {"двухтрансформаторные и более мощностью от 500 до 900 кВА включительно", 3940.59_ext, Basis::PerKw,
     "Тип: двухтрансформаторные и более мощностью от 500 до 900 кВА включительно.  Ставка руб: 3940.59  Стоимость объекта: "},
    {"двухтрансформаторные и более мощностью свыше 1000 кВА", 5647.23_ext, Basis::PerKw,
     "Тип: двухтрансформаторные и более мощностью свыше 1000 кВА.  Ставка руб: 5647.23  Стоимость объекта: "},
}};

// Larger substations, per kW.
const std::array<RateRow, 3> kLarger{{
    {"двухтрансформаторные и более мощностью свыше 1000 кВА", 6835.84_ext, Basis::PerKw,
     "Тип: двухтрансформаторные и более мощностью свыше 1000 кВА.  Ставка руб: 6835.84  Стоимость объекта: "},
    {"ПС 35 кВ", 32241.15_ext, Basis::PerKw,
     "Тип: ПС 35 кВ.  Ставка руб: 32241.15  Стоимость объекта: "},
    {"ПС -110 кВ", 24240.84_ext, Basis::PerKw,
     "Тип: ПС -110 кВ.  Ставка руб: 24240.84  Стоимость объекта: "},
}};

}  // namespace

// One window holds two alternative layouts, and a group's variant number ties a set of controls to
// a rate table. Variant 1 pairs ComboBox1 with the 11 rows of kSubstations, variant 2 pairs
// ComboBox2 with the 3 rows of kLarger. Both tables contain the label for two or more transformers
// above 1000 kVA, at 5647.23 in the first and 6835.84 in the second, so a label alone does not
// identify a rate: the group has to be known too. Rates are per kW: 150 kW on the
// single-transformer row for 100 to 250 kVA comes to 150 x 5525.90 = 828885 roubles.
const DialogSpec& Form5Spec() {
    // Controls and groups are joined only by name strings, which the compiler does not check.
    // Renaming ComboBox1, for instance, means changing its control entry, the group's shows and
    // combo, and resetCombos together. The groups' rectangles nearly coincide (ComboBox1 starts at
    // 178, 63 and ComboBox2 at 176, 63), so showing both groups at once would draw one over the
    // other. Tab order runs on across the groups, 0 and 1 and then 2 and 3, so a control added to
    // the first shifts the second. The edit name is null in both groups because the window has no
    // Edit control.
    static const DialogSpec table{
        .objectName = "Form5",
        .caption = "Строительство ТП",
        .left = 434,
        .top = 157,
        .width = 742,
        .height = 169,
        .controls =
            {
                {.name = "Label1", .kind = K::WrappedLabel, .rect = {294, 6, 170, 24}, .fontPx = 19, .text = "Строительство ТП"},
                {.name = "Label2", .kind = K::Label, .rect = {278, 38, 182, 24}, .fontPx = 21, .text = kListLabel},
                {.name = "ComboBox1", .kind = K::ComboBox, .rect = {178, 63, 401, 28}, .fontPx = 16, .tabOrder = 0, .itemHeight = 20},
                {.name = "Button1", .kind = K::Button, .rect = {177, 99, 401, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 1},

                {.name = "Label3", .kind = K::WrappedLabel, .rect = {16, 8, 713, 24}, .fontPx = 19, .text = "Строительство РТП с уровнем напряжения до 35 кВ (руб/кВт)  и ТП выше 35 кВ"},
                {.name = "Label4", .kind = K::Label, .rect = {291, 37, 182, 24}, .fontPx = 21, .text = kListLabel},
                {.name = "ComboBox2", .kind = K::ComboBox, .rect = {176, 63, 411, 28}, .fontPx = 16, .tabOrder = 2, .itemHeight = 20},
                {.name = "Button2", .kind = K::Button, .rect = {176, 99, 410, 41}, .fontPx = 19, .text = kAdd, .tabOrder = 3},
            },
        .groups =
            {
                {.variant = 1,
                 .shows = {"Label1", "Label2", "ComboBox1", "Button1"},
                 .title = "Label1",
                 .combo = "ComboBox1",
                 .edit = nullptr,
                 .button = "Button1",
                 .rows = kSubstations,
                 .dropDownMargin = 350},
                {.variant = 2,
                 .shows = {"Label3", "Label4", "ComboBox2", "Button2"},
                 .title = "Label3",
                 .combo = "ComboBox2",
                 .edit = nullptr,
                 .button = "Button2",
                 .rows = kLarger,
                 .dropDownMargin = 250},
            },
        // No lengths here: closing only clears every list.
        .resetEdits = {},
        .resetCombos = {"ComboBox1", "ComboBox2"},
    };
    // The table is a function-local static: it is built on the first call, and later calls return
    // the same object, so the reference stays valid until the program shuts down. When a rate in
    // the rows above changes, change it twice, as the number and inside the row's text: 5525.9 is
    // also spelled "5525.90" there.
    return table;
}

}  // namespace tpcalc
