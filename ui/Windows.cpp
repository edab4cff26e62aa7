#include "ui/Windows.h"

#include <QApplication>

#include "ui/Replay.h"
#include "ui/desktop/DeskKeys.h"
#include "ui/desktop/ScreenFit.h"
#include "ui/dialogs/Measures.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/tariffs/TariffFiles.h"
#include "ui/widgets/FocusStyle.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Text.h"

namespace tpcalc {

Windows::Windows(DialogControls when, ProgramControl program, std::shared_ptr<const Tariffs> tariffs,
                 TariffsToday::Clock clock)
    : when_(when),
      program_(std::move(program)),
      tariffs_(std::make_shared<TariffsToday>(tariffs ? std::move(tariffs) : Tariffs::BuiltinOnly(BuiltinTariffBytes),
                                              clock ? std::move(clock) : TariffsToday::Clock(Today))) {
    InstallFocusStyle();
    QApplication::setWindowIcon(WindowIcon());
    InstallDeskKeys();
    Build();
}

void Windows::Build() {
    mainWindow_ = new MainWindow(
        state_, [this](const DialogTable& table) -> QWidget* { return Dialog(table); }, program_, tariffs_);
    mainWindow_->ChargeBy(chargeBy_);
    // Owned by the main window: one task-bar entry, and each dialog stays above it.
    for (const DialogTable* table : DialogsInStartupOrder())
        dialogs_.push_back(new MeasureDialog(*table, Context(), mainWindow_));
    KeepOnScreen(mainWindow_);
    for (MeasureDialog* dialog : dialogs_) KeepOnScreen(dialog);
    if (when_ == DialogControls::Now)
        for (MeasureDialog* dialog : dialogs_) dialog->BuildControls();
    mainWindow_->commands().SetReopen([this](const Reopening& reopening) { Reopen(reopening); });
    mainWindow_->commands().startStandardized = [this](const StepInputs& steps) { StartStandardized(steps); };
}

void Windows::Reopen(const Reopening& reopening) {
    Replace(reopening);
    mainWindow_->commands().SetEarlier(reopening.saved);
    mainWindow_->commands().MarkSaved();  // its measures are in the file it came from
    // What the clerk confirmed in the comparison comes back with it.
    state_.Compared = reopening.saved.compared;
}

void Windows::StartStandardized(const StepInputs& steps) {
    Reopening fresh;
    fresh.saved.steps = steps;
    fresh.saved.steps.method = ItemOf(Method::Standardized);
    Replace(fresh);
}

void Windows::Replace(const Reopening& reopening) {
    MainWindow* old = mainWindow_;
    const std::vector<MeasureDialog*> oldDialogs = std::move(dialogs_);
    dialogs_.clear();
    state_ = CalculationState{};
    chargeBy_ = reopening.tariff;
    Build();
    mainWindow_->show();
    mainWindow_->activateWindow();
    // The old windows are hidden and nothing of them runs again; they go once the command
    // that asked for this has returned into them. The dialogs are the main window's children.
    for (MeasureDialog* dialog : oldDialogs) dialog->hide();
    for (QWidget* window : old->findChildren<QWidget*>())
        if (window->isWindow()) window->hide();
    old->hide();
    old->deleteLater();
    retired_.emplace_back(old);
    Replay(reopening, *mainWindow_, state_, [this]() -> const Tariff& { return Context().tariff(); });
}

Windows::~Windows() {
    for (MeasureDialog* dialog : dialogs_) delete dialog;
    delete mainWindow_;
    for (const QPointer<QWidget>& old : retired_) delete old.data();
}

DialogContext Windows::Context() {
    return {
        .state = state_,
        .report = [this](const std::string& line) { mainWindow_->AppendMeasureLine(Text(line)); },
        .closed =
            [this] {
                if (!mainWindow_->isVisible()) return;
                mainWindow_->raise();
                mainWindow_->activateWindow();
            },
        // A charged calculation's own tariff: never another's rows.
        .tariff = [this]() -> const Tariff& {
            return state_.tariff ? *state_.tariff : chargeBy_ ? *chargeBy_ : tariffs_->Now().InForce();
        },
    };
}

MeasureDialog* Windows::Dialog(const DialogTable& table) const {
    // A dialog's data gets its tariff's rows when it is built: the name tells it.
    return Dialog(Text(table.objectName));
}

MeasureDialog* Windows::Dialog(const QString& objectName) const {
    for (MeasureDialog* dialog : dialogs_)
        if (dialog->objectName() == objectName) return dialog;
    return nullptr;
}

}  // namespace tpcalc
