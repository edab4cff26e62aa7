#pragma once

namespace tpcalc {

// A typed character reaches a numeric edit only if it is backspace, a digit, the point or
// the current decimal separator: under a comma locale the comma must be typeable, or
// "12,5" would silently become 125. The point still passes (and then fails to convert).
constexpr bool KeyFilterPasses(char32_t ch, char separator) {
    return ch == 8 || ch == '.' || ch == static_cast<unsigned char>(separator) ||
           (ch >= '0' && ch <= '9');
}

}  // namespace tpcalc
