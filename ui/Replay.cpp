#include "ui/Replay.h"

#include <QRadioButton>

#include "core/Journal.h"
#include "core/NumberText.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/RoutingCheck.h"
#include "core/tariff/Tariff.h"
#include "ui/dialogs/DialogSpec.h"
#include "ui/mainwindow/Unit1.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// The rows a dialog's group offers: the tariff's, or its own data's where no tariff prices
// the dialog (as the dialog takes them when it is built).
RowList RowsOffered(const DialogSpec& dialog, const GroupSpec& group, const Tariff& tariff) {
    if (const MeasureVariant* variant = tariff.Variant(dialog.objectName, group.variant)) return RowsOf(*variant);
    return {group.rows, group.vatFactor};
}

}  // namespace

void Replay(const Reopening& r, TForm1& form1, CalculationState& state, const std::function<const Tariff&()>& tariff) {
    const Form1Ui& ui = form1.ui();
    const StepInputs& steps = r.saved.steps;
    ui.Edit1->setText(Text(LocalNumber(steps.power, DecimalSeparator())));
    ui.RadioGroup3->Item(steps.method)->click();
    ui.RadioGroup1->Item(steps.voltage)->click();
    ui.RadioGroup2->Item(steps.category)->click();
    if (r.plan.empty()) return;
    MeasureLines lines;
    const ReportSink report = [&](const std::string& line) {
        lines.emplace_back(Text(line), static_cast<int>(state.Measures.size()));
    };
    for (const ReplayStep& step : r.plan) {
        // What the dialog's "Добавить" charges: the item that leads to it, the row and the
        // length as typed into its edit.
        const MeasureInput input{MeasureItemFor(step.dialog->objectName, step.group->variant, state.Inputs),
                                 step.group->variant, step.row, PortableNumber(step.length),
                                 step.dialog->objectName};
        state.Apply(input, RowsOffered(*step.dialog, *step.group, tariff()), report);
    }
    // The window as the last measure's dialog leaves it: its item chosen, its variant shown.
    RadioGroup* list = steps.method == 1 ? ui.RadioGroup4 : ui.RadioGroup5;
    list->Item(r.plan.back().measure)->click();
    state.VariantCode = r.plan.back().group->variant;
    form1.AppendMeasureLines(lines);
}

}  // namespace tpcalc
