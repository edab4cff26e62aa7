#pragma once
// The one table of measures and their dialogs. The main window's two measure lists, the
// routing, the dialogs' start-up order and the tests all read it: adding a dialog is its
// two files and its rows here.
#include <array>
#include <span>
#include <vector>

namespace tpcalc {

struct DialogSpec;

// The main window's list a measure stands in.
enum class MeasureList {
    Standardized,  // RadioGroup4, the standardized rate
    PerKw,         // RadioGroup5, the rate per kW
};

struct Measure {
    MeasureList list;
    const char* itemText;            // the item in the list, in list order
    const DialogSpec& (*dialog)();   // the dialog it opens
    // The VariantCode written, by voltage and category: 0,4 kV up to 150 kW, 0,4 kV above,
    // 6-10 kV up to 150 kW, 6-10 kV above; 0 where the measure does not exist at that
    // voltage (its item is disabled).
    std::array<int, 4> variants;
};

// Every measure: first the standardized list's items, then the per-kW list's.
std::span<const Measure> Measures();

// The measures of one list, in item order.
std::vector<const Measure*> MeasuresOf(MeasureList list);

// The dialogs in start-up order: the order in which they first appear in Measures().
std::vector<const DialogSpec*> DialogsInStartupOrder();

}  // namespace tpcalc
