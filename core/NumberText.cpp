#include "core/NumberText.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/Errors.h"
#include "core/Money.h"
#include "core/Pow10.h"

namespace tpcalc {
namespace {

char g_separator = '.';

// Digits beyond these are no longer exact in a 64-bit significand (10^19 < 2^64).
constexpr int kExactDigits = 19;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Either separator is read as the decimal one: the program has no thousands separator,
// so no text changes its meaning, and a Russian desk with an English system types both.
bool IsSeparator(char c) { return c == '.' || c == ',' || c == g_separator; }

// integer × 10^k with one extended multiplication, or division for k < 0, by the extended
// value nearest to 10^|k|. That power is exact up to 10^27, so a text of up to 19
// significant digits with |k| <= 27 (every length or power anyone types) comes out as its
// exact value rounded once; beyond, the power's own rounding makes two, within one unit of
// the last place. Dividing, not multiplying by an inexact 10^-|k|, keeps 0.1 rounded once.
Extended Scale(Extended integer, std::int64_t k) {
    if (integer == 0 || k == 0) return integer;
    if (k > 0) {
        if (k > kMaxPow10) return Extended::Infinity();  // integer >= 1: overflows
        return integer * Pow10(static_cast<int>(k));
    }
    const std::int64_t m = -k;
    if (m <= kMaxPow10) return integer / Pow10(static_cast<int>(m));
    // The divisor itself would overflow: a quotient deep in the underflow range,
    // delivered as rounded rather than refused.
    if (m > 2 * kMaxPow10) return 0;
    return integer / Pow10(static_cast<int>(m - kMaxPow10)) / Pow10(kMaxPow10);
}

}  // namespace

char DecimalSeparator() { return g_separator; }
void SetDecimalSeparator(char separator) { g_separator = separator; }

char SeparatorFromUserLocale() {
    // "" takes LC_ALL, then LC_NUMERIC, then LANG from the environment, as setlocale
    // would, into a locale object of our own: the process locale is left alone.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    char separator = '.';
    // One byte of ASCII only: a multi-byte separator is more than one character.
    if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0' && static_cast<unsigned char>(radix[0]) < 0x80)
        separator = radix[0];
    freelocale(numeric);
    return separator;
}

void ReadDecimalSeparator() { SetDecimalSeparator(SeparatorFromUserLocale()); }

std::string AmountToText(double x) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (x == 0) return "0";

    // 18 significant digits, correctly rounded, whatever the C locale: d.ddd…e±xx.
    char buf[40];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 17);
    const std::string_view sci(buf, static_cast<std::size_t>(written.ptr - buf));
    std::string digits;
    digits += sci[0];
    digits.append(sci.substr(2, 17));
    int exponent = 0;  // E of 0.d1d2… × 10^E
    const std::string_view expText = sci.substr(sci.find('e') + 1);
    std::from_chars(expText.data() + (expText[0] == '+' ? 1 : 0), expText.data() + expText.size(), exponent);
    ++exponent;

    // Keep 15 digits, rounded by the 16th alone.
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int i = 14;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i < 0) {
            digits.assign(1, '1');
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = x < 0 ? "-" : "";
    const auto count = static_cast<int>(digits.size());
    if (exponent >= -3 && exponent <= 15) {
        if (exponent > 0) {
            text += digits.substr(0, static_cast<std::size_t>(std::min(exponent, count)));
            if (count < exponent) text.append(static_cast<std::size_t>(exponent - count), '0');
            if (count > exponent) {
                text += g_separator;
                text += digits.substr(static_cast<std::size_t>(exponent));
            }
        } else {
            text += '0';
            text += g_separator;
            text.append(static_cast<std::size_t>(-exponent), '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += g_separator;
            text += digits.substr(1);
        }
        text += 'E';
        const int shown = exponent - 1;
        if (shown < 0) text += '-';
        text += std::to_string(std::abs(shown));
    }
    return text;
}

std::string MoneyText(double amount) {
    try {
        return AmountToText(RoundMoney(amount));
    } catch (const InvalidOperationError&) {
        return AmountToText(amount);
    }
}

Extended TextToAmount(std::string_view s) {
    const auto invalid = [s] { return ConversionError(std::string(s)); };
    std::size_t i = 0;
    const std::size_t end = s.size();

    while (i < end && s[i] == ' ') ++i;
    bool negative = false;
    if (i < end && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    // The digits of both parts as one integer, digit by digit in extended: exact for
    // the first 19 significant digits. Further digits only move the decimal point; the
    // 19 kept carry the value to 10^-18, far inside a double.
    Extended integer = 0;
    int kept = 0;
    std::int64_t k = 0;  // the power of ten the integer is scaled by
    bool took = false;
    const auto take = [&](char c, bool fractional) {
        took = true;
        if (kept < kExactDigits) {
            integer = integer * 10 + (c - '0');
            if (integer != 0) ++kept;
            if (fractional) --k;
        } else if (!fractional) {
            ++k;
        }
    };
    for (; i < end && IsDigit(s[i]); ++i) take(s[i], false);
    if (i < end && IsSeparator(s[i])) {
        took = true;
        for (++i; i < end && IsDigit(s[i]); ++i) take(s[i], true);
    }
    if (!took) throw invalid();

    if (i < end && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        int exponent = 0;
        // Read only while below 500: a digit left over fails at the end check.
        for (; i < end && exponent < 500 && IsDigit(s[i]); ++i) exponent = exponent * 10 + (s[i] - '0');
        k += negativeExponent ? -exponent : exponent;
    }

    while (i < end && s[i] == ' ') ++i;
    if (i != end) throw invalid();

    const Extended value = Scale(integer, k);
    if (!value.IsFinite()) throw invalid();
    return negative ? -value : value;
}

double ReadAmount(std::string_view text) {
    const Extended value = TextToAmount(text);
    const double stored = StoreDouble(value);  // OverflowError beyond the largest double
    // A negative zero is not below zero.
    if (value < 0) throw NegativeValueError(std::string(text));
    return stored;
}

}  // namespace tpcalc
