/*
 * Gives other code read-only access to the Form20 window description.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form20Spec();

}  // namespace tpcalc
