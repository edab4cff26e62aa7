/*
 * Gives other code read-only access to a single dialog's table.
 */
#pragma once
#include "ui/dialogs/DialogTable.h"

namespace tpcalc {

const DialogTable& PerKwSubstationDialog();

}  // namespace tpcalc
