#pragma once
// A measure dialog as data: its window, its controls, and per variant the group
// that activation shows; the rows of its lists come from the tariff.
#include <span>
#include <vector>

#include "core/Extended.h"
#include "core/Money.h"
#include "core/RateRow.h"

namespace tpcalc {

enum class ControlKind {
    Label,         // single-line label
    WrappedLabel,  // word-wrapped label
    ComboBox,      // choose-only drop-down list, no item at start
    Edit,          // single-line edit, "0" unless text says otherwise
    Button,        // push button
};

// Texts shared by the groups of every dialog.
inline constexpr const char* kListLabel = "Выбирете из списка";
inline constexpr const char* kLengthLabel = "Укажите длину, м";
inline constexpr const char* kAdd = "Добавить";

// Client pixels at 96 dpi.
struct Rect {
    int left, top, width, height;
};

struct ControlSpec {
    const char* name;       // objectName: "Label3", "ComboBox1", "Edit1", "Button2"
    ControlKind kind;
    Rect rect;
    int fontPx;             // character height of "MS Sans Serif"
    const char* text = "";  // caption of a label/button, initial text of an edit
    int tabOrder = -1;      // -1: takes no focus (labels)
    int itemHeight = 0;     // combo boxes: height of one list item
    bool keyFilter = true;  // edits: the numeric key filter
    bool opaque = false;    // labels: paint their background over what lies beneath
};

struct GroupSpec {
    int variant;                      // the VariantCode that shows this group
    std::vector<const char*> shows;   // controls activation makes visible, in order
    const char* title = nullptr;      // the label that names the group's inputs to a screen reader
    const char* combo;                // the group's list
    const char* edit;                 // the group's length edit, converted on Add; nullptr if none
    const char* button;               // the group's Add button
    // The list's rows, in list order, and the VAT factor charged on them: a tariff's
    // variant of the dialog's name and this VariantCode gives them (WithTariffRows, when
    // the dialog builds its controls); the dialogs' own data has none.
    std::span<const RateRow> rows = {};
    Extended vatFactor = kVat20;
    int dropDownMargin = 0;           // added to the widest text on drop-down
    const char* caption = nullptr;    // window caption set on activation, nullptr: unchanged
};

struct DialogSpec {
    const char* objectName;  // "Form2"
    const char* caption;     // caption at start
    int left, top;           // screen position
    int width, height;       // client size (outer size when outerSize is set)
    bool resizable = false;  // sizeable border with minimise and maximise boxes
    bool outerSize = false;  // width and height give the frame, not the client area
    std::vector<ControlSpec> controls;  // every control, in creation order
    std::vector<GroupSpec> groups;
    std::vector<const char*> resetEdits;   // set to "0" on close
    std::vector<const char*> resetCombos;  // lose their chosen row on close
};

}  // namespace tpcalc
