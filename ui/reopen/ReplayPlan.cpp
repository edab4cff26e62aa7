/*
 * Replays a saved calculation on a scratch CalculationState and notes, for each measure, where and
 * with what it is to be added again. The routing check runs first, then the organisational charge,
 * then the measures in their saved order, each looked up in its dialog and in the tariff before it
 * is charged. A failure leaves no partial plan, though `dry` keeps what was charged before it.
 */
#include "ui/reopen/ReplayPlan.h"

#include <exception>

#include "core/NumberText.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/RoutingCheck.h"
#include "core/tariff/Tariff.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/dialogs/Measures.h"
#include "ui/dialogs/Routing.h"

namespace tpcalc {
namespace {

// Both lists start at -1 and only the one belonging to the saved method receives the measure. No
// value means that the measure does not exist at this voltage or has no route.
std::optional<Route> RouteOf(int measure, const StepInputs& steps) {
    MeasureChoice choice{MethodOfItem(steps.method), -1, -1, steps.voltage, steps.category};
    const bool standardized = choice.method == Method::Standardized;
    (standardized ? choice.standardized : choice.perKw) = measure;
    if (standardized && !StandardizedMeasureExists(measure, steps.voltage)) return std::nullopt;
    return RouteMeasure(choice);
}

// The pointer leads into the dialog's own groups and ends up in the plan, so the dialog table must
// outlive the plan.
const ControlGroup* GroupOf(const DialogTable& dialog, int variant) {
    for (const ControlGroup& group : dialog.groups)
        if (group.variant == variant) return &group;
    return nullptr;
}

// The field is named by its place in the saved data, counted from zero: measures[0].length is the
// first measure's length.
[[noreturn]] void Bad(const std::string& field) {
    throw CalculationFileError("в сохраненном расчете неверно поле «" + field + "»");
}

// A charge the arithmetic cannot hold: what was too large, and what to do.
[[noreturn]] void TooLarge(const std::string& what) {
    throw CalculationFileError("сохраненный расчет не пересчитывается: " + what +
                               " — стоимость не выражается в копейках, и в окнах программы такой расчет не "
                               "выполнить; введите его заново с верными значениями");
}

double Read(const std::string& portable, const std::string& field) {
    try {
        return ReadAmount(portable);  // the edits read the point in every locale
    } catch (const CalcError&) {
        Bad(field);
    }
}

}  // namespace

std::vector<ReplayStep> PlanReplay(const SavedCalculation& c, CalculationState& dry, const Tariff& tariff) {
    // What the windows could not have added is refused before anything is charged.
    CheckAgainstRouting(c.steps, c.measures, tariff);
    dry.Inputs = c.steps;
    // The charges below are not handed the power, so the state must hold it before the first of
    // them.
    dry.RequestedPower = dry.EchoedPower = Read(c.steps.power, "steps.power");
    const ReportSink none = [](const std::string&) {};
    std::vector<ReplayStep> plan;
    try {
        try {
            dry.ChargeOrganisational(c.steps.category, none, tariff);
        } catch (const CalcError&) {
            TooLarge("мощность " + LocalNumber(c.steps.power, ',') + " кВт слишком велика");
        }
        for (std::size_t i = 0; i < c.measures.size(); ++i) {
            const MeasureInput& m = c.measures[i];
            const std::string field = "measures[" + std::to_string(i) + "].";
            const auto route = RouteOf(m.measure, c.steps);
            if (!route) Bad(field + "measure");
            // The group's controls from the dialog's data, its rows from the tariff.
            const ControlGroup* group = GroupOf(*route->dialog, m.variant);
            const MeasureVariant* rates = tariff.Variant(route->dialog->objectName, m.variant);
            if (!group || !rates) Bad(field + "variant");
            // Without an edit there is nowhere to type a length, so a saved one is refused, not
            // ignored.
            if (!group->edit() && !m.length.empty()) Bad(field + "length");
            // Only the check matters here; the number read is dropped.
            if (group->edit()) Read(m.length, field + "length");
            MeasureInput input = m;
            input.dialog = route->dialog->objectName;
            const RowList rows = RowsOf(*rates);
            try {
                dry.Apply(input, rows, none);
            } catch (const MissingRateError&) {
                // Caught ahead of CalcError, so that a missing rate is not reported as an amount
                // too large.
                throw;
            } catch (const CalcError&) {
                const std::string n = " в мероприятии " + std::to_string(i + 1);
                // The row's basis tells which input to blame: the power, the fixed sum itself or,
                // for what remains, the length.
                const Basis basis = rates->rows[m.row].basis;
                if (basis == Basis::PerKw)
                    TooLarge("мощность " + LocalNumber(c.steps.power, ',') + " кВт" + n + " слишком велика");
                if (basis == Basis::Fixed) TooLarge("сумма" + n + " слишком велика");
                TooLarge("длина " + LocalNumber(m.length, ',') + " м" + n + " слишком велика");
            }
            // The length will be typed into an edit, so it takes the user's separator, while the
            // messages above use a comma everywhere.
            plan.push_back({m.measure, route->dialog, group, m.row,
                            group->edit() ? LocalNumber(m.length, DecimalSeparator()) : std::string()});
        }
    } catch (const CalculationFileError&) {
        // Already worded in full; the next handler would put a second opening before it.
        throw;
    } catch (const std::exception& e) {
        throw CalculationFileError(std::string("сохраненный расчет не пересчитывается: ") + e.what());
    }
    return plan;
}

}  // namespace tpcalc
