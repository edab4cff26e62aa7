// libFuzzer target for the number texts: the reader never does anything but read or
// refuse, agrees with the C library's correctly rounded reading, and the writer's texts
// read back to the amount they were written from.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/Errors.h"
#include "core/ExtendedLiteral.h"
#include "core/MessageText.h"
#include "core/NumberText.h"
#include "fuzz/Check.h"
#include "tests/core/ExtendedTesting.h"

using tpcalc::Extended;

namespace {

using fuzz::Check;

// The text as the C library reads it: either separator as the point, no blanks, no empty exponent.
// Empty when the mantissa is the separator alone (a zero the C library does not read).
std::string ForTheCLibrary(std::string_view text, char separator) {
    std::string s(text);
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    for (char& c : s)
        if (c == separator || c == ',') c = '.';
    while (!s.empty() && (s.back() == 'e' || s.back() == 'E' || s.back() == '+' || s.back() == '-')) {
        const char last = s.back();
        s.pop_back();
        if (last == 'e' || last == 'E') break;
    }
    const std::string mantissa = s.substr(0, s.find_first_of("eE"));
    if (mantissa.find_first_of("0123456789") == std::string::npos) return "";
    return s;
}

// The text of a normal double reads back within half a unit of its 15th digit (and a
// double's rounding), and is written again the same. In extended: the texts of the very
// largest doubles, rounded up to 15 digits, no longer fit a double.
void RoundTrip(double x, const std::string& text) {
    const Extended back = tpcalc::TextToAmount(text);
    Check(tpcalc::Abs(back - x) <= tpcalc::Abs(x) * tpcalc::NearestExtended("5.25e-15"), "text reads back", text);
    const double stored = static_cast<double>(back);
    if (std::isfinite(stored)) Check(tpcalc::AmountToText(stored) == text, "text is stable", text);
}

void ReadText(std::string_view text, char separator) {
    Extended value = 0;
    try {
        value = tpcalc::TextToAmount(text);
    } catch (const tpcalc::ConversionError& e) {
        // Control characters shown visibly: a NUL typed into the text cannot end what().
        const std::string expected =
            "'" + tpcalc::VisibleText(std::string(text)) + "' is not a valid floating point value";
        Check(expected == e.what(), "conversion message", text);
        return;
    }
    Check(value.IsFinite(), "finite value", text);

    const std::string c = ForTheCLibrary(text, separator);
    if (c.empty()) {
        Check(value == 0, "the separator alone is zero", text);
    } else {
        char* end = nullptr;
        const long double reference = std::strtold(c.c_str(), &end);
        Check(*end == '\0', "the C library reads all of an accepted text", text);
        const long double read = tpcalc::ToLongDouble(value);  // exact
        if (std::isnormal(reference) && std::isnormal(read))
            Check(std::fabs(read - reference) <= std::ldexp(std::fabs(reference), -59), "value", text);
    }

    const double stored = static_cast<double>(value);
    if (!std::isnormal(stored)) return;
    const std::string written = tpcalc::AmountToText(stored);
    RoundTrip(stored, written);
}

void WriteAmount(double x) {
    const std::string text = tpcalc::AmountToText(x);
    Check(!text.empty(), "non-empty text", text);
    if (!std::isfinite(x)) {
        Check(text == "NAN" || text == "INF" || text == "-INF", "NAN or INF", text);
        return;
    }
    const char separator = tpcalc::DecimalSeparator();
    for (char c : text) Check((c >= '0' && c <= '9') || c == '-' || c == 'E' || c == separator, "alphabet", text);
    Check(text.find(std::string(1, separator) + "E") == std::string::npos, "no empty fraction", text);
    if (x == 0)
        Check(text == "0" && tpcalc::TextToAmount(text) == 0, "zero", text);
    else if (std::isnormal(x))
        RoundTrip(x, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the separator; the rest is the text, and its first eight
    // bytes are also an amount.
    const char separator = (data[0] & 1) ? ',' : '.';
    tpcalc::SetDecimalSeparator(separator);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    ReadText(text, separator);
    if (text.size() >= sizeof(double)) {
        double x;
        std::memcpy(&x, text.data(), sizeof x);
        WriteAmount(x);
    }
    return 0;
}
