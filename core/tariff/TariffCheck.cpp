/*
 * Produces the text behind tariff checks: suspicious jumps between two tariffs, the state of the
 * installed set with its gaps and overlaps in time, and a table of differences. The two checks
 * return CheckLine values that carry Russian and English side by side, and CheckLineText picks the
 * language when a line is printed; the table is written in one language from the start. Places in
 * the comparison come from the map the reader fills, so the keys built here must match the keys
 * marked there. Nothing is kept between calls.
 */
#include "core/tariff/TariffCheck.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

namespace tpcalc {
namespace {

std::string Quoted(const std::string& text) { return "«" + text + "»"; }

// Relies on Valid() to know how long the month is: after 28 February comes the 29th, and in a year
// without that day the date rolls to 1 March. From 31 December the month becomes 13 first, and the
// second test turns it into January of the next year.
Date Next(Date d) {
    ++d.day;
    if (!d.Valid()) d.day = 1, ++d.month;
    if (d.month > 12) d.month = 1, ++d.year;
    return d;
}

// Going back from the first of a month starts at day 31 and steps down until the date exists: 1
// March 2027 passes 31, 30 and 29 February and stops at the 28th.
Date Previous(Date d) {
    if (--d.day >= 1) return d;
    if (--d.month < 1) d.month = 12, --d.year;
    d.day = 31;
    while (!d.Valid()) --d.day;
    return d;
}

// Succeeds only when the whole text is a number above zero. An empty text, trailing characters and
// zero give nothing, so the callers can divide by the result without a test of their own.
std::optional<double> Number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
    return value;
}

// Six significant digits without trailing zeros: 1000 stays 1000, and 13/12 becomes 1.08333.
std::string Ratio(double r) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", r);
    return text;
}

// 0:0 stands for a key that was not marked; CheckLineText then prints the file name without a
// position.
std::pair<int, int> PlaceIn(const TariffReading& reading, const std::string& key) {
    const auto it = reading.places.find(key);
    return it == reading.places.end() ? std::pair(0, 0) : it->second;
}

// The rate is far from last year's: most likely a slip of the unit or of a digit.
std::optional<CheckLine> FarOff(const std::string& file, std::pair<int, int> at, const std::string& now,
                                const std::string& was, const std::string& what, const std::string& whatEnglish,
                                const std::string& previousTitle) {
    const auto a = Number(now), b = Number(was);
    if (!a || !b) return std::nullopt;
    const double r = *a / *b;
    // Both bounds are let through: a rate that is exactly three times the old one raises no line.
    if (r <= 3 && r >= 1.0 / 3) return std::nullopt;
    // A factor near 1000 points to metres and kilometres being mixed up, and the window from 500
    // to 2000 leaves room for a real change of the rate on top. A move from 371.32 to 400000 gives
    // about 1077 and gets the question about km; a move from 371.32 to 0.4 gives about 1/928 and
    // gets the one about metres.
    const bool thousand = r > 500 && r < 2000;
    const bool perMille = r < 1.0 / 500 && r > 1.0 / 2000;
    // The factor is shown as 1 or more and the direction goes into the word, so a fall to a fifth
    // reads as 5 times less.
    std::string ru = what + ": " + now + " — в " + Ratio(r >= 1 ? r : 1 / r) + " раз " +
                     (r >= 1 ? "больше" : "меньше") + ", чем в " + Quoted(previousTitle) + " (" + was + ")";
    std::string en = whatEnglish + ": " + now + " is " + Ratio(r >= 1 ? r : 1 / r) + " times " +
                     (r >= 1 ? "more" : "less") + " than in '" + previousTitle + "' (" + was + ")";
    if (thousand)
        ru += ": не написана ли ставка за км вместо метра?", en += ": is it written per km instead of per metre?";
    else if (perMille)
        ru += ": не написана ли ставка за метр вместо км?", en += ": is it written per metre instead of per km?";
    else
        ru += ": проверьте цифры", en += ": check the digits";
    return CheckLine{file, at.first, at.second, Severity::Warning, ru, en};
}

