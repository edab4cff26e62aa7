/*
 * Gives other code read-only access to the recloser and distribution point table.
 */
#pragma once
#include "ui/dialogs/DialogTable.h"

namespace tpcalc {

const DialogTable& RecloserDistributionPointDialog();

}  // namespace tpcalc
