/*
 * Offers Form5's window description, with its controls and rate groups.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form5Spec();

}  // namespace tpcalc
