/*
 * Works out by which tariffs a calculation saved in a PDF can come back, and words the question
 * put to the user. PrepareReopening reads the attachment, then dry-runs the calculation by the
 * tariff of a new one and, if the digests differ and its own tariff is installed, by that too.
 * Each dry run charges a fresh CalculationState, so the runs share nothing. The outcome is a
 * ReopenChoice, from which ReopenText later picks its sentences; a calculation that comes back by
 * neither tariff is refused with CalculationFileError.
 */
#include "ui/reopen/Reopening.h"

#include <QDateTime>
#include <QDir>
#include <exception>

#include "core/NumberText.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/Tariffs.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

QString Local(const std::string& portable) { return Text(LocalNumber(portable, DecimalSeparator())); }

QString Totals(const AmountTexts& total) {
    return Text("без НДС %1 руб., НДС %2 руб., с НДС %3 руб.")
        .arg(Local(total.withoutVat), Local(total.vat), Local(total.withVat));
}

QString Named(const SavedTariff& t) {
    QString name = Text("«%1»").arg(Text(t.title));
    // Appended, not filled in by a second arg(): a title that itself holds %1 would be taken for a
    // place marker.
    if (!t.decision.empty()) name += QStringLiteral(" (%1)").arg(Text(t.decision));
    return name;
}

// The dry run of `saved` by `tariff`; `own` is kept for the replay (none: the tariff of a
// new calculation).
Reopening DryRun(const SavedCalculation& saved, const Tariff& tariff, std::shared_ptr<const Tariff> own) {
    Reopening r;
    r.saved = saved;
    CalculationState dry;
    // PlanReplay leaves the charged amounts in `dry`, so SavedOf has to come after it. The result
    // keeps the old date but names the tariff just used.
    r.plan = PlanReplay(saved, dry, tariff);
    r.replayed = SavedOf(dry, saved.madeAt, SavedTariffOf(tariff));
    r.tariff = std::move(own);
    return r;
}

}  // namespace

// Equal amounts are not enough: another tariff may happen to give the same figures, and the
// calculation would still come back under a different one.
bool Reopening::Unchanged() const { return saved.tariff == replayed.tariff && SameAmounts(saved, replayed); }

ReopenChoice PrepareReopening(const QString& path, const std::function<std::string(const QString&)>& readAttachment,
                              const Tariffs& tariffs) {
    try {
        ReopenChoice c;
        c.saved = ReadCalculation(readAttachment(path));
        const Tariff& ofNew = tariffs.InForce();
        c.ofNew = SavedTariffOf(ofNew);
        c.ofNewInForce = tariffs.UsedIsInForce();
        c.today = tariffs.Today().Text();
        // Held back, not thrown at once, because the calculation's own tariff may still bring it
        // back.
        std::exception_ptr notRecomputed;
        try {
            c.recomputed = DryRun(c.saved, ofNew, nullptr);
        } catch (const CalculationFileError& e) {
            notRecomputed = std::current_exception();
            c.notRecomputed = e.what();
        }
        // With equal digests the first run already used these rates. ownInstalled then stays
        // false, which does no harm because ReopenText skips MadeBy in that case.
        if (c.saved.tariff.digest != ofNew.identity.digest)
            if (std::shared_ptr<const Tariff> own = tariffs.WithDigest(c.saved.tariff.digest)) {
                c.ownInstalled = true;
                try {
                    // The same file's rates give the file's figures, unless the file was edited.
                    Reopening r = DryRun(c.saved, *own, own);
                    // A run with other amounts is dropped, since `own` is offered as keeping the
                    // former ones. ownInstalled stays true, and from that pair ReopenText knows to
                    // say that the amounts disagree.
                    if (SameAmounts(r.saved, r.replayed)) c.own = std::move(r);
                } catch (const CalculationFileError&) {
                }
            }
        // `recomputed` is empty only after the catch above, so there is an exception to rethrow;
        // the handler below adds the path to it.
        if (!c.recomputed && !c.own) std::rethrow_exception(notRecomputed);
        return c;
    } catch (const CalculationFileError& e) {
        throw CalculationFileError(Text("Расчет из файла «%1» не открыт: %2")
                                       .arg(QDir::toNativeSeparators(path), Text(e.what()))
                                       .toStdString());
    }
}

