// --print-tariff's text: the built-in file written with one VAT line and placeholders reads
// back to every rate, text and factor bit for bit; a changed rate changes its report text.
// The placeholders' rules as tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/tariff/ReportTemplate.h"
#include "core/tariff/TariffCheck.h"
#include "core/tariff/TariffPrint.h"
#include "core/tariff/TariffReader.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc {
namespace {

int Count(const std::string& text, const std::string& what) {
    // The search resumes one character after each hit, so overlapping occurrences would count too:
    // "aa" is found twice in "aaa".
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Compares the representation rather than the value, because the usual floating-point comparison
// calls zeros of opposite sign equal.
bool SameBits(const Extended& a, const Extended& b) {
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

TEST(PrintedTariff, TheBuiltInOneReadsBackBitForBit) {
    const std::string printed = CompactTariffText(BuiltinTariffText());
    // Read as the built-in tariff. AYearsUpdateIsAHandfulOfLines reads the same printed text under
    // the default origin, but only after giving it dates and a decision.
    const TariffReading back = ReadTariff(printed, "printed.toml", TariffOrigin::Builtin);
    ASSERT_TRUE(back.Good()) << back.problems.front().Text();
    const Tariff& was = BuiltinTariffFromSource();
    const Tariff& now = *back.tariff;
    EXPECT_EQ(now.organisational.rateText, was.organisational.rateText);
    EXPECT_TRUE(SameBits(now.organisational.vatFactor, was.organisational.vatFactor));
    // The sizes are asserted before the loops because both sides are indexed by the same number; a
    // shorter list would be read past its end. Pairing by position also requires printing to keep
    // the order of variants and rows.
    ASSERT_EQ(now.variants.size(), was.variants.size());
    for (std::size_t v = 0; v < was.variants.size(); ++v) {
        const MeasureVariant &a = was.variants[v], &b = now.variants[v];
        EXPECT_EQ(b.vatText, a.vatText) << a.dialog << " " << a.variant;
        EXPECT_TRUE(SameBits(b.vatFactor, a.vatFactor));
        ASSERT_EQ(b.rows.size(), a.rows.size());
        for (std::size_t r = 0; r < a.rows.size(); ++r) {
            EXPECT_EQ(b.rows[r].reportText, a.rows[r].reportText) << a.dialog << " " << a.variant << " " << r;
            EXPECT_EQ(b.rows[r].listText, a.rows[r].listText);
            // The rate is checked as text and as bits: the text shows that the digits were copied
            // unchanged, the bits that reading them gives the same number.
            EXPECT_EQ(b.rows[r].rateText, a.rows[r].rateText);
            EXPECT_TRUE(SameBits(b.rows[r].rate, a.rows[r].rate));
            EXPECT_EQ(b.rows[r].basis, a.rows[r].basis);
        }
    }
    // One VAT line for most of the file, placeholders for most texts; printing again
    // changes nothing.
    EXPECT_LT(Count(printed, "\nvat = "), Count(BuiltinTariffText(), "\nvat = ") / 3) << Count(printed, "\nvat = ");
    // The two counts do not overlap, since "{rate}" with its closing brace cannot match inside
    // "{rate_km}". The bound keeps the comparison above from passing on a printout that left its
    // texts literal.
    EXPECT_GT(Count(printed, "{rate_km}") + Count(printed, "{rate}"), 200);
    EXPECT_EQ(CompactTariffText(printed), printed);
}

TEST(PrintedTariff, AChangedRateChangesItsReportText) {
    std::string printed = CompactTariffText(BuiltinTariffText());
    // The leading newline ties the match to the start of a line. If the rate were absent, find
    // would return npos and replace would throw, so the test cannot go on with an unedited text.
    const std::string from = "\nrate = \"371.32203\"";
    printed.replace(printed.find(from), from.size(), "\nrate = \"400.5\"");
    const TariffReading back = ReadTariff(printed, "next.toml", TariffOrigin::Builtin);
    ASSERT_TRUE(back.Good()) << back.problems.front().Text();
    // The row's text holds a placeholder after printing, so it is filled from the new rate: 400.5
    // per metre becomes 400500.00 per kilometre, with two decimals.
    EXPECT_EQ(back.tariff->Variant("Form2", 1)->rows[0].reportText,
              "Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 400500.00  Стоимость нужного "
              "участка: ");
}

TEST(PrintedTariff, TheFilesOwnVatStaysAndItsVariantsKeepTheirs) {
    const std::string fixture = FixtureTariffText();
    const std::string printed = CompactTariffText(fixture);
    ASSERT_TRUE(ReadTariff(printed, "p.toml").Good());
    // The comment after the value is part of the search text, which singles out the file-wide VAT
    // line from a variant's own line with the same value.
    EXPECT_EQ(Count(printed, "\nvat = \"0.2\"  # НДС"), 1);
    // The 0.18 variants keep theirs.
    EXPECT_EQ(Count(printed, "\nvat = \"0.18\""), Count(fixture, "\nvat = \"0.18\""));
}

// Last year's file as --print-tariff writes it, given its identity; this year's is the
// handful of edits the README shows: title, VAT, dates, decision, the organisational rate
// and ten rates, each one line. Every text follows its rate, and the check finds no slip.
TEST(PrintedTariff, AYearsUpdateIsAHandfulOfLines) {
    std::string last = CompactTariffText(BuiltinTariffText());
    // The newlines on both sides make this match a whole line, and at + 1 keeps the first of them.
    // Only the first such line changes. The assertion leaves just the lambda: after a miss the
    // test carries on with the text unchanged and already marked as failed.
    const auto replaceLine = [](std::string& text, const std::string& from, const std::string& to) {
        const auto at = text.find("\n" + from + "\n");
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at + 1, from.size(), to);
    };
    // These edits add lines, so they are made in last year's text before it is copied. From the
    // copy on, each edit replaces one line by one line, which the pairwise count below relies on.
    replaceLine(last, "title = \"Ставки, встроенные в программу\"",
                "title = \"Ставки на 2026 год\"\nvalid_from = 2026-01-01\nvalid_to = 2026-12-31");
    replaceLine(last, "[organisational]",
                "[decision]\nname = \"Постановление комитета по тарифам\"\nnumber = \"38-э/1\"\ndate = 2025-12-19\n\n"
                "[organisational]");
    const TariffReading lastRead = ReadTariff(last, "2026.toml");
    ASSERT_TRUE(lastRead.Good()) << lastRead.problems.front().Text();

    std::string now = last;
    replaceLine(now, "title = \"Ставки на 2026 год\"", "title = \"Ставки на 2027 год\"");
    replaceLine(now, "vat = \"0.2\"  # НДС: организационных мероприятий и каждого варианта, где не указан свой",
                "vat = \"0.22\"  # НДС: организационных мероприятий и каждого варианта, где не указан свой");
    replaceLine(now, "valid_from = 2026-01-01", "valid_from = 2027-01-01");
    replaceLine(now, "valid_to = 2026-12-31", "valid_to = 2027-12-31");
    replaceLine(now, "number = \"38-э/1\"", "number = \"45-э/2\"");
    replaceLine(now, "date = 2025-12-19", "date = 2026-12-20");
    replaceLine(now, "rate = \"46.37\"", "rate = \"49.15\"");
    // Ten rates, the first ten rows priced per metre, each up by a tenth.
    std::vector<std::pair<const RateRow*, std::string>> changed;
    // A rate text already taken is passed over, because replaceLine changes only the first line
    // with that text and a second edit for it would find another row or none. Appending the digit
    // 1 turns a rate such as 371.32203 into 371.322031. The stored pointers stay valid because
    // lastRead is not changed afterwards.
    for (const MeasureVariant& v : lastRead.tariff->variants)
        for (const RateRow& r : v.rows)
            if (changed.size() < 10 && r.basis == Basis::PerMetre &&
                std::none_of(changed.begin(), changed.end(),
                             [&](const auto& c) { return c.first->rateText == r.rateText; }))
                changed.emplace_back(&r, r.rateText + "1");
    ASSERT_EQ(changed.size(), 10u);
    for (const auto& [row, rate] : changed)
        replaceLine(now, "rate = \"" + row->rateText + "\"", "rate = \"" + rate + "\"");

    int lines = 0;
    std::istringstream a(last), b(now);
    // The comparison sits in the loop's step, so it runs once for each pair of lines read and
    // stops when either text ends. The 17 are the seven edits to title, VAT, two dates, number,
    // decision date and organisational rate, plus the ten rates.
    for (std::string x, y; std::getline(a, x) && std::getline(b, y);) lines += x != y;
    EXPECT_EQ(lines, 17);
    EXPECT_LE(lines, 20);

    const TariffReading nowRead = ReadTariff(now, "2027.toml");
    ASSERT_TRUE(nowRead.Good()) << nowRead.problems.front().Text();
    const Tariff& t = *nowRead.tariff;
    EXPECT_EQ(t.organisational.vatText, "0.22");
    for (const MeasureVariant& v : t.variants) {
        const MeasureVariant* was = lastRead.tariff->Variant(v.dialog, v.variant);
        // A variant that had 0.2 has to follow the one changed VAT line, and one with another VAT
        // has to keep it.
        EXPECT_EQ(v.vatText, was->vatText == "0.2" ? "0.22" : was->vatText) << v.dialog << " " << v.variant;
        for (std::size_t i = 0; i < v.rows.size(); ++i) {
            const RateRow& r = v.rows[i];
            if (r.rateText == was->rows[i].rateText) continue;
            // The text states the new rate, per km.
            EXPECT_NE(r.reportText.find(PerKmText(r.rateText)), std::string::npos) << r.reportText;
        }
    }
    // With VAT changed for the whole file there is no block that disagrees with the rest, unlike
    // the slip in TariffCheckTest, where only the organisational VAT moved and was warned about.
    EXPECT_TRUE(CompareWithPrevious(nowRead, "2027.toml", *lastRead.tariff).empty());
    EXPECT_TRUE(nowRead.warnings.empty()) << nowRead.warnings.front().Text();
}

TEST(ReportTemplate, ShiftsAndPlaceholders) {
    struct Shift {
        const char* rate;
        const char* km;
    };
    // The point moves three places in the text itself: missing digits are filled with zeros
    // (7001.5 to 7001500) and zeros left in front are dropped (0.05 to 50).
    for (const Shift& c : {Shift{"371.32203", "371322.03"}, Shift{"7001.5", "7001500"}, Shift{"0.05", "50"},
                           Shift{"12", "12000"}, Shift{"1.2345", "1234.5"}, Shift{"0.0001", "0.1"}})
        EXPECT_EQ(ShiftedThousand(c.rate), c.km) << c.rate;

    struct Case {
        const char* text;
        const char* rate;
        const char* braced;  // nullptr: the text stays literal
    };
    // A placeholder is used only if expanding it gives the text back exactly. {rate_km} writes at
    // least two decimals, so 414132.50 can be replaced, while 414132.5 would come back with an
    // extra zero and stays literal. Braces that belong to the text are doubled to tell them from
    // placeholders.
    for (const Case& c : {
             Case{"Ставка руб/км: 371322.03  Стоимость: ", "371.32203", "Ставка руб/км: {rate_km}  Стоимость: "},
             Case{"Ставка руб/кВт: 5205.6  Стоимость: ", "5205.6", "Ставка руб/кВт: {rate}  Стоимость: "},
             Case{"Ставка : 153268,28 ", "153268.28", nullptr},  // a comma: another figure's text
             Case{"Ставка 1000, надбавка 1000", "1", nullptr},   // twice: which one is meant is unclear
             Case{"Ставка 371322.035", "371.32203", nullptr},    // a longer number
             Case{"Скобки {} и ставка 12000.00", "12", "Скобки {{}} и ставка {rate_km}"},
             Case{"Ставка руб/км: 414132.50 ", "414.1325", "Ставка руб/км: {rate_km} "},  // in kopecks
             Case{"Ставка руб/км: 414132.5 ", "414.1325", nullptr},
         }) {
        const auto braced = ReportTemplate(c.text, c.rate);
        EXPECT_EQ(braced.value_or("-"), c.braced ? c.braced : "-") << c.text;
        if (braced) {
            EXPECT_EQ(ExpandReport(*braced, c.rate).text, c.text);
        }
    }
    // An unknown name, a brace left open, a single closing brace and empty braces are each
    // reported in problem.
    for (const char* bad : {"{rate_m}", "{rate", "a } b", "{}"})
        EXPECT_FALSE(ExpandReport(bad, "1").problem.empty()) << bad;
    // A placeholder needs a rate to fill it, so an empty rate is reported as well.
    EXPECT_FALSE(ExpandReport("{rate}", "").problem.empty());
}

}  // namespace
}  // namespace tpcalc
