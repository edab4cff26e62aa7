#pragma once

namespace tpcalc {

// A typed character reaches a numeric edit only if it is backspace, the point or a digit.
constexpr bool KeyFilterPasses(char32_t ch) {
    return ch == 8 || ch == '.' || (ch >= '0' && ch <= '9');
}

}  // namespace tpcalc
