#pragma once
// Whether the windows could have added a measure a file names: its list item routed at the
// file's steps, the group that dialog shows (its own route's, or another item's route shown
// by the open dialog when it was activated again), the item the windows write for that
// group, and a row that group lists with a rate. No Qt.
#include <optional>
#include <string>
#include <vector>

#include "core/Journal.h"

namespace tpcalc {

struct Tariff;

// The item of the method's list the windows write for a measure added in `dialog`'s group
// `variant` at `steps`: the item that routes there with that variant; where none does (the
// group was shown by another item's route while the dialog stood open), the first item
// that opens the dialog. -1 when no item opens it.
int MeasureItemFor(const char* dialog, int variant, const StepInputs& steps);

// Why the windows could not have added `input` at `steps` by `tariff`'s rows, in Russian
// and without the measure's number; nothing when they could.
std::optional<std::string> RoutingRefusal(const StepInputs& steps, const MeasureInput& input, const Tariff& tariff);

// Every measure checked before any is charged: throws CalculationFileError naming the
// first measure (counted from 1) the windows could not have added, and why.
void CheckAgainstRouting(const StepInputs& steps, const std::vector<MeasureInput>& measures, const Tariff& tariff);

}  // namespace tpcalc
