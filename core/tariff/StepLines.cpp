/*
 * Builds the report's step lines from fixed texts and the calculation's state. The item numbers
 * index the text tables directly, so callers must pass them within the ranges the header gives.
 * StepLines reuses the single-line functions, which keeps its lines equal to those written step by
 * step.
 */
#include "core/tariff/StepLines.h"

#include "core/MainWindowTexts.h"
#include "core/NumberText.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/Tariff.h"

namespace tpcalc {

std::string MethodLine(int methodItem) { return mainTexts::kMethodLines[methodItem]; }
std::string PowerLine(double echoedPower) { return mainTexts::kPowerLine + AmountToText(echoedPower); }
std::string VoltageLine(int voltageItem) { return mainTexts::kVoltageLines[voltageItem]; }
std::string CategoryLine(int categoryItem) { return mainTexts::kCategoryLines[categoryItem]; }

std::vector<std::string> StepLines(const CalculationState& state, int voltageItem, int categoryItem) {
    // The state holds a method, not a list item, so it is mapped back; anything but the
    // standardized method gives item 0.
    std::vector<std::string> lines{MethodLine(state.CalcMethod == Method::Standardized ? 1 : 0),
                                   PowerLine(state.EchoedPower), VoltageLine(voltageItem)};
    // The charge writes the tariff's notice before the category line.
    if (state.tariff && state.tariff->preferential.ShowsFor(categoryItem))
        lines.push_back(state.tariff->preferential.text);
    lines.push_back(CategoryLine(categoryItem));
    return lines;
}

}  // namespace tpcalc
