/*
 * Offers Form9's window description, with its four variants.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form9Spec();

}  // namespace tpcalc
