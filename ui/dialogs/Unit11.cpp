/*
 * Describes a dialog that prices substations per kW, with four variants that offer the same three
 * rates. Each group ties a variant number to the controls it shows, its list, its button and the
 * shared rate rows. Groups refer to controls by name, so every name in a group must match an entry
 * in the control list. The whole description is built once, on the first call, and then shared
 * read-only.
 */
#include "ui/dialogs/Unit11.h"

#include <array>

namespace tpcalc {
namespace {

using K = ControlKind;

// One table for all four groups, per kW. Rows 1 and 2 word their report text
// differently from their list item.
const std::array<RateRow, 3> kSubstations{{
    {"строительство трансформаторных подстанций", 7527.36L, Basis::PerKw,
     "Тип: строительство трансформаторных подстанций.  Ставка руб/км: 7527.36  Стоимость нужного участка: "},
    {"строительство РТП с уровнем напряжения до 35 кВ", 6835.84L, Basis::PerKw,
     "Тип: строительство распределительных трансформаторных подстанций (РТП) с уровнем напряжения до 35 кВ.  Ставка руб/км: 6835.84  Стоимость нужного участка: "},
    {"строительство подстанций уровнем напряжения 35кВ и выше (ПС)", 28240.99L, Basis::PerKw,
     "Тип: строительство подстанций уровнем напряжения 35 кВ и выше (ПС).  Ставка руб/км: 28240.99  Стоимость нужного участка: "},
}};

// Caption placed just above each of the four lists; in variant 1 it spans 41 to 65 and the list
// starts at 67.
constexpr const char* kListLabel = "Выбирете из списка";
constexpr const char* kAdd = "Добавить";
// Heading of all four variants. The window caption repeats this text as its own literal, so a
// change here doesn't reach the title bar.
constexpr const char* kTitle = "Строительство ТП, РТП, ПС";

}  // namespace

// The returned reference stays valid until static objects are destroyed at program exit, and the
// language guarantees a single construction even if several threads make the first call.
const DialogSpec& Form11Spec() {
    // Control rows are positional: name, kind, left, top, width, height, font size, text, tab
    // order, item height. Lists pass an empty text only to reach the last two fields. Variant v
    // owns labels 2v-1 and 2v, ComboBox v and Button v, with tab orders 2(v-1) and 2(v-1)+1;
    // variant 3 thus has Label5, Label6, ComboBox3 at 4 and Button3 at 5. The edit is null in each
    // group because a per-kW rate takes no length here.
    static const DialogSpec table{
        .className = "TForm11",
        .objectName = "Form11",
        .caption = "Строительство ТП, РТП, ПС",
        .left = 503,
        .top = 207,
        .width = 560,
        .height = 156,
        .controls =
            {
                {"Label1", K::WrappedLabel, 137, 3, 272, 30, 19, kTitle},
                {"Label2", K::Label, 199, 41, 182, 24, 19, kListLabel},
                {"ComboBox1", K::ComboBox, 121, 67, 353, 32, 19, "", 0, 24},
                {"Button1", K::Button, 120, 105, 353, 41, 19, kAdd, 1},

                {"Label3", K::WrappedLabel, 139, 3, 270, 30, 19, kTitle},
                {"Label4", K::Label, 203, 41, 182, 24, 19, kListLabel},
                {"ComboBox2", K::ComboBox, 125, 67, 353, 32, 19, "", 2, 24},
                {"Button2", K::Button, 124, 105, 353, 41, 19, kAdd, 3},

                {"Label5", K::WrappedLabel, 143, 7, 296, 31, 19, kTitle},
                {"Label6", K::Label, 205, 40, 182, 24, 19, kListLabel},
                {"ComboBox3", K::ComboBox, 127, 66, 353, 32, 19, "", 4, 24},
                {"Button3", K::Button, 126, 104, 353, 41, 19, kAdd, 5},

                {"Label7", K::WrappedLabel, 139, 3, 263, 24, 19, kTitle},
                {"Label8", K::Label, 196, 39, 182, 24, 19, kListLabel},
                {"ComboBox4", K::ComboBox, 118, 65, 353, 32, 19, "", 6, 24},
                {"Button4", K::Button, 117, 103, 353, 41, 19, kAdd, 7},
            },
        .groups =
            {
                {.variant = 1,
                 .shows = {"Label1", "Label2", "ComboBox1", "Button1"},
                 .combo = "ComboBox1",
                 .edit = nullptr,
                 .button = "Button1",
                 .rows = kSubstations,
                 .dropDownMargin = 260},
                {.variant = 2,
                 .shows = {"Label3", "Label4", "ComboBox2", "Button2"},
                 .combo = "ComboBox2",
                 .edit = nullptr,
                 .button = "Button2",
                 .rows = kSubstations,
                 .dropDownMargin = 260},
                {.variant = 3,
                 .shows = {"Label5", "Label6", "ComboBox3", "Button3"},
                 .combo = "ComboBox3",
                 .edit = nullptr,
                 .button = "Button3",
                 .rows = kSubstations,
                 .dropDownMargin = 260},
                {.variant = 4,
                 .shows = {"Label7", "Label8", "ComboBox4", "Button4"},
                 .combo = "ComboBox4",
                 .edit = nullptr,
                 .button = "Button4",
                 .rows = kSubstations,
                 .dropDownMargin = 260},
            },
        // No lengths here: closing only clears every list.
        .resetEdits = {},
        .resetCombos = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"},
    };
    return table;
}

}  // namespace tpcalc
