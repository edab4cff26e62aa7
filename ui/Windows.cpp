#include "ui/Windows.h"

#include <QApplication>

#include "ui/Replay.h"
#include "ui/desktop/DeskKeys.h"
#include "ui/desktop/ScreenFit.h"
#include "ui/dialogs/Measures.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/mainwindow/Unit1.h"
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
    form1_ = new TForm1(
        state_, [this](const DialogSpec& table) -> QWidget* { return Dialog(table); }, program_, tariffs_);
    form1_->ChargeBy(chargeBy_);
    // Owned by the main window: one task-bar entry, and each dialog stays above it.
    for (const DialogSpec* table : DialogsInStartupOrder())
        dialogs_.push_back(new MeasureDialog(*table, Context(), form1_));
    KeepOnScreen(form1_);
    for (MeasureDialog* dialog : dialogs_) KeepOnScreen(dialog);
    if (when_ == DialogControls::Now)
        for (MeasureDialog* dialog : dialogs_) dialog->BuildControls();
    form1_->commands().SetReopen([this](const Reopening& reopening) { Reopen(reopening); });
    form1_->commands().startStandardized = [this](const StepInputs& steps) { StartStandardized(steps); };
}

void Windows::Reopen(const Reopening& reopening) {
    Replace(reopening);
    form1_->commands().SetEarlier(reopening.saved);
    form1_->commands().MarkSaved();  // its measures are in the file it came from
    // What the clerk confirmed in the comparison comes back with it.
    state_.Compared = reopening.saved.compared;
}

void Windows::StartStandardized(const StepInputs& steps) {
    Reopening fresh;
    fresh.saved.steps = steps;
    fresh.saved.steps.method = 1;
    Replace(fresh);
}

void Windows::Replace(const Reopening& reopening) {
    TForm1* old = form1_;
    const std::vector<MeasureDialog*> oldDialogs = std::move(dialogs_);
    dialogs_.clear();
    state_ = CalculationState{};
    chargeBy_ = reopening.tariff;
    Build();
    form1_->show();
    form1_->activateWindow();
    // The old windows are hidden and nothing of them runs again; they go once the command
    // that asked for this has returned into them. The dialogs are the main window's children.
    for (MeasureDialog* dialog : oldDialogs) dialog->hide();
    for (QWidget* window : old->findChildren<QWidget*>())
        if (window->isWindow()) window->hide();
    old->hide();
    old->deleteLater();
    retired_.emplace_back(old);
    Replay(reopening, *form1_, state_, [this]() -> const Tariff& { return Context().tariff(); });
}

Windows::~Windows() {
    for (MeasureDialog* dialog : dialogs_) delete dialog;
    delete form1_;
    for (const QPointer<QWidget>& old : retired_) delete old.data();
}

DialogContext Windows::Context() {
    return {
        .state = state_,
        .report = [this](const std::string& line) { form1_->AppendMeasureLine(Text(line)); },
        .closed =
            [this] {
                if (!form1_->isVisible()) return;
                form1_->raise();
                form1_->activateWindow();
            },
        // A charged calculation's own tariff: never another's rows.
        .tariff = [this]() -> const Tariff& {
            return state_.tariff ? *state_.tariff : chargeBy_ ? *chargeBy_ : tariffs_->Now().InForce();
        },
    };
}

MeasureDialog* Windows::Dialog(const DialogSpec& table) const {
    // A dialog's data gets its tariff's rows when it is built: the name tells it.
    return Dialog(Text(table.objectName));
}

MeasureDialog* Windows::Dialog(const QString& objectName) const {
    for (MeasureDialog* dialog : dialogs_)
        if (dialog->objectName() == objectName) return dialog;
    return nullptr;
}

}  // namespace tpcalc
