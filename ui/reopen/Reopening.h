#pragma once
// Opening a saved calculation, up to the point where the windows are replaced: the file
// read and checked, the calculation recomputed by the rates in force and compared. Nothing
// here touches the calculation in progress.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/tariff/CalculationFile.h"
#include "ui/reopen/ReplayPlan.h"

namespace tpcalc {

struct Tariff;

struct Reopening {
    SavedCalculation saved;     // as the file holds it
    SavedCalculation replayed;  // the same inputs by the tariff a fresh calculation takes
    std::vector<ReplayStep> plan;
    // The same tariff and the same amounts: the calculation is simply back.
    bool Unchanged() const;
};

// Reads the attachment of the PDF at `path` (with `readAttachment`, the module's reader),
// checks it and recomputes it by `tariff`. Throws CalculationFileError: "Расчет из файла «…» не
// открыт: " and the reason.
Reopening PrepareReopening(const QString& path, const std::function<std::string(const QString&)>& readAttachment,
                           const Tariff& tariff);

// What the information box says when the calculation comes back otherwise: which tariff,
// the old and the new totals, the question.
QString DifferenceText(const Reopening& reopening);

// "дд.мм.гггг" of the saved calculation's date.
QString SavedDate(const SavedCalculation& saved);

}  // namespace tpcalc
