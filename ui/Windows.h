#pragma once
// The program's composition: the calculation state and the windows that share
// it, created in start-up order and wired to each other here. Nothing in ui/ includes
// this file; the program's start-up and the tests do.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/tariff/CalculationState.h"
#include "core/tariff/Tariffs.h"
#include "core/tariff/TariffsToday.h"
#include "ui/desktop/ProgramControl.h"
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

class MainWindow;
struct Reopening;

// When the dialogs build their controls. Nothing in a dialog can be seen or used before
// it is shown, so the program leaves each to build its own when first shown: start-up
// stays quick and a dialog never opened costs no memory. Tests, which look into hidden
// dialogs at once, build them all at once.
enum class DialogControls { Now, WhenShown };

class Windows {
public:
    // Creates the main window (shown by the caller) and every dialog hidden, in start-up
    // order; every window gets the program's icon. `program` is what "Новый расчет" and
    // the main window's close box start and end. `tariffs`: every tariff found and the one
    // of this calculation; none: the built-in one alone. `clock` tells today whenever the
    // date matters (none: the machine's); the main window's status bar says the state.
    explicit Windows(DialogControls when = DialogControls::Now, ProgramControl program = DefaultProgramControl(),
                     std::shared_ptr<const Tariffs> tariffs = nullptr, TariffsToday::Clock clock = {});
    // Destroys every window.
    ~Windows();
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    CalculationState& State() { return state_; }
    // Every tariff, and the one this calculation charges by (read when first needed).
    const Tariffs& TariffsInUse() const { return tariffs_->Now(); }
    MainWindow* Main() const { return mainWindow_; }
    // The dialogs in start-up order.
    const std::vector<MeasureDialog*>& Dialogs() const { return dialogs_; }
    // The dialog built from this data, or of this object name; nullptr if none.
    MeasureDialog* Dialog(const DialogTable& table) const;
    MeasureDialog* Dialog(const QString& objectName) const;
    // What every dialog is handed: the state, the main window's report, its focus.
    DialogContext Context();

    // A fresh calculation, as "Новый расчет" starts, in new windows at their places, with
    // the opened calculation replayed into it; the windows of the one in progress go.
    void Reopen(const Reopening& reopening);
    // A fresh calculation by the standardized rate with the steps' power, voltage and
    // category answered, in place of the one in progress.
    void StartStandardized(const StepInputs& steps);

private:
    void Build();
    // New windows at their places with the calculation replayed into them; the old go.
    void Replace(const Reopening& reopening);

    DialogControls when_;
    ProgramControl program_;
    std::vector<QPointer<QWidget>> retired_;  // main windows replaced, until they are gone
    std::shared_ptr<TariffsToday> tariffs_;   // outlives the state and every window
    // What this calculation charges by: an old one's own tariff; none: the one in force.
    std::shared_ptr<const Tariff> chargeBy_;
    CalculationState state_;  // outlives every window
    MainWindow* mainWindow_ = nullptr;
    std::vector<MeasureDialog*> dialogs_;
};

}  // namespace tpcalc
