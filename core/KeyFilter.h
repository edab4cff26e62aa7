#pragma once

namespace tpcalc {

// A typed character reaches a numeric edit only if it is backspace, a digit, the point or
// the comma. Both separators pass in every locale and both are read as the decimal
// separator: a comma dropped under a point locale would silently make "12,5" 125.
constexpr bool KeyFilterPasses(char32_t ch) { return ch == 8 || ch == '.' || ch == ',' || (ch >= '0' && ch <= '9'); }

}  // namespace tpcalc
