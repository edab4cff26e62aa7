#include "ui/Windows.h"

#include <QApplication>

#include "ui/DeskKeys.h"
#include "ui/FocusStyle.h"
#include "ui/Logo.h"
#include "ui/Measures.h"
#include "ui/ScreenFit.h"
#include "ui/Text.h"
#include "ui/Unit1.h"

namespace tpcalc {

Windows::Windows(DialogControls when, ProgramControl program) {
    InstallFocusStyle();
    QApplication::setWindowIcon(WindowIcon());
    InstallDeskKeys();
    form1_ = new TForm1(
        state_, [this](const DialogSpec& table) -> QWidget* { return Dialog(table); }, std::move(program));
    // Owned by the main window: one task-bar entry, and each dialog stays above it.
    for (const DialogSpec* table : DialogsInStartupOrder())
        dialogs_.push_back(new MeasureDialog(*table, Context(), form1_));
    KeepOnScreen(form1_);
    for (MeasureDialog* dialog : dialogs_) KeepOnScreen(dialog);
    if (when == DialogControls::Now)
        for (MeasureDialog* dialog : dialogs_) dialog->BuildControls();
}

Windows::~Windows() {
    for (MeasureDialog* dialog : dialogs_) delete dialog;
    delete form1_;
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
    };
}

MeasureDialog* Windows::Dialog(const DialogSpec& table) const {
    for (MeasureDialog* dialog : dialogs_)
        if (&dialog->table() == &table) return dialog;
    return nullptr;
}

MeasureDialog* Windows::Dialog(const QString& objectName) const {
    for (MeasureDialog* dialog : dialogs_)
        if (dialog->objectName() == objectName) return dialog;
    return nullptr;
}

}  // namespace tpcalc
