#pragma once
// The report's lines of the main window's steps: the window writes each as its step is
// answered, and the sheet repeats them all from the calculation. No Qt.
#include <string>
#include <vector>

namespace tpcalc {

struct CalculationState;

// methodItem: the method list's item (1 the standardized rate, 0 the rate per kW);
// voltageItem 0..1; categoryItem 0..2.
std::string MethodLine(int methodItem);
std::string PowerLine(double echoedPower);  // the power as the edit read it
std::string VoltageLine(int voltageItem);
std::string CategoryLine(int categoryItem);

// Every step line of a charged calculation in the report's order: the method, the power, the
// voltage, the tariff's preferential notice where it shows for the category, the category.
std::vector<std::string> StepLines(const CalculationState& state, int voltageItem, int categoryItem);

}  // namespace tpcalc
