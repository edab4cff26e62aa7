/*
 * Puts the comparison of methods into rows and sentences for the calculation sheet. It compares
 * afresh from the state and the choice kept in Compared, so it does not depend on the window being
 * open; figures come first, then the preferential rule and its conditions, then the verdict.
 */
#include "ui/compare/ComparisonSheet.h"

#include "core/tariff/Tariff.h"
#include "ui/compare/ComparisonText.h"
#include "ui/widgets/Text.h"

namespace tpcalc {

std::optional<SheetComparison> ComparisonOnSheet(const CalculationState& state) {
    if (!state.Compared || !state.tariff) return std::nullopt;
    const Comparison c = Compare(state, *state.Compared);
    SheetComparison section;
    const auto row = [&](Lowest which, const Amounts& a, const QString& note = {}) {
        // With nothing to compare against, no row is marked as the lowest.
        const bool lowest = !c.alone && c.lowest == which;
        section.rows.push_back({FigureName(c, which) + note, Money(a.withoutVat), Money(a.vat), Money(a.withVat),
                                lowest ? Text(compare::kLowestMark) : QString()});
    };
    row(Lowest::Calculation, c.calculation.total);
    if (c.other) row(Lowest::OtherMethod, c.other->total, c.otherComplete ? QString() : Text(" (неполная)"));
    const Tariff& tariff = *state.tariff;
    if (c.preferential) {
        row(Lowest::Preferential, *c.preferential, c.preferentialApplies ? QString() : Text(" (не применяется)"));
        section.lines << Text("Льготная ставка: %1.").arg(RuleText(c, tariff, state.Compared->social));
        // Relies on a preferential figure being present only when the tariff has a rule.
        const auto& conditions = tariff.preferential.rule->conditions;
        QStringList confirmed;
        // The list of confirmations may be shorter than the conditions; a missing entry counts as
        // not confirmed.
        for (std::size_t i = 0; i < conditions.size(); ++i)
            if (i < state.Compared->confirmed.size() && state.Compared->confirmed[i]) confirmed << Text(conditions[i]);
        if (!confirmed.isEmpty()) section.lines << Text("Подтверждено: %1.").arg(confirmed.join(QStringLiteral("; ")));
        if (!c.preferentialApplies) section.lines << UnmetText(c);
    } else {
        section.lines << Text("Тариф не устанавливает льготную ставку за кВт.");
    }
    section.lines << VerdictText(c);
    return section;
}

}  // namespace tpcalc
