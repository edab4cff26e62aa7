// Bad tariff files never charge: every kind of problem as a table of cases, each an edit
// of the good fixture file (made by tests/tariffs/fixture-2027.sh) and the place the problem
// must be named at. The good file and the built-in one read beside them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tariff/Sha256.h"
#include "core/tariff/TariffCheck.h"
#include "core/tariff/TariffReader.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc {
namespace {

// Made on the first call and kept for the whole run. The one copy is shared by the case table and
// the plain tests, so an edit needs a copy of its own; Replaced() gets one by taking its text by
// value.
const std::string& Fixture() {
    static const std::string text = FixtureTariffText();
    return text;
}

// The 1-based line of the first `marker` in `text`.
int LineOf(const std::string& text, const std::string& marker) {
    const auto at = text.find(marker);
    if (at == std::string::npos) return -1;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

// Replaces the first occurrence alone, so `from` must be long enough that its first place is the
// one meant. A missing snippet throws: otherwise a changed fixture would leave the file good and
// the case would test no edit.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("not in the fixture: " + from);
    return text.replace(at, from.size(), to);
}

// The text of the variant of that dialog and number, from its [[variant]] line to the next one.
std::string VariantBlock(const std::string& text, const std::string& dialog, int variant) {
    // These three lines must stand in the file exactly so. The last newline keeps variant 1 from
    // matching variant = 10.
    const std::string head = "[[variant]]\ndialog = \"" + dialog + "\"\nvariant = " + std::to_string(variant) + "\n";
    const auto begin = text.find(head);
    // This is the newline before the next header. The block keeps it, so cutting the block out
    // leaves the next [[variant]] at the start of its line. The last variant runs to the end of
    // the file. If the head was not found, substr() throws std::out_of_range.
    const auto end = text.find("\n[[variant]]", begin + 1);
    return text.substr(begin, (end == std::string::npos ? text.size() : end + 1) - begin);
}

// The file with no VAT factor left in any variant.
std::string VariantBlockless(std::string text) {
    for (std::size_t at = text.find("\n[[variant]]"); at != std::string::npos;
         at = text.find("\n[[variant]]", at + 1)) {
        const std::size_t vat = text.find("\nvat = ", at + 1);
        const std::size_t next = text.find("\n[[variant]]", at + 1);
        // The factor found may belong to a later variant, hence the comparison. The line goes with
        // its closing newline, and the one before it stays: for vat = "0.2" with `vat` at 0 the
        // closing newline is at 12, so 12 characters from offset 1 are erased. All of that lies
        // after `at`, which stays good for the next step.
        if (vat != std::string::npos && (next == std::string::npos || vat < next))
            text.erase(vat + 1, text.find('\n', vat + 1) - vat);
    }
    return text;
}

// One edited file and what the reader must say about it. `marker` is looked for in the edited
// text, so it is spelt as it stands after the edit.
struct BadCase {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters,
    // digits and underscores.
    const char* name;
    std::string text;     // the whole file
    std::string marker;   // the problem's line is the first line holding it; empty: line 1
    const char* message;  // a part of the message
    int column = 0;       // 0: not checked
};

// Every row starts from the good fixture, so what its edit breaks is what must be reported. An
// edit may bring further problems: BlankReportText also leaves an unknown key xreport behind. The
// tests allow that and look for the expected message among the others.
std::vector<BadCase> BadCases() {
    const std::string& f = Fixture();
    const std::string firstRate = "rate = \"402.11871\"";
    const std::string form9v3 = VariantBlock(f, "Form9", 3);
    // A rate that is not there has no line to be named at, so the row's header is named. Two lines
    // are needed to pick out this row; LineOf() gives the first of them.
    const std::string rowHead = "[[variant.row]]\nlist = \"изолированный стальной провод сечением до 50 мм2 (2027)\"";
    // Grows by comment lines, which leave the TOML valid, so that the size is the one thing wrong
    // with it.
    std::string big = f;
    while (big.size() <= kMaxTariffBytes) big += "# строка комментария, чтобы файл вырос больше мегабайта\n";
    // The byte FF occurs in no valid UTF-8. Its place shows that columns count characters, not
    // bytes: `list = "` fills columns 1 to 8, the 54 characters before the bad byte fill 9 to 62,
    // so it is at 63.
    std::string badUtf8 = Replaced(f, "сечением до 50 мм2 (2027)\"", "сечением до 50 мм2 (2027\xff)\"");
    // Where a column is given, it can be counted off the edited line. `rate = ` is 7 characters,
    // so an unquoted rate starts at 8; in `variant = 3 —` the dash is the 13th; in `categories =
    // [1, 4]` the 4 is the 18th, while the bracket is the 14th. A title with a control character
    // is named at its opening quote, column 9, and the character's own place is in the message.
    return {
        {"DoesNotParse", Replaced(f, "title = \"Тестовый тариф на 2027 год\"", "title = \"Тестовый тариф"),
         "title = \"Тестовый тариф", "не разбирается как TOML"},
        {"UnknownKey", Replaced(f, firstRate, firstRate + "\nprice = \"5\""), "price = \"5\"",
         "неизвестный ключ «price»", 1},
        {"UnknownKeyAtTheTop", Replaced(f, "grid_company", "region = \"x\"\ngrid_company"), "region",
         "неизвестный ключ"},
        {"UnknownSection", Replaced(f, "[decision]", "[decisions]\nname = \"x\"\n\n[decision]"), "[decisions]",
         "неизвестный ключ «decisions»"},
        {"RateWithAComma", Replaced(f, firstRate, "rate = \"402,11871\""), "rate = \"402,11871\"",
         "не десятичное число"},
        {"RateNegative", Replaced(f, firstRate, "rate = \"-402.11871\""), "rate = \"-402", "не десятичное число"},
        {"RateWithAnExponent", Replaced(f, firstRate, "rate = \"4.0211871e2\""), "rate = \"4.02",
         "не десятичное число"},
        {"RateWithSpaces", Replaced(f, firstRate, "rate = \" 402.11871\""), "rate = \" 402", "не десятичное число"},
        {"RatePointWithoutDigits", Replaced(f, firstRate, "rate = \"402.\""), "rate = \"402.\"", "не десятичное число"},
        {"RateZero", Replaced(f, firstRate, "rate = \"0.000\""), "rate = \"0.000\"", "больше нуля"},
        {"RateNotAString", Replaced(f, firstRate, "rate = 402.11871"), "rate = 402.11871", "строкой в кавычках", 8},
        {"RateWithTooManyDigits", Replaced(f, firstRate, "rate = \"402." + std::string(120, '1') + "\""),
         "rate = \"402.111", "значащих цифр"},
        {"LumpSumWithTooManyDigits",
         Replaced(f, "rate = \"2000000.01\"", "rate = \"2000000." + std::string(120, '1') + "\""),
         "rate = \"2000000.111", "значащих цифр"},
        {"UnknownBasis", Replaced(f, "basis = \"per_metre\"", "basis = \"per_meter\""), "per_meter",
         "неизвестная основа"},
        {"EmptyListText",
         Replaced(f, "list = \"изолированный стальной провод сечением до 50 мм2 (2027)\"", "list = \"\""),
         "list = \"\"", "пустой текст"},
        {"BlankReportText",
         Replaced(f, "report = \"Тип: изолированный стальной провод сечением до 50 мм2 (2027).",
                  "report = \"   \"\nxreport = \"Тип:"),
         "report = \"   \"", "пустой текст"},
        {"EmptyTitle", Replaced(f, "title = \"Тестовый тариф на 2027 год\"", "title = \"\""), "title", "пустой текст"},
        {"DateAsAString", Replaced(f, "valid_from = 2027-01-01", "valid_from = \"2027-01-01\""), "valid_from",
         "нужна дата"},
        {"DateWithATime", Replaced(f, "valid_from = 2027-01-01", "valid_from = 2027-01-01T00:00:00"), "valid_from",
         "нужна дата"},
        {"DateNotInTheCalendar", Replaced(f, "valid_to = 2027-12-31", "valid_to = 2027-02-30"), "valid_to",
         "не разбирается как TOML"},
        // The slips of habit get what to write instead of the parser's words.
        {"DecisionDateNotADate", Replaced(f, "date = 2026-12-20", "date = 20.12.2026"), "date = 20.12.2026",
         "«date»: дата пишется в виде ГГГГ-ММ-ДД без кавычек: date = 2026-12-20"},
        {"RateWithADecimalComma", Replaced(f, firstRate, "rate = 402,11871"), "rate = 402,11871",
         "«rate»: число пишется строкой в кавычках с десятичной точкой: rate = \"402.11871\""},
        {"ByteOrderMark", "\xEF\xBB\xBF" + f, "", "метка порядка байтов (BOM)"},
        {"ValidToBeforeValidFrom", Replaced(f, "valid_to = 2027-12-31", "valid_to = 2026-12-31"), "valid_to", "раньше"},
        {"UnquotedCyrillicTitle", Replaced(f, "title = \"Тестовый тариф на 2027 год\"", "title = Тестовый тариф"),
         "title = Тестовый", "вне кавычек", 9},
        {"DashAfterAValue", Replaced(f, "variant = 3\n", "variant = 3 — третий\n"), "variant = 3 —", "вне кавычек", 13},
        {"InvalidUtf8", badUtf8, "(2027\xff", "UTF-8", 63},
        {"LargerThanAMegabyte", big, "", "больше 1 МБ", 1},
        {"NoValidFrom", Replaced(f, "valid_from = 2027-01-01\n", ""), "", "нет ключа «valid_from»"},
        {"NoDecision",
         Replaced(f,
                  "[decision]\nname = \"Постановление Тестового комитета по тарифам\"\nnumber = \"99-э/1\"\ndate = "
                  "2026-12-20\n",
                  ""),
         "", "нет раздела [decision]"},
        {"DecisionWithoutANumber", Replaced(f, "number = \"99-э/1\"\n", ""), "[decision]", "нет ключа «number»"},
        {"VatAsAPercentage", Replaced(f, "vat = \"0.2\"", "vat = \"20\""), "vat = \"20\"", "меньше 1"},
        {"NoRateRowWithARate", Replaced(f, "basis = \"no_rate\"", "basis = \"no_rate\"\nrate = \"1\""),
         "rate = \"1\"\n", "не пишется «rate»"},
        {"RowWithoutARate", Replaced(f, firstRate + "\n", ""), rowHead, "нет ключа «rate»"},
        {"VariantWithoutRows", Replaced(f, form9v3, "[[variant]]\ndialog = \"Form9\"\nvariant = 3\nvat = \"0.2\"\n\n"),
         "[[variant]]\ndialog = \"Form9\"\nvariant = 3", "нет ни одной строки"},
        {"CategoryOutOfRange", Replaced(f, "categories = [1, 2]", "categories = [1, 4]"), "categories = [1, 4]",
         "категория", 18},
        {"UnknownPlaceholder", Replaced(f, "Ставка руб/км: ", "Ставка руб/км: {rate_m} "), "{rate_m}",
         "неизвестная подстановка «{rate_m}»"},
        {"UnclosedPlaceholder", Replaced(f, "Ставка руб/км: ", "Ставка руб/км: {rate_km "), "{rate_km ",
         "неизвестная подстановка"},
        {"NoVatAnywhere", Replaced(VariantBlockless(f), "vat = \"0.2\"\n", ""), "[organisational]",
         "нет ключа «vat» в разделе [organisational]"},
        // Texts that hide what they hold, written as TOML's escapes or as they are: refused at
        // their text's place, the character named.
        {"TitleWithATerminalEscape", Replaced(f, "title = \"Тестовый тариф", "title = \"\\u001b[31mТестовый тариф"),
         "title = ", "«title»: в тексте управляющий символ U+001B (знак 1)", 9},
        {"ListTextWithARightToLeftOverride",
         Replaced(f, "list = \"изолированный стальной провод сечением до 50 мм2 (2027)\"",
                  "list = \"изолированный \\u202Eстальной провод сечением до 50 мм2 (2027)\""),
         "list = \"изолированный \\u202E", "управляющий символ U+202E (знак 15)"},
        {"ReportTextWithANul", Replaced(f, "report = \"Тип: изолированный", "report = \"\\u0000Тип: изолированный"),
         "report = \"\\u0000", "управляющий символ U+0000 (знак 1)"},
        {"CompanyWithATab", Replaced(f, "grid_company = \"", "grid_company = \"\t"), "grid_company",
         "управляющий символ U+0009 (знак 1)"},
        {"CompanyWithAnIsolate", Replaced(f, "grid_company = \"", "grid_company = \"\u2067"), "grid_company",
         "управляющий символ U+2067 (знак 1)"},
        {"KeyWithAnEscapeShownByItsCode", Replaced(f, firstRate, firstRate + "\n\"\\u001b[2J\" = \"x\""), "\\u001b[2J",
         "неизвестный ключ «<U+001B>[2J»"},
        {"VariantNumberAsText", Replaced(f, "dialog = \"Form2\"\nvariant = 1", "dialog = \"Form2\"\nvariant = \"1\""),
         "variant = \"1\"", "целое число"},
    };
}

// The parameterised tests run as the suite Cases/BadTariffFile. The plain TESTs that also say
// BadTariffFile are a separate suite and do not use this class.
class BadTariffFile : public ::testing::TestWithParam<BadCase> {};

// The text is passed in directly, so next.toml need not exist; the name just has to come back in
// each problem. At least one problem must hold the expected words, and each that does must be on
// the marker's line.
TEST_P(BadTariffFile, IsRefusedNamingTheLineInRussian) {
    const BadCase& c = GetParam();
    const TariffReading reading = ReadTariff(c.text, "next.toml");
    EXPECT_FALSE(reading.tariff);
    // Stops the test here, since front() below must not be called on an empty list.
    ASSERT_FALSE(reading.problems.empty());
    // The marker's line in the file as it stands; a variant given twice: its second [[variant]].
    const int line = c.marker.empty() ? 1 : LineOf(c.text, c.marker);
    bool found = false;
    for (const TariffProblem& p : reading.problems) {
        EXPECT_EQ(p.file, "next.toml");
        if (p.message.find(c.message) == std::string::npos) continue;
        found = true;
        EXPECT_EQ(p.line, line) << p.Text();
        if (c.column) {
            EXPECT_EQ(p.column, c.column) << p.Text();
        }
        // rfind() from position 0 can match at the start alone, so 0 means that the text begins
        // with the prefix. Line and column come from the problem itself: this checks the form, not
        // the place.
        EXPECT_EQ(p.Text().rfind("next.toml:" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": ", 0), 0u);
    }
    EXPECT_TRUE(found) << "no problem says \"" << c.message << "\"; the first: " << reading.problems.front().Text();
}

// The command line's English: every problem has its own, with no Russian but what it
// quotes from the file.
TEST_P(BadTariffFile, HasItsEnglishForTheCommandLine) {
    for (const TariffProblem& p : ReadTariff(GetParam().text, "next.toml").problems) {
        std::string own = p.english;
        // Cuts out what stands in single quotes, as that may be Russian from the file. After an
        // erase the rest has moved up to `open`, so the search goes on from the same offset.
        for (std::size_t open = own.find('\''); open != std::string::npos; open = own.find('\'', open)) {
            // With quotes at 7 and 9, three characters go, both quotes included. A quote that is
            // never closed takes the rest of the text with it.
            const std::size_t close = own.find('\'', open + 1);
            own.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
        }
        EXPECT_FALSE(p.english.empty()) << p.Text();
        // In UTF-8 the letters of the Russian alphabet begin with the byte D0 or D1. The guillemet
        // begins with C2, so it needs the check of its own on the next line.
        EXPECT_EQ(own.find_first_of("\xD0\xD1"), std::string::npos) << p.english;
        EXPECT_EQ(own.find("«"), std::string::npos) << p.english;
    }
}

// A few whole lines as --check-tariff prints them, in each language.
TEST(BadTariffFile, TheCommandLineSaysItInItsLanguage) {
    const std::string& f = Fixture();
    const struct {
        std::string text, marker, russian, english;
    } cases[] = {
        {Replaced(f, "valid_from = 2027-01-01\n", ""), "",
         "ошибка: нет ключа «valid_from»: с какого дня действует тариф, например valid_from = 2027-01-01",
         "error: no key 'valid_from': the day the tariff takes effect, e.g. valid_from = 2027-01-01"},
        {Replaced(f, "number = \"99-э/1\"\n", ""), "[decision]", "ошибка: нет ключа «number» в разделе [decision]",
         "error: no key 'number' in section [decision]"},
        {Replaced(f, "title = \"Тестовый тариф", "title = \"\\u001b[31mТестовый тариф"), "title = ",
         "ошибка: «title»: в тексте управляющий символ U+001B (знак 1) — такие символы не видны или меняют порядок "
         "текста; уберите его",
         "error: 'title': the text holds the control character U+001B (character 1), invisible or reordering the "
         "text; remove it"},
        {Replaced(f, "rate = \"402.11871\"", "rate = \"0.000\""), "rate = \"0.000\"",
         "ошибка: «rate»: ставка должна быть больше нуля", "error: 'rate': the rate must be above zero"},
    };
    for (const auto& c : cases) {
        const TariffReading reading = ReadTariff(c.text, "next.toml");
        ASSERT_FALSE(reading.problems.empty()) << c.english;  // the first is the one
        // Not the helper above but the overload that takes a problem and a severity and gives the
        // line to print; the call inside `at` is the helper, which takes a text and a marker.
        const CheckLine line = LineOf(reading.problems.front(), Severity::Error);
        const std::string at = "next.toml:" + std::to_string(c.marker.empty() ? 1 : LineOf(c.text, c.marker)) + ":" +
                               std::to_string(line.column) + ": ";
        EXPECT_EQ(CheckLineText(line, Language::Russian), at + c.russian);
        EXPECT_EQ(CheckLineText(line, Language::English), at + c.english);
        // The windows show the Russian whatever the locale.
        EXPECT_EQ(reading.problems.front().Text(), at + c.russian.substr(c.russian.find(": ") + 2));
    }
}

// Each row runs through both TEST_P bodies, under names such as
// Cases/BadTariffFile.IsRefusedNamingTheLineInRussian/UnknownKey.
INSTANTIATE_TEST_SUITE_P(Cases, BadTariffFile, ::testing::ValuesIn(BadCases()),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(BadTariffFile, AVariantGivenTwiceIsNamedAtItsSecondPlace) {
    const std::string& f = Fixture();
    const std::string text = f + "\n" + VariantBlock(f, "Form9", 3);
    const TariffReading reading = ReadTariff(text, "twice.toml");
    ASSERT_EQ(reading.problems.size(), 1u);
    const int second = 1 + static_cast<int>(std::count(f.begin(), f.end(), '\n')) + 1;
    EXPECT_EQ(reading.problems[0].line, second) << reading.problems[0].Text();
    EXPECT_NE(reading.problems[0].message.find("уже описан в строке " +
                                               std::to_string(LineOf(f, VariantBlock(f, "Form9", 3)))),
              std::string::npos)
        << reading.problems[0].message;
}

// A file of an earlier or a later release than the program's: a variant it lacks is not
// offered, one the program does not know is reported and not read; the file stays good.
// The program's own file must have every one.
TEST(GoodTariffFile, VariantsOfAnotherReleaseAreReportedNotRefused) {
    const std::string& f = Fixture();
    const std::string rowHead = "[[variant.row]]\nlist = \"x\"\nrate = \"1\"\nbasis = \"per_metre\"\nreport = \"x\"\n";
    const std::string lacking = Replaced(f, VariantBlock(f, "Form9", 3), "");
    const TariffReading lacks = ReadTariff(lacking, "next.toml");
    ASSERT_TRUE(lacks.Good()) << lacks.problems.front().Text();
    EXPECT_EQ(lacks.tariff->Variant("Form9", 3), nullptr);
    ASSERT_EQ(lacks.tariff->MissingVariants().size(), 1u);
    EXPECT_EQ(lacks.tariff->MissingVariants()[0].rfind("Form9, вариант 3 (", 0), 0u);
    // (The fixture's own stale Form12 text is a warning of its own.)
    const auto warned = [](const TariffReading& r, const std::string& part) -> const TariffProblem* {
        // The pointer leads into r.warnings, so the reading passed in must outlive its use; a
        // temporary would leave it dangling.
        for (const TariffProblem& w : r.warnings)
            if (w.message.find(part) != std::string::npos) return &w;
        return nullptr;
    };
    EXPECT_NE(warned(lacks, "нет варианта dialog = \"Form9\", variant = 3"), nullptr);
    EXPECT_FALSE(ReadTariff(lacking, "builtin", TariffOrigin::Builtin).Good());

    for (const char* head : {"dialog = \"Form2\"\nvariant = 5", "dialog = \"Form99\"\nvariant = 1"}) {
        const std::string extra = f + "\n[[variant]]\n" + head + "\nvat = \"0.2\"\n\n" + rowHead;
        const TariffReading read = ReadTariff(extra, "next.toml");
        ASSERT_TRUE(read.Good()) << read.problems.front().Text();
        EXPECT_EQ(read.tariff->variants.size(), ReadTariff(f, "f.toml").tariff->variants.size());
        const TariffProblem* w = warned(read, "вариант не читается");
        ASSERT_NE(w, nullptr) << head;
        EXPECT_EQ(w->line, LineOf(extra, std::string("[[variant]]\n") + head));
    }
}

TEST(GoodTariffFile, TheFixtureReadsWithItsIdentity) {
    const TariffReading reading = ReadTariff(Fixture(), "fixture-2027.toml");
    for (const TariffProblem& p : reading.problems) ADD_FAILURE() << p.Text();
    ASSERT_TRUE(reading.tariff);
    const TariffIdentity& id = reading.tariff->identity;
    EXPECT_EQ(id.title, "Тестовый тариф на 2027 год");
    EXPECT_EQ(id.ValidityText(), "с 01.01.2027 по 31.12.2027");
    EXPECT_EQ(id.DecisionText(), "Постановление Тестового комитета по тарифам от 20.12.2026 № 99-э/1");
    EXPECT_EQ(id.digest, Sha256Hex(Fixture()));
    EXPECT_EQ(reading.tariff->organisational.rate, 52.18);
    EXPECT_EQ(reading.tariff->organisational.rateText, "52.18");
}

TEST(GoodTariffFile, AFileWithManyProblemsNamesEachInFileOrder) {
    // The title stands above the tables yet is edited last, so the order of the problems cannot
    // come from the order of the edits.
    std::string text = Replaced(Fixture(), "rate = \"402.11871\"", "rate = \"x\"");
    text = Replaced(text, "basis = \"per_metre\"", "basis = \"?\"");
    text = Replaced(text, "title = \"Тестовый тариф на 2027 год\"", "title = \"\"");
    const TariffReading reading = ReadTariff(text, "many.toml");
    // Exactly three: a bad value neither stops the reading nor brings follow-on problems.
    ASSERT_EQ(reading.problems.size(), 3u);
    EXPECT_LT(reading.problems[0].line, reading.problems[1].line);
    EXPECT_LT(reading.problems[1].line, reading.problems[2].line);
}

// A pipe would block the reader for good; a folder, a link to nothing or a loop of links is
// no file. Each is named at once, and a link to a good file reads as the file.
TEST(BadTariffFile, OnlyARegularFileIsRead) {
    // mkdtemp() writes the name it made over the X's, so this must be a writable array.
    char folder[] = "/tmp/tpcalc-special-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string dir = folder;
    const std::string good = dir + "/good.toml";
    { std::ofstream(good, std::ios::binary) << Fixture(); }
    ASSERT_EQ(mkfifo((dir + "/fifo.toml").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((dir + "/folder.toml").c_str(), 0700), 0);
    // symlink() does not look at its target, so a link to nothing can be made. The targets here
    // are relative to the link's own folder.
    ASSERT_EQ(symlink("missing.toml", (dir + "/dangling.toml").c_str()), 0);
    ASSERT_EQ(symlink("loop.toml", (dir + "/loop.toml").c_str()), 0);
    ASSERT_EQ(symlink("good.toml", (dir + "/link.toml").c_str()), 0);
    const struct {
        const char* name;
        const char* kind;  // nullptr: read as the good file
    } cases[] = {{"fifo.toml", "канал"},
                 {"folder.toml", "папка"},
                 {"dangling.toml", "ссылка в никуда"},
                 {"loop.toml", "цикл ссылок"},
                 {"link.toml", nullptr}};
    for (const auto& c : cases) {
        const TariffReading reading = ReadTariffFile(dir + "/" + c.name);
        if (!c.kind) {
            EXPECT_TRUE(reading.Good()) << c.name;
            continue;
        }
        ASSERT_EQ(reading.problems.size(), 1u) << c.name;
        EXPECT_EQ(reading.problems[0].message,
                  std::string("не обычный файл: ") + c.kind + " — тариф читается только из обычного файла");
    }
    std::filesystem::remove_all(dir);
}

TEST(GoodTariffFile, AMissingFileIsAProblemOfItsOwn) {
    const TariffReading reading = ReadTariffFile("/nonexistent/tariff.toml");
    ASSERT_EQ(reading.problems.size(), 1u);
    // A file that does not open has no line to name, so the problem is placed at 1:1.
    EXPECT_EQ(reading.problems[0].Text().rfind("/nonexistent/tariff.toml:1:1: файл не открывается", 0), 0u)
        << reading.problems[0].Text();
}

// The first digest also pins the fixture: a change of one byte in it, even in a comment, fails
// here.
TEST(Sha256, KnownDigests) {
    // The test file's digest as the program's own hashing gave it before the library's.
    EXPECT_EQ(Sha256Hex(Fixture()), "0fa7c34684c4e5b7af33dcf93b0871ec43faa292e097399a1df35cd38646517c");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These are 56 bytes. SHA-256 adds at least one byte and an 8-byte length, which makes 65,
    // just over a 64-byte block, so the padding runs into a second block.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // Exactly 15625 blocks of 64 bytes, so the padding fills a block of its own.
    EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
}  // namespace tpcalc
