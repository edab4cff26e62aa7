/*
 * Composes each error's complete message while the exception is being constructed, so what() needs
 * no further formatting. Messages that cite a rejected text share one helper for the quoting.
 */
#include "core/Errors.h"

#include "core/MessageText.h"

namespace tpcalc {
namespace {

// The text between apostrophes, shown visibly, then the rest of the message.
std::string Quoted(const std::string& text, const char* rest) {
    // Adds just the opening apostrophe; `rest` must bring the closing one, as in '12a' is not a
    // valid floating point value.
    std::string message(1, '\'');
    message += VisibleText(text);
    message += rest;
    return message;
}

}  // namespace

ConversionError::ConversionError(const std::string& text)
    : CalcError(Quoted(text, "' is not a valid floating point value")) {}

OverflowError::OverflowError() : CalcError("Floating point overflow") {}

InvalidOperationError::InvalidOperationError() : CalcError("Invalid floating point operation") {}

NegativeValueError::NegativeValueError(const std::string& text)
    : CalcError(Quoted(text, "': значение не может быть отрицательным")) {}

MissingRateError::MissingRateError() : CalcError("Для выбранного типа провода ставка не установлена") {}

// Both parameters have one type, so swapped arguments still compile; length 12 with limit 10
// prints 10 first, then 12.
TextTooLongError::TextTooLongError(std::size_t length, std::size_t limit)
    : CalcError("Текст не вставлен: поле вмещает не более " + std::to_string(limit) + " знаков, а в нем " +
                std::to_string(length)) {}

// `why` continues the sentence after the program's name and needs no full stop, which is added
// here.
NewCalculationError::NewCalculationError(const std::string& executable, const std::string& why)
    : CalcError("Не удалось начать новый расчет: программа «" + executable + "» " + why + ". Текущий расчет сохранен") {
}

}  // namespace tpcalc