// A date saved as 2026-01-31T10:00:00 gives 31.01.2026; text that is no ISO date gives an empty
// string.
QString SavedDate(const SavedCalculation& saved) {
    return QDateTime::fromString(Text(saved.madeAt), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
}

namespace {

bool Builtin(const SavedTariff& t) { return t.validFrom.empty(); }  // only installed files state dates

// The first line: what the calculation was made by, and whether this desk has it.
QString MadeBy(const ReopenChoice& c) {
    const SavedTariff& was = c.saved.tariff;
    const QString date = SavedDate(c.saved);
    if (Builtin(was))
        return Text(c.ownInstalled ? "Расчет от %1 выполнен по ставкам, встроенным в программу."
                                   : "Расчет от %1 выполнен по ставкам, встроенным в другую версию программы; в этой "
                                     "версии они другие.")
            .arg(date);
    if (c.ownInstalled) return Text("Расчет от %1 выполнен по тарифу %2; этот тариф установлен.").arg(date, Named(was));
    const SavedTariff& now = c.ofNew;
    // Reached only with differing digests and the old tariff not installed, so matching names here
    // mean the same tariff with changed content.
    if (was.title == now.title && was.company == now.company && was.decision == now.decision)
        return Text("Расчет от %1 выполнен по тарифу %2, но с тех пор его ставки изменились; прежние не установлены.")
            .arg(date, Named(was));
    return Text("Расчет от %1 выполнен по тарифу %2; этот тариф не установлен.").arg(date, Named(was));
}

// The second: which tariff a new calculation takes, and whether it is in force.
QString OfNew(const ReopenChoice& c) {
    if (Builtin(c.ofNew))
        return c.ofNewInForce ? Text("Действуют ставки, встроенные в программу.")
                              : Text(
                                    "Новый расчет идет по ставкам, встроенным в программу: на %1 не действует ни один "
                                    "установленный тариф.")
                                    .arg(Text(c.today));
    if (c.ofNewInForce) return Text("Действует тариф %1.").arg(Named(c.ofNew));
    return Text("Новый расчет идет по тарифу %1, который на %2 не действует.").arg(Named(c.ofNew), Text(c.today));
}

}  // namespace

QString ReopenText(const ReopenChoice& c) {
    // Put into several sentences below, so that all of them name the rates alike and call them in
    // force only when they are.
    const char* rates = c.ofNewInForce ? "по действующим ставкам" : "по ставкам нового расчета";
    QStringList lines;
    const bool sameTariff = c.saved.tariff.digest == c.ofNew.digest;
    if (!sameTariff) lines << MadeBy(c) << OfNew(c);
    if (c.ownInstalled && !c.own) lines << Text("Суммы в файле не совпадают с суммами по тарифу расчета.");
    if (!c.recomputed)
        lines << Text("Пересчитать расчет %1 нельзя: %2.").arg(Text(rates), Text(c.notRecomputed));
    else if (!SameAmounts(c.saved, c.recomputed->replayed))
        lines << Text("Суммы расчета %1 другие.").arg(Text(rates));
    // The third result is the one shown as the total, for the saved and the recomputed calculation
    // alike. The empty strings become blank lines around the totals.
    lines << QString() << Text("Итого по расчету от %1: %2").arg(SavedDate(c.saved), Totals(c.saved.results[2]));
    if (c.recomputed) lines << Text("Итого %1: %2").arg(Text(rates), Totals(c.recomputed->replayed.results[2]));
    lines << QString();
    // PrepareReopening throws unless at least one of the two is present, so the last branch can
    // count on `recomputed`.
    if (c.own && c.recomputed)
        lines << Text(
                     "Открыть расчет по его тарифу, с прежними суммами, или пересчитать %1? При пересчете новые суммы "
                     "заменят прежние, а прежние будут указаны в расчетном листе.")
                     .arg(Text(rates));
    else if (c.own)
        lines << Text("Открыть расчет по его тарифу, с прежними суммами?");
    else
        lines << Text("Пересчитать расчет %1? Новые суммы заменят прежние, а прежние будут указаны в расчетном листе.")
                     .arg(Text(rates));
    return lines.join(u'\n');
}

}  // namespace tpcalc
