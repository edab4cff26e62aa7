/*
 * Lets callers read Form4's window description through a constant reference.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form4Spec();

}  // namespace tpcalc
