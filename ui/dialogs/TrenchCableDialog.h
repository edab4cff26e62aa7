/*
 * Gives other code read-only access to the trench cable table.
 */
#pragma once
#include "ui/dialogs/DialogTable.h"

namespace tpcalc {

const DialogTable& TrenchCableDialog();

}  // namespace tpcalc
