/*
 * Joins the dialogs' static layout tables to the names and prices the core knows them by. A lookup
 * by object name walks one array of table functions, and the start-up list is built by running
 * each name from the core through that same lookup. Binding then copies a layout and overwrites
 * its groups' rows and VAT factors from a tariff, so the shared static tables stay as they were
 * written.
 */
#include "ui/dialogs/Measures.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/tariff/Tariff.h"
#include "ui/dialogs/BlockCableDialog.h"
#include "ui/dialogs/ChannelTunnelCableDialog.h"
#include "ui/dialogs/ConcretePolesLineDialog.h"
#include "ui/dialogs/ExistingPolesLineDialog.h"
#include "ui/dialogs/GalleryDrillingCableDialog.h"
#include "ui/dialogs/MetalPolesLineDialog.h"
#include "ui/dialogs/PerKwLineDialog.h"
#include "ui/dialogs/PerKwSectioningDialog.h"
#include "ui/dialogs/PerKwSubstationDialog.h"
#include "ui/dialogs/RecloserDistributionPointDialog.h"
#include "ui/dialogs/SubstationDialog.h"
#include "ui/dialogs/TrenchCableDialog.h"
#include "ui/dialogs/WoodenPolesLineDialog.h"

namespace tpcalc {
namespace {

// Holds functions rather than tables, so a table is reached only by calling its function. The
// order here decides only how far a lookup walks; the start-up order comes from
// DialogNamesInStartupOrder().
constexpr const DialogTable& (*kDialogs[])() = {
    ExistingPolesLineDialog,          // Form2
    GalleryDrillingCableDialog,       // Form3
    RecloserDistributionPointDialog,  // Form4
    SubstationDialog,                 // Form5
    WoodenPolesLineDialog,            // Form6
    PerKwLineDialog,                  // Form7
    MetalPolesLineDialog,             // Form8
    PerKwSectioningDialog,            // Form9
    ConcretePolesLineDialog,          // Form10
    PerKwSubstationDialog,            // Form11
    TrenchCableDialog,                // Form12
    BlockCableDialog,                 // Form16
    ChannelTunnelCableDialog,         // Form20
};

}  // namespace

// Compares whole names, case included: "Form8" is found at the seventh entry, after Form2 to Form7
// have been asked for theirs. The pointer is to the table the function returns by reference, not
// to a copy.
const DialogTable* DialogTableNamed(std::string_view objectName) {
    for (const auto dialog : kDialogs)
        if (objectName == dialog().objectName) return &dialog();
    return nullptr;
}

std::vector<const DialogTable*> DialogsInStartupOrder() {
    std::vector<const DialogTable*> dialogs;
    // Each name the core gives needs an entry in kDialogs; a name without one would put a nullptr
    // in the list at its place.
    for (const char* name : DialogNamesInStartupOrder()) dialogs.push_back(DialogTableNamed(name));
    return dialogs;
}

DialogTable WithTariffRows(const DialogTable& layout, const Tariff& tariff) {
    // A copy, because the layout is shared by everyone who asks for that dialog; the loop below
    // writes into the groups of this copy only.
    DialogTable bound = layout;
    // A dialog no tariff prices (a test's own) keeps the rows its data has.
    if (std::none_of(tariff.variants.begin(), tariff.variants.end(),
                     [&](const MeasureVariant& v) { return v.dialog == layout.objectName; }))
        return bound;
    for (ControlGroup& group : bound.groups) {
        // The key is the pair of object name and variant number, since the numbers start again in
        // each dialog: variant 1 of "Form8" and variant 1 of "Form7" are different measures.
        const MeasureVariant* variant = tariff.Variant(layout.objectName, group.variant);
        if (!variant) {
            // Never rows of another tariff: the group shows with nothing to choose.
            group.rows = {};
            group.unavailable =
                "В тарифе «" + tariff.identity.title + "» нет расценок этой группы: обратитесь к администратору";
            // Only this group is cut off; the remaining groups still get their rows, and this one
            // keeps the layout's VAT factor.
            continue;
        }
        group.rows = variant->rows;
        group.vatFactor = variant->vatFactor;
    }
    return bound;
}

}  // namespace tpcalc
