#include "ui/reopen/ReplayPlan.h"

#include <exception>

#include "core/CalculationState.h"
#include "core/NumberText.h"
#include "core/tariff/RoutingCheck.h"
#include "core/tariff/Tariff.h"
#include "ui/dialogs/DialogSpec.h"
#include "ui/dialogs/Measures.h"
#include "ui/mainwindow/Routing.h"

namespace tpcalc {
namespace {

std::optional<Route> RouteOf(int measure, const StepInputs& steps) {
    MeasureChoice choice{steps.method, -1, -1, steps.voltage, steps.category};
    (steps.method == 1 ? choice.standardized : choice.perKw) = measure;
    if (steps.method == 1 && !StandardizedMeasureExists(measure, steps.voltage)) return std::nullopt;
    return RouteMeasure(choice);
}

const GroupSpec* GroupOf(const DialogSpec& dialog, int variant) {
    for (const GroupSpec& group : dialog.groups)
        if (group.variant == variant) return &group;
    return nullptr;
}

[[noreturn]] void Bad(const std::string& field) {
    throw CalculationFileError("в сохраненном расчете неверно поле «" + field + "»");
}

double Read(const std::string& portable, const std::string& field) {
    try {
        return ReadAmount(portable);  // the edits read the point in every locale
    } catch (const CalcError&) {
        Bad(field);
    }
}

}  // namespace

int MeasureLeadingTo(const DialogSpec& dialog, int variant, const StepInputs& steps) {
    return MeasureItemFor(dialog.objectName, variant, steps);
}

std::vector<ReplayStep> PlanReplay(const SavedCalculation& c, CalculationState& dry, const Tariff& tariff) {
    // What the windows could not have added is refused before anything is charged.
    CheckAgainstRouting(c.steps, c.measures, tariff);
    dry.Inputs = c.steps;
    dry.RequestedPower = dry.EchoedPower = Read(c.steps.power, "steps.power");
    const ReportSink none = [](const std::string&) {};
    std::vector<ReplayStep> plan;
    try {
        dry.ChargeOrganisational(c.steps.category, none, tariff);
        for (std::size_t i = 0; i < c.measures.size(); ++i) {
            const MeasureInput& m = c.measures[i];
            const std::string field = "measures[" + std::to_string(i) + "].";
            const auto route = RouteOf(m.measure, c.steps);
            if (!route) Bad(field + "measure");
            // The group's controls from the dialog's data, its rows from the tariff.
            const GroupSpec* group = GroupOf(*route->dialog, m.variant);
            const MeasureVariant* rates = tariff.Variant(route->dialog->objectName, m.variant);
            if (!group || !rates) Bad(field + "variant");
            if (!group->edit() && !m.length.empty()) Bad(field + "length");
            if (group->edit()) Read(m.length, field + "length");
            MeasureInput input = m;
            input.dialog = route->dialog->objectName;
            dry.Apply(input, RowsOf(*rates), none);
            plan.push_back({m.measure, route->dialog, group, m.row,
                            group->edit() ? LocalNumber(m.length, DecimalSeparator()) : std::string()});
        }
    } catch (const CalculationFileError&) {
        throw;
    } catch (const std::exception& e) {
        throw CalculationFileError(std::string("сохраненный расчет не пересчитывается: ") + e.what());
    }
    return plan;
}

}  // namespace tpcalc
