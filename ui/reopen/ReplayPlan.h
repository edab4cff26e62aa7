#pragma once
// A saved calculation checked against the measures table and the rate rows, as the windows
// would check a user's clicks: each measure's dialog, group and row, before anything is
// replayed.
#include <string>
#include <vector>

#include "core/Journal.h"
#include "core/tariff/CalculationFile.h"

namespace tpcalc {

struct CalculationState;
struct DialogTable;
struct ControlGroup;
struct Tariff;

// Where one saved measure is added again.
struct ReplayStep {
    int measure;                // the item clicked in the method's list
    const DialogTable* dialog;  // the dialog that item opens
    const ControlGroup* group;  // the group its Add is pressed in (its controls' names)
    int row;                    // the list row chosen
    std::string length;         // typed into the group's edit, with the user's separator
};

// The replay of every measure, after a dry run of the whole calculation into `dry` (a fresh
// state) by `tariff`: a row that does not exist or carries no rate, a variant the
// setting does not show, a power or a length the edit would refuse, an amount that does not
// round. Throws CalculationFileError.
std::vector<ReplayStep> PlanReplay(const SavedCalculation& calculation, CalculationState& dry, const Tariff& tariff);

}  // namespace tpcalc
