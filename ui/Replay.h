#pragma once
// A checked calculation typed again into a fresh main window: the power and the three steps
// through the handlers a user's clicks reach; then each measure applied as its dialog's
// "Добавить" applies it, with the rows that dialog would offer, and the report, panels and
// commands brought up to date once (no dialog is opened and no window repainted per
// measure).
#include <functional>

#include "ui/reopen/Reopening.h"

namespace tpcalc {

struct CalculationState;
class MainWindow;

// `state` is the window's; `tariff` is the one its dialogs take their rows from.
void Replay(const Reopening& reopening, MainWindow& mainWindow, CalculationState& state,
            const std::function<const Tariff&()>& tariff);

}  // namespace tpcalc
