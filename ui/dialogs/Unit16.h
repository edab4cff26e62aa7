/*
 * Gives other code read-only access to the Form16 window description.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form16Spec();

}  // namespace tpcalc
