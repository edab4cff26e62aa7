#pragma once
// The dialogs' data with the built-in tariff's rows, as the program's dialogs have them
// once built: the data in ui/dialogs holds the windows and controls, the tariff the rows.
#include <map>
#include <memory>
#include <vector>

#include "ui/dialogs/DialogSpec.h"
#include "ui/dialogs/Measures.h"
#include "ui/tariffs/TariffFiles.h"

namespace tpcalc {

inline const DialogSpec& WithBuiltinRows(const DialogSpec& layout) {
    static std::map<const DialogSpec*, std::unique_ptr<const DialogSpec>> bound;
    auto& withRows = bound[&layout];
    if (!withRows) withRows = std::make_unique<const DialogSpec>(WithTariffRows(layout, *BuiltinTariff()));
    return *withRows;
}

// DialogsInStartupOrder() with the built-in tariff's rows.
inline std::vector<const DialogSpec*> BuiltinDialogsInStartupOrder() {
    std::vector<const DialogSpec*> dialogs;
    for (const DialogSpec* layout : DialogsInStartupOrder()) dialogs.push_back(&WithBuiltinRows(*layout));
    return dialogs;
}

}  // namespace tpcalc
