#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Amounts.h"
#include "core/Extended.h"
#include "core/Journal.h"
#include "core/Method.h"
#include "core/RateRow.h"

namespace tpcalc {

struct Tariff;
struct MeasureVariant;

// The rows a measure input's row is chosen from, and the VAT factor of those that state
// none of their own: a tariff's variant, or a dialog group's copy of it.
struct RowList {
    std::span<const RateRow> rows;
    Extended vatFactor;
};
RowList RowsOf(const MeasureVariant& variant);

// Appends one line to the report.
using ReportSink = std::function<void(const std::string& line)>;

// A charged row as it was added: kept for the calculation sheet and for taking it back.
struct AddedMeasure {
    std::string text;  // the row's report text, without the amount
    std::string line;  // the report line written for it
    // Its cost, the VAT the accumulation added for it (RoundMoney(vatFactor × cost)), and
    // with VAT their Charged sum.
    Amounts amounts;
    Basis basis = Basis::Fixed;
    double quantity = 0;  // what the basis charged for: the length in m or the power in kW; 0 for a lump sum
    MeasureInput input;   // what the user chose and typed for it: taken back with it
};

// Everything one calculation remembers between user actions. All zero at creation.
struct CalculationState {
    Method CalcMethod = Method::None;  // chosen in the main window's method list
    std::int32_t VariantCode = 0;      // the control group the next dialog shows
    double RequestedPower = 0;
    double EchoedPower = 0;
    double OrgRate = 0;
    Amounts organisational;              // the organisational row's charge, set once per calculation
    Amounts lastMile;                    // the added measures' sums
    Amounts total;                       // the organisational amounts rounded once more, then as lastMile
    std::vector<AddedMeasure> Measures;  // the charged rows, in the order added
    // The tariff the organisational row was charged by; nullptr until then.
    const Tariff* tariff = nullptr;
    StepInputs Inputs;  // the main window's steps, each once answered
    // Set once the comparison of methods was opened for the calculation: what the clerk
    // confirmed there. Its sheet and its file carry the comparison from then on.
    std::optional<PreferentialChoice> Compared;

    // The main window's creation: lastMile and total to 0, nothing else.
    void ZeroTotals();

    // The organisational-measures charge for RequestedPower (already set by the caller) by
    // the tariff's rate and VAT factor, the same at every voltage; the tariff is kept.
    // categoryItem 0..2; where the tariff's preferential notice shows for it, its line comes
    // first; a rounding failure then throws with that line written and OrgRate set.
    void ChargeOrganisational(int categoryItem, const ReportSink& report, const Tariff& by);

    // The add-measure accumulation of a cost (a RoundMoney result, or 0) with a VAT factor;
    // returns the VAT it added.
    double AddMeasure(double cost, Extended vatFactor);

    // A dialog's Add of a chosen row: its cost (from the length or RequestedPower, by its
    // basis), the accumulation, the row kept in Measures, then its report line written (so
    // a report can number the line by Measures.size()). With no row chosen the cost is 0:
    // it goes through the accumulation, and nothing is kept or written.
    // `input` is kept with the row for the calculation's journal.
    void AddRow(const RateRow* row, double length, Extended vatFactor, const ReportSink& report,
                MeasureInput input = {});

    // A measure as the user chose it, applied as a dialog's Add does: the row of `rows` it
    // names (none out of the list), the length read from its text (empty: none), the row's
    // VAT factor or the list's, then AddRow.
    void Apply(const MeasureInput& input, RowList rows, const ReportSink& report);

    // Drops the last of Measures and recomputes the totals by replaying the others, in
    // order, from the organisational amounts: floating-point addition does not undo, so
    // the totals come out as if the measure had never been added. False when none is left.
    bool TakeBackLastMeasure();

    // Texts of the organisational and the total row's panels (net, VAT, gross) after the charge.
    std::array<std::string, 6> OrganisationalPanelTexts() const;
    // Texts of the last-mile and the total row's panels (net, VAT, gross) on activation.
    std::array<std::string, 6> ActivationPanelTexts() const;
};

// A calculation recomputed from its inputs by `tariff`, as the windows compute it: the
// power read, the organisational row charged, each measure applied in order (its dialog
// named in the input). Throws what the windows would show, and std::invalid_argument for
// a measure whose variant the tariff does not price.
CalculationState Calculate(
    const StepInputs& steps, std::span<const MeasureInput> measures, const Tariff& tariff,
    const ReportSink& report = [](const std::string&) {});

}  // namespace tpcalc
