#include "ui/reopen/Reopening.h"

#include <QDateTime>
#include <QDir>

#include "core/CalculationState.h"
#include "core/NumberText.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

QString Local(const std::string& portable) {
    return Text(LocalNumber(portable, DecimalSeparator()));
}

QString Totals(const AmountTexts& total) {
    return Text("без НДС %1 руб., НДС %2 руб., с НДС %3 руб.")
        .arg(Local(total.withoutVat), Local(total.vat), Local(total.withVat));
}

QString Named(const SavedTariff& t) {
    QString name = Text("«%1»").arg(Text(t.title));
    if (!t.decision.empty()) name += QStringLiteral(" (%1)").arg(Text(t.decision));
    return name;
}

}  // namespace

bool Reopening::Unchanged() const { return saved.tariff == replayed.tariff && SameAmounts(saved, replayed); }

Reopening PrepareReopening(const QString& path, const std::function<std::string(const QString&)>& readAttachment,
                           const Tariff& tariff) {
    try {
        Reopening r;
        r.saved = ReadCalculation(readAttachment(path));
        CalculationState dry;
        r.plan = PlanReplay(r.saved, dry, tariff);
        r.replayed = SavedOf(dry, r.saved.madeAt, SavedTariffOf(tariff));
        return r;
    } catch (const CalculationFileError& e) {
        throw CalculationFileError(
            Text("Расчет из файла «%1» не открыт: %2").arg(QDir::toNativeSeparators(path), Text(e.what())).toStdString());
    }
}

QString SavedDate(const SavedCalculation& saved) {
    return QDateTime::fromString(Text(saved.madeAt), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
}

QString DifferenceText(const Reopening& r) {
    const SavedTariff& was = r.saved.tariff;
    const SavedTariff& now = r.replayed.tariff;
    QStringList lines;
    if (was.title != now.title || was.company != now.company || was.decision != now.decision)
        lines << Text("Расчет выполнен по ставкам %1, а они не установлены; действуют ставки %2.")
                     .arg(Named(was), Named(now));
    else if (was.digest != now.digest || was.validFrom != now.validFrom || was.validTo != now.validTo)
        lines << Text("Ставки %1 изменились с тех пор, как выполнен расчет.").arg(Named(was));
    if (!SameAmounts(r.saved, r.replayed))
        lines << Text("Суммы расчета по действующим ставкам другие.");
    lines << QString()
          << Text("Итого по расчету от %1: %2").arg(SavedDate(r.saved), Totals(r.saved.results[2]))
          << Text("Итого по действующим ставкам: %1").arg(Totals(r.replayed.results[2])) << QString()
          << Text("Пересчитать расчет по действующим ставкам? Новые суммы заменят прежние, а прежние "
                               "будут указаны в расчетном листе.");
    return lines.join(u'\n');
}

}  // namespace tpcalc