// Shows the row counted from 1, while the place keys count rows from 0.
std::string RowName(const MeasureVariant& v, std::size_t row, const RateRow& r, bool russian) {
    return v.dialog + (russian ? ", вариант " : ", variant ") + std::to_string(v.variant) +
           (russian ? ", строка " : ", row ") + std::to_string(row + 1) + " (" + Quoted(r.listText) + ")";
}

// The previous file's row that this one continues: the one of the same list text, or at the
// same place when the list has as many rows.
const RateRow* SameRow(const MeasureVariant& now, std::size_t i, const MeasureVariant* was) {
    if (!was) return nullptr;
    for (const RateRow& r : was->rows)
        if (r.listText == now.rows[i].listText) return &r;
    // With equal row counts, a row whose list text was reworded is still compared with the one at
    // its index. Once rows were added or removed the index proves nothing, so the row gets no
    // counterpart. The pointer refers into the previous tariff and is good only as long as that
    // lives.
    return was->rows.size() == now.rows.size() ? &was->rows[i] : nullptr;
}

}  // namespace

std::string CheckLineText(const CheckLine& line, Language language) {
    const bool ru = language == Language::Russian;
    std::string text = line.file;
    if (line.line > 0) text += ":" + std::to_string(line.line) + ":" + std::to_string(line.column);
    text += ": ";
    if (line.severity == Severity::Error) text += ru ? "ошибка: " : "error: ";
    if (line.severity == Severity::Warning) text += ru ? "предупреждение: " : "warning: ";
    return text + (ru || line.english.empty() ? line.russian : line.english);
}

// The severity is the caller's choice, since a TariffProblem holds problems and warnings alike.
CheckLine LineOf(const TariffProblem& problem, Severity severity) {
    return {problem.file, problem.line, problem.column, severity, problem.message, problem.english};
}

std::vector<CheckLine> CompareWithPrevious(const TariffReading& reading, const std::string& file,
                                           const Tariff& previous) {
    std::vector<CheckLine> lines;
    // A file with problems has no tariff to compare. An equal digest means the same bytes, so
    // there is no change to look for.
    if (!reading.tariff || reading.tariff->identity.digest == previous.identity.digest) return lines;
    const Tariff& t = *reading.tariff;
    const std::string& title = previous.identity.title;
    if (auto far = FarOff(file, PlaceIn(reading, "organisational.rate"), t.organisational.rateText,
                          previous.organisational.rateText, "ставка организационных мероприятий",
                          "the organisational rate", title))
        lines.push_back(*far);
    // Counts the variants whose VAT text equalled the organisational one in the previous tariff
    // and differs from it in this one. A variant that already stood apart, or that the previous
    // tariff lacks, does not count.
    int vatApart = 0;
    std::string apartVat;
    for (const MeasureVariant& v : t.variants) {
        const MeasureVariant* was = previous.Variant(v.dialog, v.variant);
        if (was && was->vatText == previous.organisational.vatText && v.vatText != t.organisational.vatText)
            ++vatApart, apartVat = v.vatText;
        for (std::size_t i = 0; i < v.rows.size(); ++i) {
            const RateRow* old = SameRow(v, i, was);
            // A row with the basis no_rate has no rate text, so there is nothing to divide when it
            // stands on either side.
            if (!old || v.rows[i].rateText.empty() || old->rateText.empty()) continue;
            // Must be spelled as the reader marks it, with rows counted from 0: for dialog Form7
            // and variant 2 the first row is Form7.2.row0.rate. A key that does not match would
            // lose the position and put the warning on the file as a whole.
            const std::string key = v.dialog + "." + std::to_string(v.variant) + ".row" + std::to_string(i) + ".rate";
            if (auto far = FarOff(file, PlaceIn(reading, key), v.rows[i].rateText, old->rateText,
                                  "ставка: " + RowName(v, i, v.rows[i], true),
                                  "rate: " + RowName(v, i, v.rows[i], false), title))
                lines.push_back(*far);
        }
    }
    // One line covers all these variants. Its place is the organisational factor, and where that
    // block states none, the reader has marked the file's own vat under the same key.
    if (vatApart > 0) {
        const auto at = PlaceIn(reading, "organisational.vat");
        lines.push_back({file, at.first, at.second, Severity::Warning,
                         "НДС организационных мероприятий (" + t.organisational.vatText + ") и " +
                             std::to_string(vatApart) + " вариантов (" + apartVat + ") различаются, а в " +
                             Quoted(title) +
                             " совпадали: НДС изменен не везде? Его можно написать один раз, в начале файла: vat = \"" +
                             t.organisational.vatText + "\"",
                         "the VAT factor of the organisational block (" + t.organisational.vatText + ") and of " +
                             std::to_string(vatApart) + " variants (" + apartVat + ") differ, but were equal in '" +
                             title + "': changed in one place only? It can be written once, at the top: vat = \"" +
                             t.organisational.vatText + "\""});
    }
    return lines;
}

