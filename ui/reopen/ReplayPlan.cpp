#include "ui/reopen/ReplayPlan.h"

#include <exception>

#include "core/CalculationState.h"
#include "core/NumberText.h"
#include "core/tariff/Tariff.h"
#include "ui/dialogs/DialogSpec.h"
#include "ui/dialogs/Measures.h"
#include "ui/mainwindow/Routing.h"

namespace tpcalc {
namespace {

MeasureList ListOf(int method) { return method == 1 ? MeasureList::Standardized : MeasureList::PerKw; }

std::optional<Route> RouteOf(int measure, const StepInputs& steps) {
    MeasureChoice choice{steps.method, -1, -1, steps.voltage, steps.category};
    (steps.method == 1 ? choice.standardized : choice.perKw) = measure;
    if (steps.method == 1 && !StandardizedMeasureExists(measure, steps.voltage)) return std::nullopt;
    return RouteMeasure(choice);
}

// Some item of the list writes this VariantCode at the steps' voltage and category.
bool SomeRouteWrites(int variant, const StepInputs& steps) {
    const auto measures = MeasuresOf(ListOf(steps.method));
    for (std::size_t i = 0; i < measures.size(); ++i)
        if (const auto route = RouteOf(static_cast<int>(i), steps); route && route->variant == variant) return true;
    return false;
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
    const auto measures = MeasuresOf(ListOf(steps.method));
    int first = -1;
    for (std::size_t i = 0; i < measures.size(); ++i) {
        const auto route = RouteOf(static_cast<int>(i), steps);
        // By name: a dialog holds its data with the tariff's rows, a copy of the routing's.
        if (!route || std::string_view(route->dialog->objectName) != dialog.objectName) continue;
        if (route->variant == variant) return static_cast<int>(i);
        if (first < 0) first = static_cast<int>(i);
    }
    return first;
}

std::vector<ReplayStep> PlanReplay(const SavedCalculation& c, CalculationState& dry, const Tariff& tariff) {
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
            if (!group || !rates || (m.variant != route->variant && !SomeRouteWrites(m.variant, c.steps)))
                Bad(field + "variant");
            if (static_cast<std::size_t>(m.row) >= rates->rows.size() || rates->rows[m.row].basis == Basis::NoRate)
                Bad(field + "row");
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
