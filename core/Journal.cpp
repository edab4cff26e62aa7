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

// The program has no thousands separator: a comma is always the decimal one.
std::string PortableNumber(std::string_view typed) { return Replaced(typed, ',', '.'); }

std::string LocalNumber(std::string_view portable, char separator) { return Replaced(portable, '.', separator); }

}  // namespace tpcalc
