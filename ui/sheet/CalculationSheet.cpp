#include "ui/sheet/CalculationSheet.h"

#include "core/MainWindowTexts.h"
#include "core/NumberText.h"
#include "core/tariff/Measures.h"
#include "core/tariff/StepLines.h"
#include "core/tariff/Tariff.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// Amounts of money as the panels write them, to the kopeck.
SheetAmounts Texts(const Amounts& amounts) {
    return amounts.Map([](double x) { return Text(MoneyText(x)); });
}

// A power or a length as the edits read it: not money, so not rounded to the kopeck.
QString Amount(double x) { return Text(AmountToText(x)); }

// The report writes the amount right after its caption ("…  Стоимость нужного участка: ");
// on the sheet the amount has its own column, so the caption, the last part after two
// blanks, goes with it.
QString MeasureText(const AddedMeasure& m) {
    QString text = Text(m.text).trimmed();
    if (m.basis == Basis::Fixed || !text.endsWith(u':')) return text;
    const qsizetype caption = text.lastIndexOf(QStringLiteral("  "));
    return caption > 0 ? text.left(caption).trimmed() : text;
}

// The item the measure was chosen by in the method's list.
QString Construction(Method method, const AddedMeasure& m) {
    const auto items = MeasuresOf(method == Method::Standardized ? MeasureList::Standardized : MeasureList::PerKw);
    const int item = m.input.measure;
    return item >= 0 && item < static_cast<int>(items.size()) ? Text(items[item]->itemText) : QString();
}

QString Quantity(const AddedMeasure& m) {
    switch (m.basis) {
        case Basis::PerMetre:
        case Basis::CablePerMetre:
            return Amount(m.quantity) + Text(sheet::kMetres);
        case Basis::PerKw:
            return Amount(m.quantity) + Text(sheet::kKilowatts);
        case Basis::Fixed:
        case Basis::NoRate:
            break;
    }
    return {};
}

}  // namespace

CalculationSheet MakeSheet(const CalculationState& state, int voltageItem, int categoryItem, const QDateTime& madeAt) {
    CalculationSheet sheet;
    sheet.title = Text(mainTexts::kTitle);
    sheet.madeAt = madeAt.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    for (const std::string& line : StepLines(state, voltageItem, categoryItem)) sheet.inputs << Text(line);
    const Tariff* t = state.tariff;
    if (t)  // the rates the charge took from it
        sheet.tariff = Text("Тариф: " + t->identity.title + ". " + t->identity.DecisionText() +
                            ". Срок действия: " + t->identity.ValidityText() + ".");
    int number = 0;
    for (const AddedMeasure& m : state.Measures)
        sheet.measures.push_back(
            {++number, Construction(state.CalcMethod, m), MeasureText(m), Quantity(m), Texts(m.amounts)});
    sheet.results = {{
        {Text(mainTexts::kGridRows[0]), Texts(state.organisational)},
        {Text(mainTexts::kGridRows[1]), Texts(state.lastMile)},
        {Text(mainTexts::kGridRows[2]), Texts(state.total)},
    }};
    sheet.disclaimer = Text(mainTexts::kDisclaimer);
    return sheet;
}

}  // namespace tpcalc
