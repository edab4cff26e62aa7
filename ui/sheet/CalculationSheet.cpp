#include "ui/sheet/CalculationSheet.h"

#include "core/NumberText.h"
#include "core/tariff/Tariff.h"
#include "ui/Form1Texts.h"

namespace tpcalc {
namespace {

// Amounts of money as the panels write them, to the kopeck.
QString Money(double x) { return QString::fromStdString(MoneyText(x)); }

SheetAmounts Amounts(double net, double vat, double gross) { return {Money(net), Money(vat), Money(gross)}; }

}  // namespace

CalculationSheet MakeSheet(const CalculationState& state, int voltageItem, int categoryItem,
                           const QDateTime& madeAt) {
    CalculationSheet sheet;
    sheet.title = QString::fromUtf8(form1::kTitle);
    sheet.madeAt = madeAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    // The method group's item 1 is the standardized rate, item 0 the rate per kW.
    sheet.inputs << QString::fromUtf8(form1::kMethodLines[state.CalcMethod == Method::Standardized ? 1 : 0])
                 << QString::fromUtf8(form1::kPowerLine) + QString::fromStdString(AmountToText(state.EchoedPower))
                 << QString::fromUtf8(form1::kVoltageLines[voltageItem])
                 << QString::fromUtf8(form1::kCategoryLines[categoryItem]);
    if (!state.tariff && StatesPreferentialRate(categoryItem))
        sheet.preferential = QString::fromUtf8(kPreferentialRateLine);
    if (const Tariff* t = state.tariff) {  // the notice and the rates the charge took from it
        if (t->preferential.ShowsFor(categoryItem)) sheet.preferential = QString::fromStdString(t->preferential.text);
        sheet.tariff = QString::fromStdString("Тариф: " + t->identity.title + ". " + t->identity.DecisionText() +
                                              ". Срок действия: " + t->identity.ValidityText() + ".");
    }
    int number = 0;
    for (const AddedMeasure& m : state.Measures)
        sheet.measures.push_back({++number, QString::fromStdString(m.text).trimmed(), Amounts(m.cost, m.vat, m.gross)});
    sheet.results = {{
        {QString::fromUtf8(form1::kGridRows[0]), Amounts(state.OrgNet, state.OrgVat, state.OrgGross)},
        {QString::fromUtf8(form1::kGridRows[1]), Amounts(state.LastMileNet, state.LastMileVat, state.LastMileGross)},
        {QString::fromUtf8(form1::kGridRows[2]), Amounts(state.TotalNet, state.TotalVat, state.TotalGross)},
    }};
    sheet.disclaimer = QString::fromUtf8(form1::kDisclaimer);
    return sheet;
}

}  // namespace tpcalc
