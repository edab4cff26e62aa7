/*
 * Gives other code read-only access to the Form11 dialog description.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form11Spec();

}  // namespace tpcalc
