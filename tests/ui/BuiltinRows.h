#pragma once
// The dialogs' data with the built-in tariff's rows, as the program's dialogs have them
// once built: the data in ui/dialogs holds the windows and controls, the tariff the rows.
#include <map>
#include <memory>
#include <vector>

#include "ui/dialogs/DialogTable.h"
#include "ui/dialogs/Measures.h"
#include "ui/tariffs/TariffFiles.h"

namespace tpcalc {

inline const DialogTable& WithBuiltinRows(const DialogTable& layout) {
    static std::map<const DialogTable*, std::unique_ptr<const DialogTable>> bound;
    auto& withRows = bound[&layout];
    if (!withRows) withRows = std::make_unique<const DialogTable>(WithTariffRows(layout, *BuiltinTariff()));
    return *withRows;
}

// DialogsInStartupOrder() with the built-in tariff's rows.
inline std::vector<const DialogTable*> BuiltinDialogsInStartupOrder() {
    std::vector<const DialogTable*> dialogs;
    for (const DialogTable* layout : DialogsInStartupOrder()) dialogs.push_back(&WithBuiltinRows(*layout));
    return dialogs;
}

}  // namespace tpcalc
