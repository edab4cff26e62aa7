#pragma once
// A measure dialog as data: its window and per variant the group that activation shows,
// written as the block of controls it owns; the rows of its lists come from the tariff.
#include <functional>
#include <span>
#include <string>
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

struct DialogControl {
    const char* name;  // objectName: "Label3", "ComboBox1", "Edit1", "Button2"
    ControlKind kind;
    Rect rect;
    int fontPx;                // character height of "MS Sans Serif"
    const char* text = "";     // caption of a label/button, initial text of an edit
    int tabOrder = -1;         // -1: takes no focus (labels)
    int itemHeight = 0;        // combo boxes: height of one list item
    bool keyFilter = true;     // edits: the numeric key filter
    bool opaque = false;       // labels: paint their background over what lies beneath
    bool staysHidden = false;  // left hidden when its group shows; a hidden edit still gives the length
};

struct ControlGroup {
    int variant;                          // the VariantCode that shows this group
    int dropDownMargin = 0;               // added to the widest text on drop-down
    const char* caption = nullptr;        // window caption set on activation, nullptr: unchanged
    std::vector<DialogControl> controls;  // the controls it owns, in creation order
    // The list's rows, in list order, and the VAT factor charged on them: a tariff's
    // variant of the dialog's name and this VariantCode gives them (WithTariffRows, when
    // the dialog builds its controls); the dialogs' own data has none.
    std::span<const RateRow> rows = {};
    Extended vatFactor = kVat20;
    // Why the tariff gives this group no rows (it lacks the variant); empty: it gives them.
    std::string unavailable = {};

    // Found in its controls by kind; nullptr where it has none. A dialog with a group of
    // no list, no button or two of a kind is refused when it is built (CheckDialogTable).
    std::vector<const char*> shows() const;  // what activation makes visible, in creation order
    const char* title() const;               // its label of a text of its own: names its inputs to a screen reader
    const char* combo() const;               // its list
    const char* edit() const;                // its length edit, converted on Add
    const char* button() const;              // its Add button
};

struct DialogTable {
    const char* objectName;                // "Form2"
    const char* caption;                   // caption at start
    int left, top;                         // screen position
    int width, height;                     // client size (outer size when outerSize is set)
    bool resizable = false;                // sizeable border with minimise and maximise boxes
    bool outerSize = false;                // width and height give the frame, not the client area
    std::vector<ControlGroup> groups;      // in creation order, each with its controls
    std::vector<const char*> resetEdits;   // set to "0" on close
    std::vector<const char*> resetCombos;  // lose their chosen row on close

    // Every control, group after group: the order the controls are created in.
    std::vector<std::reference_wrapper<const DialogControl>> controls() const;
};

// Throws std::logic_error with the dialog's object name and the control's when a name does
// not resolve (a reset naming no edit or list of the dialog, two controls of one name) or
// a group lacks its list or its button or holds two of a kind.
void CheckDialogTable(const DialogTable& table);

}  // namespace tpcalc
