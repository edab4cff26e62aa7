/*
 * Declares access to Form3's window description, returned by constant reference.
 */
#pragma once
#include "ui/dialogs/DialogSpec.h"

namespace tpcalc {

const DialogSpec& Form3Spec();

}  // namespace tpcalc
