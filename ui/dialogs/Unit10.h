/*
 * Gives other code read-only access to the Form10 window description.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form10Spec();

}  // namespace tpcalc
