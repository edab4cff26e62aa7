#pragma once

namespace tpcalc {

// The arithmetic every amount is computed in: x87 at 64-bit precision, round to
// nearest (ties to even), every floating-point exception masked; SSE likewise, with
// no flush-to-zero. Faults are found by the checks at the few places that can fail,
// never by traps. Called first in main(), before any window exists.
void SetArithmeticEnvironment();

}  // namespace tpcalc
