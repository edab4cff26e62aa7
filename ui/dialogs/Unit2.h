/*
 * Gives other code read-only access to the Form2 dialog description.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form2Spec();

}  // namespace tpcalc
