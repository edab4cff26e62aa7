#pragma once
#include <stdexcept>
#include <string>

namespace tpcalc {

// Every error an event handler can stop on; the UI shows what() in the error box.
class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number: "'<text>' is not a valid floating point value", its control
// characters shown visibly (what() would end at a NUL).
class ConversionError : public CalcError {
public:
    explicit ConversionError(const std::string& text);
};

// A converted number too large for a double: "Floating point overflow".
class OverflowError : public CalcError {
public:
    OverflowError();
};

// Kopecks that do not fit a signed 64-bit integer: "Invalid floating point operation".
class InvalidOperationError : public CalcError {
public:
    InvalidOperationError();
};

// A pasted negative length or power: "'<text>': значение не может быть отрицательным".
class NegativeValueError : public CalcError {
public:
    explicit NegativeValueError(const std::string& text);
};

// A list row that carries no rate: "Для выбранного типа провода ставка не установлена".
class MissingRateError : public CalcError {
public:
    MissingRateError();
};

// Text that does not fit an edit, refused whole instead of cut.
class TextTooLongError : public CalcError {
public:
    TextTooLongError(std::size_t length, std::size_t limit);
};

// "Новый расчет" did not bring the fresh instance up; this one goes on with its
// calculation. `why` says what the new process did ("не запускается" by default).
class NewCalculationError : public CalcError {
public:
    explicit NewCalculationError(const std::string& executable, const std::string& why = "не запускается");
};

}  // namespace tpcalc