// Lists the folder notes first, then the state of each entry, then the timeline of the candidates.
// Entry 0 and entries with a negative folder are passed over in the listing of states.
std::vector<CheckLine> CheckInstalledSet(const Tariffs& tariffs) {
    std::vector<CheckLine> lines;
    const auto& all = tariffs.All();
    const Date today = tariffs.Today();
    for (const FolderNote& note : tariffs.Notes())
        lines.push_back(
            {note.path, 0, 0, note.error ? Severity::Error : Severity::Warning, note.message, note.english});
    for (std::size_t i = 1; i < all.size(); ++i) {
        const TariffEntry& e = all[i];
        if (e.folder < 0) continue;
        const std::string state = StateText(e.state);
        switch (e.state) {
            case TariffState::Error:
                // An entry that failed without a list of problems is explained by its reason, as
                // one line for the whole file.
                if (e.problems.empty()) {
                    lines.push_back({e.source, 0, 0, Severity::Error, e.reason, e.reasonEnglish});
                } else {
                    for (const TariffProblem& p : e.problems) lines.push_back(LineOf(p, Severity::Error));
                }
                break;
            case TariffState::Shadowed:
                lines.push_back({e.source, 0, 0, Severity::Warning, "перекрыт: " + e.reason,
                                 "shadowed: the file of the same name " + e.shadowedBy + " is read instead"});
                break;
            default: {
                // The tariff is dereferenced without a test, so an entry in a state other than
                // Error or Shadowed must have one.
                const TariffIdentity& id = e.tariff->identity;
                std::string ru = state + (e.used ? " (применяется)" : "") + ": " + id.title + "; " + id.ValidityText();
                std::string en = std::string(StateEnglish(e.state)) + (e.used ? " (used)" : "") + ": " + id.title +
                                 "; " + id.ValidityEnglish();
                if (!e.reason.empty()) ru += "; " + e.reason, en += "; " + e.reasonEnglish;
                lines.push_back({e.source, 0, 0, Severity::Note, ru, en});
                // The file is read here to obtain its warnings. The lambda returns the vector by
                // value, which keeps it alive for the whole loop.
                for (const TariffProblem& w :
                     [&] { return ReadTariffFile(e.source, TariffOrigin::Installed).warnings; }())
                    lines.push_back(LineOf(w, Severity::Warning));
            }
        }
    }
    // Day by day over the coming 400 days: which good tariffs hold.
    std::vector<const TariffEntry*> candidates;
    for (std::size_t i = 1; i < all.size(); ++i)
        if (all[i].candidate) candidates.push_back(&all[i]);
    // With no candidate at all the timeline is left out instead of being reported as one long gap.
    if (candidates.empty()) return lines;
    // A stretch of days, both ends included, on which the same tariffs hold. Neighbouring runs
    // differ in their sets, so a run with an empty set is a whole gap within the window.
    struct Run {
        Date from, to;
        std::vector<const TariffEntry*> holding;
    };
    std::vector<Run> runs;
    Date day = today;
    // Today is day 0, so the window ends 399 days from now.
    for (int n = 0; n < 400; ++n, day = Next(day)) {
        std::vector<const TariffEntry*> holding;
        for (const TariffEntry* e : candidates)
            if (e->tariff->identity.ValidOn(day)) holding.push_back(e);
        // The sets are compared as lists of pointers. This works because each day's list is filled
        // in the order of candidates, so the same tariffs give the same list.
        if (!runs.empty() && runs.back().holding == holding && Next(runs.back().to) == day)
            runs.back().to = day;
        else
            runs.push_back({day, day, holding});
    }
    const std::string set = "tpcalc/tariffs";
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        // A gap that reaches the end of the window has no end in sight.
        const bool open = r + 1 == runs.size();
        const std::string span = "с " + run.from.Text() + (open ? "" : " по " + run.to.Text());
        const std::string spanEnglish = "from " + run.from.Iso() + (open ? "" : " to " + run.to.Iso());
        if (run.holding.empty()) {
            std::string ru = "нет действующего тарифа " + span, en = "no tariff in force " + spanEnglish;
            // Decides which fallback the message names. A gap after some candidate has ended can
            // fall back on a tariff once in force; a gap before the first one starts has none and
            // names the built-in rates.
            const bool endedBefore = std::any_of(candidates.begin(), candidates.end(), [&](const TariffEntry* e) {
                return e->tariff->identity.validTo && *e->tariff->identity.validTo < run.from;
            });
            // The gap is empty, so each tariff of the run before it held for the last time on the
            // day before run.from. A gap that is already there today is run 0 and keeps the plain
            // text.
            if (r > 0 && !runs[r - 1].holding.empty()) {
                const TariffEntry* last = runs[r - 1].holding.back();
                // Counts the days from today up to the gap. If today is 30 December and the gap
                // starts on 1 January this is 2, with the last valid day 1 day ahead. The limit of
                // 31 therefore means an end at most 30 days away.
                const int days = [&] {
                    int k = 0;
                    for (Date d = today; d < run.from && k < 400; d = Next(d)) ++k;
                    return k;
                }();
                if (days <= 31) {
                    ru = "тариф " + Quoted(last->tariff->identity.title) + " действует по " +
                         Previous(run.from).Text() + ", следующего нет: " + ru;
                    en = "the tariff '" + last->tariff->identity.title + "' ends on " + Previous(run.from).Iso() +
                         " with no successor: " + en;
                }
            }
            if (endedBefore)
                ru += ": расчет пойдет по тарифу, действовавшему последним, с предупреждением",
                    en += ": calculations take the one in force last, with a warning";
            else
                ru += ": расчет пойдет по ставкам, встроенным в программу, с предупреждением",
                    en += ": calculations take the rates built into the program, with a warning";
            lines.push_back({set, 0, 0, Severity::Warning, ru, en});
        } else if (run.holding.size() > 1) {
            std::string names, namesEnglish;
            for (const TariffEntry* e : run.holding)
                names += (names.empty() ? "" : ", ") + Quoted(e->tariff->identity.title),
                    namesEnglish += (namesEnglish.empty() ? "'" : ", '") + e->tariff->identity.title + "'";
            // The strict comparison keeps the first of the list when dates are equal. validFrom is
            // dereferenced without a test, so a candidate must have one; the reader demands it of
            // an installed file.
            const TariffEntry* latest = run.holding.front();
            for (const TariffEntry* e : run.holding)
                if (*latest->tariff->identity.validFrom < *e->tariff->identity.validFrom) latest = e;
            lines.push_back({set, 0, 0, Severity::Note,
                             "действуют одновременно " + span + ": " + names + "; применяется " +
                                 Quoted(latest->tariff->identity.title) + " (с более поздним valid_from)",
                             "in force together " + spanEnglish + ": " + namesEnglish + "; '" +
                                 latest->tariff->identity.title + "' is used (the later valid_from)"});
        }
    }
    return lines;
}

