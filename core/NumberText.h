#pragma once
#include <string>
#include <string_view>

#include "core/Extended.h"

namespace tpcalc {

// The decimal separator shared by AmountToText and TextToAmount.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The separator of the user's regional settings (LC_NUMERIC from the environment,
// read without touching the process locale); '.' when it cannot be read or is
// longer than one character.
char SeparatorFromUserLocale();
// SetDecimalSeparator(SeparatorFromUserLocale()): at start and on a settings change.
void ReadDecimalSeparator();

// The text of an amount, 15 significant digits without trailing zeros, plain from 0.0001
// up to 10^15 and in exponent notation outside. Never fails. 1234.5 is "1234.5",
// 1.0 / 3 is "0.333333333333333", 1.5e15 is "1.5E15", 0.00001 is "1E-5", 1.25e-10 is
// "1.25E-10"; the decimal separator is DecimalSeparator().
std::string AmountToText(double x);

// The text of an amount of money: rounded to the kopeck by RoundMoney first, so a sum of
// kopeck amounts that drifted in its last bits is written as the kopeck amount it is. An
// amount whose kopecks do not fit 64 bits is written as it is.
std::string MoneyText(double amount);

// The value of an edit's text, accumulated digit by digit in extended; the point and the
// comma are both the decimal separator. Throws ConversionError with the whole text.
Extended TextToAmount(std::string_view s);

// A length or a power read from an edit's text and stored as a double:
// ConversionError, OverflowError when it does not fit a double,
// NegativeValueError when it is below zero.
double ReadAmount(std::string_view text);

}  // namespace tpcalc
