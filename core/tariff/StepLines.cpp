#include "core/tariff/StepLines.h"

#include "core/Form1Texts.h"
#include "core/NumberText.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/Tariff.h"

namespace tpcalc {

std::string MethodLine(int methodItem) { return form1::kMethodLines[methodItem]; }
std::string PowerLine(double echoedPower) { return form1::kPowerLine + AmountToText(echoedPower); }
std::string VoltageLine(int voltageItem) { return form1::kVoltageLines[voltageItem]; }
std::string CategoryLine(int categoryItem) { return form1::kCategoryLines[categoryItem]; }

std::vector<std::string> StepLines(const CalculationState& state, int voltageItem, int categoryItem) {
    std::vector<std::string> lines{MethodLine(state.CalcMethod == Method::Standardized ? 1 : 0),
                                   PowerLine(state.EchoedPower), VoltageLine(voltageItem)};
    // The charge writes the tariff's notice before the category line.
    if (state.tariff && state.tariff->preferential.ShowsFor(categoryItem))
        lines.push_back(state.tariff->preferential.text);
    lines.push_back(CategoryLine(categoryItem));
    return lines;
}

}  // namespace tpcalc
