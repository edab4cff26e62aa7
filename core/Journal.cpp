#include "core/Journal.h"

#include <algorithm>

namespace tpcalc {
namespace {

std::string Replaced(std::string_view text, char from, char to) {
    std::string s(text);
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

}  // namespace

// Under a comma locale a typed point does not convert, so a journal's text never holds one
// that means anything else than the separator.
std::string PortableNumber(std::string_view typed, char separator) { return Replaced(typed, separator, '.'); }

std::string LocalNumber(std::string_view portable, char separator) { return Replaced(portable, '.', separator); }

}  // namespace tpcalc
