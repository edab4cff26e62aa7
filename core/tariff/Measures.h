#pragma once
// The one table of measures: the main window's two measure lists, which dialog (by its
// object name) and which variant each opens, and every variant a tariff prices. No Qt; the
// UI maps a dialog's name to its DialogTable (ui/dialogs/Measures.h).
#include <array>
#include <span>
#include <vector>

namespace tpcalc {

// The main window's list a measure stands in.
enum class MeasureList {
    Standardized,  // the measures of the standardized rate
    PerKw,         // the measures of the rate per kW
};

struct Measure {
    MeasureList list;
    const char* itemText;  // the item in the list, in list order
    const char* dialog;    // the object name of the dialog it opens: "Form2"
    // The VariantCode written, by voltage and category: 0,4 kV up to 150 kW, 0,4 kV above,
    // 6-10 kV up to 150 kW, 6-10 kV above; 0 where the measure does not exist at that
    // voltage (its item is disabled).
    std::array<int, 4> variants;
};

// Every measure: first the standardized list's items, then the per-kW list's.
std::span<const Measure> Measures();

// The measures of one list, in item order.
std::vector<const Measure*> MeasuresOf(MeasureList list);

// The dialogs' object names in start-up order: the order in which they first appear in Measures().
std::vector<const char*> DialogNamesInStartupOrder();

// A group of a dialog that lists rows: what a tariff prices. Every group the dialogs have,
// reached by the routing or not; a tariff has exactly these, no more, no fewer.
struct ProgramVariant {
    const char* dialog;  // "Form2"
    int variant;         // the VariantCode that shows the group
    const char* about;   // what the group lists, for the file's comments and for problems
};

// In dialog start-up order, then by variant.
std::span<const ProgramVariant> ProgramVariants();

}  // namespace tpcalc
