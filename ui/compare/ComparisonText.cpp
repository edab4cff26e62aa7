/*
 * Words a finished comparison for both the window and the sheet, so the two say the same. The
 * functions calculate no amounts: they choose names and sentences from the flags and figures in
 * the Comparison, and take the rate and its limit from the tariff's own texts.
 */
#include "ui/compare/ComparisonText.h"

#include "core/Journal.h"
#include "core/NumberText.h"
#include "core/tariff/Tariff.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// "по ставке …" inside a sentence.
QString Lower(const QString& name) { return name.left(1).toLower() + name.mid(1); }

}  // namespace

QString Money(double amount) { return Text(MoneyText(amount)); }

// Names follow the calculation's method: for a PerKw calculation, Calculation reads as the per-kW
// rate and OtherMethod as the standardized one.
QString FigureName(const Comparison& c, Lowest which) {
    const bool standardized = c.method == Method::Standardized;
    switch (which) {
        case Lowest::Calculation:
            return Text(standardized ? compare::kStandardized : compare::kPerKw);
        case Lowest::OtherMethod:
            return Text(standardized ? compare::kPerKw : compare::kStandardized);
        case Lowest::Preferential:
            break;
    }
    return Text(compare::kPreferential);
}

QString VerdictText(const Comparison& c) {
    if (c.alone) {
        if (c.method == Method::PerKw)
            return Text(
                "Расчет выполнен по ставке за единицу мощности: длин в нем нет, и стоимость по "
                "стандартизированной ставке из него не получить.");
        return Text(
            "Сравнивать не с чем: тариф не называет для мероприятий расчета строк ставки за единицу "
            "мощности.");
    }
    // The runner-up: the calculation, unless it is the lowest itself.
    Lowest next = Lowest::Calculation;
    // An incomplete other method or a preferential rate that does not apply is no runner-up. With
    // both usable, the cheaper is named, and a tie goes to the other method: 900 against 950 names
    // the other method.
    if (c.lowest == Lowest::Calculation) {
        const bool other = c.other && c.otherComplete;
        const bool preferential = c.preferential && c.preferentialApplies;
        next = other && (!preferential || c.other->total.withVat <= c.preferential->withVat) ? Lowest::OtherMethod
                                                                                             : Lowest::Preferential;
    }
    // Equal sums get their own sentence, as "cheaper by 0,00" would make no sense.
    if (c.saving == 0) return Text("%1 и %2 — одинаково.").arg(FigureName(c, c.lowest), Lower(FigureName(c, next)));
    return Text("Дешевле всего — %1: дешевле на %2 руб., чем %3.")
        .arg(Lower(FigureName(c, c.lowest)), Money(c.saving), Lower(FigureName(c, next)));
}

QString RuleText(const Comparison& c, const Tariff& tariff, int social) {
    const auto& rule = tariff.preferential.rule;
    if (!rule || !c.preferential) return {};
    // A negative or too large index means no category of its own, and the general rate is used.
    const bool own = social >= 0 && static_cast<std::size_t>(social) < rule->social.size();
    const std::string& rate = own ? rule->social[static_cast<std::size_t>(social)].rateText : rule->rateText;
    QString text = Text("%1 руб. за кВт %2")
                       .arg(Text(LocalNumber(rate, DecimalSeparator())), Text(rule->includesVat ? "с НДС" : "без НДС"));
    // Filled separately and then appended, so a per cent sign in the category's text cannot be
    // taken for a place marker by a later arg().
    if (own) text += Text(" (%1)").arg(Text(rule->social[static_cast<std::size_t>(social)].text));
    text += Text(", до %1 кВт включительно; %2")
                .arg(Text(LocalNumber(rule->powerLimitText, DecimalSeparator())), Text(tariff.identity.DecisionText()));
    return text;
}

QString UnmetText(const Comparison& c) {
    if (!c.preferential || c.preferentialApplies) return {};
    QStringList reasons;
    for (const std::string& r : c.unmet) reasons << Text(r);
    return Text("Льготная ставка не применяется: %1.").arg(reasons.join(QStringLiteral("; ")));
}

}  // namespace tpcalc
