/*
 * Offers Form8's window description, with its wire rates and controls.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form8Spec();

}  // namespace tpcalc
