/*
 * Gives other code read-only access to the two-variant substation table.
 */
#pragma once
#include "ui/dialogs/DialogTable.h"

namespace tpcalc {

const DialogTable& SubstationDialog();

}  // namespace tpcalc
