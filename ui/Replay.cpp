#include "ui/Replay.h"

#include <QRadioButton>

#include "core/Journal.h"
#include "core/NumberText.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/RoutingCheck.h"
#include "core/tariff/Tariff.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// The rows a dialog's group offers: the tariff's, or its own data's where no tariff prices
// the dialog (as the dialog takes them when it is built).
RowList RowsOffered(const DialogTable& dialog, const ControlGroup& group, const Tariff& tariff) {
    if (const MeasureVariant* variant = tariff.Variant(dialog.objectName, group.variant)) return RowsOf(*variant);
    return {group.rows, group.vatFactor};
}

}  // namespace

void Replay(const Reopening& r, MainWindow& mainWindow, CalculationState& state,
            const std::function<const Tariff&()>& tariff) {
    const MainWindowControls& ui = mainWindow.ui();
    const StepInputs& steps = r.saved.steps;
    ui.power->setText(Text(LocalNumber(steps.power, DecimalSeparator())));
    ui.method->Item(steps.method)->click();
    ui.voltage->Item(steps.voltage)->click();
    ui.category->Item(steps.category)->click();
    if (r.plan.empty()) return;
    MeasureLines lines;
    const ReportSink report = [&](const std::string& line) {
        lines.emplace_back(Text(line), static_cast<int>(state.Measures.size()));
    };
    for (const ReplayStep& step : r.plan) {
        // What the dialog's "Добавить" charges: the item that leads to it, the row and the
        // length as typed into its edit.
        const MeasureInput input{MeasureItemFor(step.dialog->objectName, step.group->variant, state.Inputs),
                                 step.group->variant, step.row, PortableNumber(step.length), step.dialog->objectName};
        state.Apply(input, RowsOffered(*step.dialog, *step.group, tariff()), report);
    }
    // The window as the last measure's dialog leaves it: its item chosen, its variant shown.
    RadioGroup* list = MethodOfItem(steps.method) == Method::Standardized ? ui.standardizedMeasures : ui.perKwMeasures;
    list->Item(r.plan.back().measure)->click();
    state.VariantCode = r.plan.back().group->variant;
    mainWindow.AppendMeasureLines(lines);
}

}  // namespace tpcalc
