// What --check-tariff and --diff-tariff say on a small pair of files: last year's fixture
// and this year's with three slips (a rate typed per km, a report text left as it was,
// VAT changed in the organisational block only); and the installed set on a few days.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/tariff/TariffCheck.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc {
namespace {

// Changes the first occurrence only. A missing text throws, so an edit to the fixture cannot
// quietly turn a test into a comparison of identical files.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("not in the fixture: " + from);
    return text.replace(at, from.size(), to);
}

// Lines count from 1: the newlines before the marker are counted and one is added, so a marker in
// the first line gives 1. An absent marker gives -1. A marker that began with a newline would
// report the line before the one meant.
int LineOf(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    return at == std::string::npos
               ? -1
               : 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

const std::string& LastYear() {
    static const std::string text = FixtureTariffText();
    return text;
}

// This year's file with the three slips.
std::string WithSlips() {
    std::string t = LastYear();
    // 402118.71 is 402.11871 times 1000, the figure per kilometre put where the rate per metre
    // belongs.
    t = Replaced(t, "rate = \"402.11871\"", "rate = \"402118.71\"");  // per km
    t = Replaced(t, "rate = \"468.35153\"", "rate = \"500.1\"");      // its text still says 468351.53
    // The rate line is part of the search text to pin the edit to the organisational block, since
    // the VAT line alone could match elsewhere first.
    t = Replaced(t, "rate = \"52.18\"\nvat = \"0.2\"", "rate = \"52.18\"\nvat = \"0.22\"");  // VAT in one place
    return t;
}

// Returns a pointer into the caller's vector, or null when no Russian text contains the part. The
// vector must not grow or go away while the pointer is in use.
const CheckLine* Find(const std::vector<CheckLine>& lines, const std::string& part) {
    for (const CheckLine& l : lines)
        if (l.russian.find(part) != std::string::npos) return &l;
    return nullptr;
}

TEST(TariffCheck, ThreeSlipsAreWarnedAtTheirLines) {
    const std::string text = WithSlips();
    const TariffReading now = ReadTariff(text, "2028.toml");
    ASSERT_TRUE(now.Good()) << now.problems.front().Text();
    const TariffReading last = ReadTariff(LastYear(), "2027.toml");
    // The slips come from two places, the comparison with last year's tariff and the reader's own
    // warnings about the new file, so both are joined before counting. The reading has to be good
    // first, because the comparison uses its tariff.
    std::vector<CheckLine> lines = CompareWithPrevious(now, "2028.toml", *last.tariff);
    for (const TariffProblem& w : now.warnings) lines.push_back(LineOf(w, Severity::Warning));
    std::string said;
    for (const CheckLine& l : lines) said += CheckLineText(l, Language::Russian) + "\n";
    // The fixture's own Form12 rate was changed without its text: a fourth, true slip.
    ASSERT_EQ(lines.size(), 4u) << said;
    EXPECT_NE(Find(lines, "текст отчета называет ставку 1878983.38, а ставка строки — 2000000.01"), nullptr);
    for (const CheckLine& l : lines) EXPECT_EQ(l.severity, Severity::Warning);

    const CheckLine* km = Find(lines, "в 1000 раз больше");
    ASSERT_NE(km, nullptr);
    EXPECT_EQ(km->line, LineOf(text, "rate = \"402118.71\""));
    EXPECT_NE(km->russian.find("за км вместо метра"), std::string::npos);

    const CheckLine* stale = Find(lines, "текст отчета называет ставку 468351.53");
    ASSERT_NE(stale, nullptr);
    // The warning points at the report text's line and not at the rate's: the rate is now 500.1,
    // while the text still gives 468.35153 times 1000.
    EXPECT_EQ(stale->line, LineOf(text, "Ставка руб/км: 468351.53"));

    const CheckLine* vat = Find(lines, "НДС организационных мероприятий (0.22)");
    ASSERT_NE(vat, nullptr);
    EXPECT_EQ(vat->line, LineOf(text, "vat = \"0.22\""));
    // rfind with position 0 matches only at the start, so a result of 0 means the line begins with
    // this text. Column 7 is the opening quote of the value in the VAT line.
    EXPECT_EQ(CheckLineText(*vat, Language::Russian)
                  .rfind("2028.toml:" + std::to_string(vat->line) + ":7: предупреждение: НДС", 0),
              0u);
    EXPECT_EQ(CheckLineText(*vat, Language::English)
                  .rfind("2028.toml:" + std::to_string(vat->line) + ":7: warning: the VAT", 0),
              0u);

    // The same file against itself: nothing.
    EXPECT_TRUE(CompareWithPrevious(now, "2028.toml", *now.tariff).empty());
}

TEST(TariffCheck, TheDiffListsEveryChangeWithItsRatio) {
    // Both tariffs are held by value, since the readings they come from are temporaries that end
    // with the statement.
    const Tariff last = *ReadTariff(LastYear(), "2027.toml").tariff;
    const Tariff now = *ReadTariff(WithSlips(), "2028.toml").tariff;
    // The ratio is new over old: 0.22 / 0.2 is 1.1, and 500.1 / 468.35153 is 1.067788, printed
    // with six significant digits as 1.06779. The four newlines counted below are the heading and
    // three changes.
    const std::string diff = DiffTariffs(last, now, Language::Russian);
    EXPECT_EQ(diff.rfind("Что\tБыло\tСтало\tСтало/было\n", 0), 0u);
    EXPECT_NE(diff.find("Организационные мероприятия: НДС\t0.2\t0.22\t1.1\n"), std::string::npos) << diff;
    EXPECT_NE(diff.find(": ставка\t402.11871\t402118.71\t1000\n"), std::string::npos) << diff;
    EXPECT_NE(diff.find(": ставка\t468.35153\t500.1\t1.06779\n"), std::string::npos) << diff;
    // Three changes, nothing else.
    EXPECT_EQ(std::count(diff.begin(), diff.end(), '\n'), 4) << diff;
    EXPECT_EQ(DiffTariffs(last, last, Language::English), "What\tOld\tNew\tNew/old\n");
}

// Changes only the title and the validity dates, so the files of a set carry the same rates and
// differ just in what the check of the set looks at.
std::string Dated(const std::string& title, const std::string& from, const std::string& to) {
    std::string t = Replaced(LastYear(), "title = \"Тестовый тариф на 2027 год\"", "title = \"" + title + "\"");
    return Replaced(t, "valid_from = 2027-01-01\nvalid_to = 2027-12-31\n",
                    "valid_from = " + from + "\nvalid_to = " + to + "\n");
}

TEST(TariffCheck, TheInstalledSetSaysStatesGapsAndWhatTheFoldersIgnore) {
    std::vector<InstalledTariff> files;
    const auto add = [&](const std::string& path, const std::string& text, int folder) {
        files.push_back({path, ReadTariff(text, path), folder, {}});
    };
    // On 15.12.2026 the first file is in force and the second is still to come. It starts on 1
    // February, a month after the first ends, which leaves the gap from 01.01.2027 to 31.01.2027.
    // The two tie files share the start of 1 June 2027 and differ only in their end.
    add("/u/2026.toml", Dated("y2026", "2026-01-01", "2026-12-31"), 0);
    add("/d/2027.toml", Dated("y2027", "2027-02-01", "2027-12-31"), 1);
    add("/d/tie-a.toml", Dated("a", "2027-06-01", "2027-12-31"), 1);
    add("/d/tie-b.toml", Dated("b", "2027-06-01", "2027-11-30"), 1);
    // A shadowed file has an empty reading and names, in its last field, the file that is read
    // instead of it.
    files.push_back({"/d/2026.toml", {}, 1, "/u/2026.toml"});
    // The day is fixed, so the expected states do not depend on when the test runs. The flag that
    // ends each folder note picks the severity: false gives a warning, true an error.
    const Tariffs tariffs([] { return BuiltinTariffText(); }, std::move(files), Date{2026, 12, 15}, std::nullopt,
                          {{"/u/tpcalc/tariffs/2027.toml.txt", "файл без окончания .toml", "", false},
                           {"/d/tpcalc/tariffs", "папка не читается", "", true}});
    const std::vector<CheckLine> lines = CheckInstalledSet(tariffs);
    std::string all;
    for (const CheckLine& l : lines) all += CheckLineText(l, Language::Russian) + "\n";
    // Each part is looked for in the joined text, so neither the order of the lines nor additional
    // lines matter here.
    for (const char* part : {
             "/u/2026.toml: в силе (применяется): y2026; с 01.01.2026 по 31.12.2026\n",
             "/d/2027.toml: еще не вступил: y2027;",
             "/d/tie-a.toml: ошибка: с тем же днем начала действия (01.06.2027), что и /d/tie-b.toml",
             "/d/2026.toml: предупреждение: перекрыт: вместо него читается файл с тем же именем /u/2026.toml\n",
             "/u/tpcalc/tariffs/2027.toml.txt: предупреждение: файл без окончания .toml\n",
             "/d/tpcalc/tariffs: ошибка: папка не читается\n",
             "tpcalc/tariffs: предупреждение: тариф «y2026» действует по 31.12.2026, следующего нет: нет действующего "
             "тарифа с 01.01.2027 по 31.01.2027",
         })
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
}

}  // namespace
}  // namespace tpcalc
