#pragma once
// Opening a saved calculation, up to the point where the windows are replaced: the file
// read and checked, the calculation recomputed by the tariff of a new one and, where this
// desk still has the tariff it was made by, by that one too. Nothing here touches the
// calculation in progress.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tariff/CalculationFile.h"
#include "ui/reopen/ReplayPlan.h"

namespace tpcalc {

struct Tariff;
class Tariffs;

struct Reopening {
    SavedCalculation saved;     // as the file holds it
    SavedCalculation replayed;  // the same inputs by `tariff`
    std::vector<ReplayStep> plan;
    // What the replay charges by: the calculation's own tariff; none: the one a fresh
    // calculation takes.
    std::shared_ptr<const Tariff> tariff;
    // The same tariff and the same amounts: the calculation is simply back.
    bool Unchanged() const;
};

// The ways a saved calculation can come back, each dry-run already.
struct ReopenChoice {
    SavedCalculation saved;
    std::optional<Reopening> recomputed;  // by the tariff of a new calculation
    std::string notRecomputed;            // Russian: why not, when it cannot be
    // By its own tariff, which this desk has and which is not that of a new calculation,
    // when that gives the file's own figures.
    std::optional<Reopening> own;
    bool ownInstalled = false;  // that tariff is here, whether or not it gives them
    SavedTariff ofNew;          // the tariff of a new calculation
    bool ofNewInForce = true;   // ... in force today
    std::string today;          // "дд.мм.гггг"

    // Back as saved, by the tariff of a new calculation: nothing to ask.
    bool Plain() const { return recomputed && recomputed->Unchanged(); }
};

// Reads the attachment of the PDF at `path` (with `readAttachment`, the module's reader),
// checks it and dry-runs it by `tariffs`. Throws CalculationFileError: "Расчет из файла «…» не
// открыт: " and the reason, when it comes back by no tariff.
ReopenChoice PrepareReopening(const QString& path, const std::function<std::string(const QString&)>& readAttachment,
                              const Tariffs& tariffs);

// What the question box says when the calculation does not simply come back: which tariff
// it was made by and whether this desk has it, which one is in force, the totals, the question.
QString ReopenText(const ReopenChoice& choice);

// "дд.мм.гггг" of the saved calculation's date.
QString SavedDate(const SavedCalculation& saved);

}  // namespace tpcalc
