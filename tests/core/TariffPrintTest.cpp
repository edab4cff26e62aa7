// --print-tariff's text: the built-in file written with one VAT line and placeholders reads
// back to every rate, text and factor bit for bit; a changed rate changes its report text.
// The placeholders' rules as tables.
#include <gtest/gtest.h>

#include <string>

#include "core/tariff/ReportTemplate.h"
#include "core/tariff/TariffPrint.h"
#include "core/tariff/TariffReader.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc {
namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

bool SameBits(const Extended& a, const Extended& b) {
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

TEST(PrintedTariff, TheBuiltInOneReadsBackBitForBit) {
    const std::string printed = CompactTariffText(BuiltinTariffText());
    const TariffReading back = ReadTariff(printed, "printed.toml", TariffOrigin::Builtin);
    ASSERT_TRUE(back.Good()) << back.problems.front().Text();
    const Tariff& was = BuiltinTariffFromSource();
    const Tariff& now = *back.tariff;
    EXPECT_EQ(now.organisational.rateText, was.organisational.rateText);
    EXPECT_TRUE(SameBits(now.organisational.vatFactor, was.organisational.vatFactor));
    ASSERT_EQ(now.variants.size(), was.variants.size());
    for (std::size_t v = 0; v < was.variants.size(); ++v) {
        const MeasureVariant &a = was.variants[v], &b = now.variants[v];
        EXPECT_EQ(b.vatText, a.vatText) << a.dialog << " " << a.variant;
        EXPECT_TRUE(SameBits(b.vatFactor, a.vatFactor));
        ASSERT_EQ(b.rows.size(), a.rows.size());
        for (std::size_t r = 0; r < a.rows.size(); ++r) {
            EXPECT_EQ(b.rows[r].reportText, a.rows[r].reportText) << a.dialog << " " << a.variant << " " << r;
            EXPECT_EQ(b.rows[r].listText, a.rows[r].listText);
            EXPECT_EQ(b.rows[r].rateText, a.rows[r].rateText);
            EXPECT_TRUE(SameBits(b.rows[r].rate, a.rows[r].rate));
            EXPECT_EQ(b.rows[r].basis, a.rows[r].basis);
        }
    }
    // One VAT line for most of the file, placeholders for most texts; printing again
    // changes nothing.
    EXPECT_LT(Count(printed, "\nvat = "), Count(BuiltinTariffText(), "\nvat = ") / 3) << Count(printed, "\nvat = ");
    EXPECT_GT(Count(printed, "{rate_km}") + Count(printed, "{rate}"), 200);
    EXPECT_EQ(CompactTariffText(printed), printed);
}

TEST(PrintedTariff, AChangedRateChangesItsReportText) {
    std::string printed = CompactTariffText(BuiltinTariffText());
    const std::string from = "\nrate = \"371.32203\"";
    printed.replace(printed.find(from), from.size(), "\nrate = \"400.5\"");
    const TariffReading back = ReadTariff(printed, "next.toml", TariffOrigin::Builtin);
    ASSERT_TRUE(back.Good()) << back.problems.front().Text();
    EXPECT_EQ(back.tariff->Variant("Form2", 1)->rows[0].reportText,
              "Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 400500  Стоимость нужного участка: ");
}

TEST(PrintedTariff, TheFilesOwnVatStaysAndItsVariantsKeepTheirs) {
    const std::string fixture = SourceFile("tests/tariffs/fixture-2027.toml");
    const std::string printed = CompactTariffText(fixture);
    ASSERT_TRUE(ReadTariff(printed, "p.toml").Good());
    EXPECT_EQ(Count(printed, "\nvat = \"0.2\"  # НДС"), 1);
    // The 0.18 variants keep theirs.
    EXPECT_EQ(Count(printed, "\nvat = \"0.18\""), Count(fixture, "\nvat = \"0.18\""));
}

TEST(ReportTemplate, ShiftsAndPlaceholders) {
    struct Shift {
        const char* rate;
        const char* km;
    };
    for (const Shift& c : {Shift{"371.32203", "371322.03"}, Shift{"7001.5", "7001500"}, Shift{"0.05", "50"},
                           Shift{"12", "12000"}, Shift{"1.2345", "1234.5"}, Shift{"0.0001", "0.1"}})
        EXPECT_EQ(ShiftedThousand(c.rate), c.km) << c.rate;

    struct Case {
        const char* text;
        const char* rate;
        const char* braced;  // nullptr: the text stays literal
    };
    for (const Case& c : {
             Case{"Ставка руб/км: 371322.03  Стоимость: ", "371.32203", "Ставка руб/км: {rate_km}  Стоимость: "},
             Case{"Ставка руб/кВт: 5205.6  Стоимость: ", "5205.6", "Ставка руб/кВт: {rate}  Стоимость: "},
             Case{"Ставка : 153268,28 ", "153268.28", nullptr},       // a comma: another figure's text
             Case{"Ставка 1000, надбавка 1000", "1", nullptr},      // twice: which one is meant is unclear
             Case{"Ставка 371322.035", "371.32203", nullptr},         // a longer number
             Case{"Скобки {} и ставка 12000", "12", "Скобки {{}} и ставка {rate_km}"},
         }) {
        const auto braced = ReportTemplate(c.text, c.rate);
        EXPECT_EQ(braced.value_or("-"), c.braced ? c.braced : "-") << c.text;
        if (braced) {
            EXPECT_EQ(ExpandReport(*braced, c.rate).text, c.text);
        }
    }
    for (const char* bad : {"{rate_m}", "{rate", "a } b", "{}"})
        EXPECT_FALSE(ExpandReport(bad, "1").problem.empty()) << bad;
    EXPECT_FALSE(ExpandReport("{rate}", "").problem.empty());
}

}  // namespace
}  // namespace tpcalc
