#include "core/Errors.h"

namespace tpcalc {

ConversionError::ConversionError(const std::string& text)
    : CalcError("'" + text + "' is not a valid floating point value") {}

OverflowError::OverflowError() : CalcError("Floating point overflow") {}

InvalidOperationError::InvalidOperationError() : CalcError("Invalid floating point operation") {}

NegativeValueError::NegativeValueError(const std::string& text)
    : CalcError("'" + text + "': значение не может быть отрицательным") {}

MissingRateError::MissingRateError() : CalcError("Для выбранного типа провода ставка не установлена") {}

NewCalculationError::NewCalculationError(const std::string& executable, const std::string& why)
    : CalcError("Не удалось начать новый расчет: программа «" + executable + "» " + why +
                ". Текущий расчет сохранен") {}

}  // namespace tpcalc
