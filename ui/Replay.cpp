#include "ui/Replay.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumberText.h"
#include "ui/dialogs/MeasureDialog.h"
#include "ui/mainwindow/Unit1.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc {

void Replay(const Reopening& r, TForm1& form1, const std::function<MeasureDialog*(const DialogSpec&)>& dialogs) {
    const Form1Ui& ui = form1.ui();
    const StepInputs& steps = r.saved.steps;
    ui.Edit1->setText(Text(LocalNumber(steps.power, DecimalSeparator())));
    ui.RadioGroup3->Item(steps.method)->click();
    ui.RadioGroup1->Item(steps.voltage)->click();
    ui.RadioGroup2->Item(steps.category)->click();
    RadioGroup* list = steps.method == 1 ? ui.RadioGroup4 : ui.RadioGroup5;
    for (const ReplayStep& step : r.plan) {
        MeasureDialog* dialog = dialogs(*step.dialog);
        // Each dialog does its work unseen: a window shown and hidden at once still reaches
        // the window manager, which, when slow, gives it the focus after it has gone, and
        // the new main window then takes neither keys nor clicks.
        if (dialog) dialog->setAttribute(Qt::WA_DontShowOnScreen, true);
        list->Item(step.measure)->click();
        ui.Button1->click();
        if (dialog) {
            dialog->AddAgain(*step.group, step.row, Text(step.length));
            dialog->setAttribute(Qt::WA_DontShowOnScreen, false);
        }
    }
}

}  // namespace tpcalc
