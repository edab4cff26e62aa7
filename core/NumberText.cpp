// Placeholder until the digit-by-digit reader and the 15-digit writer land.
#include "core/NumberText.h"

#include <cstdio>
#include <cstdlib>

#include "core/Errors.h"

namespace tpcalc {
namespace {
char g_separator = '.';
}

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }
char SeparatorFromUserLocale() { return '.'; }
void ReadDecimalSeparator() { SetDecimalSeparator(SeparatorFromUserLocale()); }

std::string AmountToText(double x) {
    if (x == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    return buf;
}

Extended TextToAmount(std::string_view s) {
    std::string text(s);
    char* end = nullptr;
    const long double v = std::strtold(text.c_str(), &end);
    if (text.empty() || *end != '\0') throw ConversionError(text);
    return v;
}

double ReadAmount(std::string_view text) {
    const Extended v = TextToAmount(text);
    if (v < 0) throw NegativeValueError(std::string(text));
    return static_cast<double>(v);
}

}  // namespace tpcalc
