#include "ui/Windows.h"

#include <QApplication>

#include "ui/DeskKeys.h"
#include "ui/Logo.h"
#include "ui/Unit1.h"
#include "ui/dialogs/Unit10.h"
#include "ui/dialogs/Unit11.h"
#include "ui/dialogs/Unit12.h"
#include "ui/dialogs/Unit16.h"
#include "ui/dialogs/Unit2.h"
#include "ui/dialogs/Unit20.h"
#include "ui/dialogs/Unit3.h"
#include "ui/dialogs/Unit4.h"
#include "ui/dialogs/Unit5.h"
#include "ui/dialogs/Unit6.h"
#include "ui/dialogs/Unit7.h"
#include "ui/dialogs/Unit8.h"
#include "ui/dialogs/Unit9.h"

namespace tpcalc {
namespace {

// The order in which the dialogs are created at start-up.
constexpr const DialogSpec& (*kStartupOrder[])() = {
    Form2Spec, Form6Spec, Form8Spec, Form10Spec, Form12Spec, Form16Spec, Form20Spec,
    Form3Spec, Form4Spec, Form5Spec, Form7Spec, Form9Spec, Form11Spec,
};

}  // namespace

Windows::Windows(DialogControls when) {
    QApplication::setWindowIcon(WindowIcon());
    InstallDeskKeys();
    form1_ = new TForm1(state_, [this](const DialogSpec& table) -> QWidget* { return Dialog(table); });
    for (const auto spec : kStartupOrder) dialogs_.push_back(new MeasureDialog(spec(), Context()));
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
        .report = [this](const std::string& line) { form1_->AppendReportLine(QString::fromStdString(line)); },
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