// Writes four tab-separated columns and only the differences, so two equal tariffs give the header
// alone. Variants follow the order of the new tariff, and those found only in the old one come at
// the end.
std::string DiffTariffs(const Tariff& old, const Tariff& now, Language language) {
    const bool ru = language == Language::Russian;
    std::string table = ru ? "Что\tБыло\tСтало\tСтало/было\n" : "What\tOld\tNew\tNew/old\n";
    // Equality is decided on the text, so a number spelled differently also makes a row. The last
    // column is filled only when both sides are numbers above zero: 0.2 to 0.22 gives 1.1, while a
    // factor that was 0 leaves it empty.
    const auto row = [&](const std::string& what, const std::string& a, const std::string& b, bool number) {
        if (a == b) return;
        std::string ratio;
        if (number)
            if (const auto x = Number(a), y = Number(b); x && y) ratio = Ratio(*y / *x);
        table += what + "\t" + a + "\t" + b + "\t" + ratio + "\n";
    };
    // A missing date becomes an empty cell, so a date that was added or dropped shows as a change.
    const auto date = [](const std::optional<Date>& d) { return d ? d->Text() : std::string(); };
    const TariffIdentity &a = old.identity, &b = now.identity;
    row(ru ? "Название" : "Title", a.title, b.title, false);
    row(ru ? "Сетевая организация" : "Grid company", a.gridCompany, b.gridCompany, false);
    row(ru ? "Действует с" : "Valid from", date(a.validFrom), date(b.validFrom), false);
    row(ru ? "Действует по" : "Valid to", date(a.validTo), date(b.validTo), false);
    row(ru ? "Решение: название" : "Decision: name", a.decision.name, b.decision.name, false);
    row(ru ? "Решение: номер" : "Decision: number", a.decision.number, b.decision.number, false);
    row(ru ? "Решение: дата" : "Decision: date", date(a.decision.date), date(b.decision.date), false);
    row(ru ? "Организационные мероприятия: ставка" : "Organisational: rate", old.organisational.rateText,
        now.organisational.rateText, true);
    row(ru ? "Организационные мероприятия: НДС" : "Organisational: VAT", old.organisational.vatText,
        now.organisational.vatText, true);
    row(ru ? "Льготная ставка: текст" : "Preferential: text", old.preferential.text, now.preferential.text, false);
    for (const MeasureVariant& v : now.variants) {
        const MeasureVariant* w = old.Variant(v.dialog, v.variant);
        const std::string name = v.dialog + (ru ? ", вариант " : ", variant ") + std::to_string(v.variant);
        if (!w) {
            table += name + "\t\t" + (ru ? "вариант добавлен" : "variant added") + "\t\n";
            continue;
        }
        row(name + (ru ? ": НДС" : ": VAT"), w->vatText, v.vatText, true);
        // Rows are paired by index, unlike in SameRow. A reworded list text thus shows as a change
        // of its own, and rows beyond the shorter list count as added or removed.
        const std::size_t rows = std::max(v.rows.size(), w->rows.size());
        for (std::size_t i = 0; i < rows; ++i) {
            const RateRow* x = i < w->rows.size() ? &w->rows[i] : nullptr;
            const RateRow* y = i < v.rows.size() ? &v.rows[i] : nullptr;
            const std::string at = name + (ru ? ", строка " : ", row ") + std::to_string(i + 1);
            if (!x || !y) {
                // The index is below the longer length, so exactly one of the two pointers is null
                // here.
                const RateRow& r = x ? *x : *y;
                table += at + " (" + Quoted(r.listText) + ")\t" + (x ? r.rateText : "") + "\t" + (y ? r.rateText : "") +
                         "\t" +
                         (x ? (ru ? "строка удалена" : "row removed") : (ru ? "строка добавлена" : "row added")) + "\n";
                continue;
            }
            const std::string named = at + " (" + Quoted(y->listText) + ")";
            // Named without the list text, which is the very value that changes here; the rows
            // after it quote the new one.
            row(at + (ru ? ": текст списка" : ": list text"), x->listText, y->listText, false);
            row(named + (ru ? ": ставка" : ": rate"), x->rateText, y->rateText, true);
            row(named + (ru ? ": основа" : ": basis"), BasisName(x->basis), BasisName(y->basis), false);
            row(named + (ru ? ": текст отчета" : ": report text"), x->reportText, y->reportText, false);
        }
    }
    for (const MeasureVariant& w : old.variants)
        if (!now.Variant(w.dialog, w.variant))
            table += w.dialog + (ru ? ", вариант " : ", variant ") + std::to_string(w.variant) + "\t" +
                     (ru ? "вариант удален" : "variant removed") + "\t\t\n";
    return table;
}

}  // namespace tpcalc
