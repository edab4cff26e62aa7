/*
 * Gives other code read-only access to the Form12 window description.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form12Spec();

}  // namespace tpcalc
