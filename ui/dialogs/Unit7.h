/*
 * Lets callers read Form7's window description through a constant reference.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form7Spec();

}  // namespace tpcalc
