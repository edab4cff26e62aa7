// The calculation a PDF carries: written and read back whole; a document that is not one
// of ours, or any field out of its range, is refused with the field named.
#include <gtest/gtest.h>

#include <string>

#include "core/Journal.h"
#include "core/tariff/CalculationFile.h"
#include "tests/core/ErrorMessage.h"

namespace tpcalc {
namespace {

// Sends one sample calculation through the writer and the reader, expecting equal fields and, on a
// second writing, identical bytes. The refusal tests mostly take that good JSON, swap one fragment
// of its text and compare the exception's message with an exact sentence. The fragments spell out
// the writer's key names, spacing and line breaks as well as the sample's values, so changing
// either means changing the tables below. Size, nesting and encoding are tried with raw strings
// instead.
SavedCalculation Sample() {
    SavedCalculation c;
    c.madeAt = "2026-12-31T12:05:00";
    c.steps = {1, "10.5", 0, 0};
    // Both measures have variant 1, and a replacement hits the first match, so those cases name
    // measures[0]. The second length is empty and must read back, unlike an empty power, which is
    // refused.
    c.measures = {{0, 1, 0, "100"}, {12, 1, 3, ""}};
    c.tariff = {"Ставки на 2026 год", "АО ТАЛМИР", "Приказ № 1 «О ставках»", "2026-01-01", "", "0123abcdef"};
    // One triple per measure, in the same order. The second is in exponent form, so the reader has
    // to accept that spelling of a number too.
    c.measureAmounts = {{"37132.2", "7426.44", "44558.64"}, {"1E15", "2E14", "1.2E15"}};
    // Organisational, measures and total, each as net, VAT and gross. The total is 463.7 + 37132.2
    // = 37595.9 and leaves out the second measure's 1E15, yet the round trip must succeed: a
    // reader that added the amounts up would refuse this sample.
    c.results = {
        {{"463.7", "92.74", "556.44"}, {"37132.2", "7426.44", "44558.64"}, {"37595.9", "7519.18", "45115.08"}}};
    return c;
}

// Leaves out the optional comparison choice, which has a test of its own further down. A new field
// of the calculation has to be added here, or its loss goes unnoticed.
void ExpectSame(const SavedCalculation& a, const SavedCalculation& b) {
    EXPECT_EQ(a.madeAt, b.madeAt);
    EXPECT_EQ(a.steps.method, b.steps.method);
    EXPECT_EQ(a.steps.power, b.steps.power);
    EXPECT_EQ(a.steps.voltage, b.steps.voltage);
    EXPECT_EQ(a.steps.category, b.steps.category);
    // A fatal check, because the loop indexes both vectors by the size of the first. It leaves
    // only this helper, and the calling test goes on.
    ASSERT_EQ(a.measures.size(), b.measures.size());
    for (std::size_t i = 0; i < a.measures.size(); ++i) {
        EXPECT_EQ(a.measures[i].measure, b.measures[i].measure);
        EXPECT_EQ(a.measures[i].variant, b.measures[i].variant);
        EXPECT_EQ(a.measures[i].row, b.measures[i].row);
        EXPECT_EQ(a.measures[i].length, b.measures[i].length);
    }
    EXPECT_EQ(a.tariff, b.tariff);
    EXPECT_EQ(a.measureAmounts, b.measureAmounts);
    EXPECT_EQ(a.results, b.results);
}

// Changes the first occurrence only. A fragment that is not there fails the test and leaves the
// text as it was, so a case gone stale after a change of the writer cannot pass quietly.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Gives "<no error>" when the reading succeeds, which lets a test expect acceptance through the
// same helper.
std::string ErrorOf(const std::string& json) {
    return MessageOf<CalculationFileError>([&] { ReadCalculation(json); });
}

TEST(CalculationFileTest, WhatIsWrittenReadsBackWhole) {
    const std::string json = WriteCalculation(Sample());
    ExpectSame(ReadCalculation(json), Sample());
    // The same calculation writes the same bytes: what is attached is what was written.
    EXPECT_EQ(WriteCalculation(ReadCalculation(json)), json);
    EXPECT_NE(json.find("\"format\": \"tpcalc-calculation\""), std::string::npos);
    EXPECT_NE(json.find("Приказ № 1 «О ставках»"), std::string::npos) << "UTF-8 as it is, not escaped";
}

TEST(CalculationFileTest, NoMeasuresAtAll) {
    SavedCalculation c = Sample();
    // Measures and their amounts are emptied together, since the reader refuses lists of different
    // lengths.
    c.measures.clear();
    c.measureAmounts.clear();
    // Takes the other method, a power of zero and other codes for voltage and category, so values
    // the sample never uses make the round trip too.
    c.steps = {0, "0", 1, 2};
    ExpectSame(ReadCalculation(WriteCalculation(c)), c);
}

TEST(CalculationFileTest, OneChangedFieldIsRefusedAndNamed) {
    const std::string good = WriteCalculation(Sample());
    struct Case {
        std::string from, to, error;
    };
    // Shared start of the field errors. A wrong format, a wrong version and broken JSON have whole
    // sentences of their own.
    const std::string field = "в сохраненном расчете неверно поле ";
    // Each case makes one edit to a fresh copy of the good text. A removed key is reported under
    // the same name as a bad value, and a number where text is expected is refused even if its
    // value is right, as 10.5 is for "10.5". The row 18446744073709551615 is 2^64 - 1, which must
    // be refused and not wrapped into a small index.
    const Case cases[] = {
        {"\"tpcalc-calculation\"", "\"other\"", "сохраненный расчет записан в неизвестном формате"},
        {"\"version\": 1", "\"version\": 2",
         "сохраненный расчет записан в другой версии формата, эта программа читает версию 1"},
        {"\"version\": 1", "\"version\": \"1\"",
         "сохраненный расчет записан в другой версии формата, эта программа читает версию 1"},
        {"\"method\": \"standardized\"", "\"method\": \"cheap\"", field + "«steps.method»"},
        {"\"voltage\": \"0.4kV\"", "\"voltage\": 0", field + "«steps.voltage»"},
        {"\"power\": \"10.5\"", "\"power\": \"10kW\"", field + "«steps.power»"},
        {"\"power\": \"10.5\"", "\"power\": \"\"", field + "«steps.power»"},
        {"\"power\": \"10.5\"", "\"power\": 10.5", field + "«steps.power»"},
        {"\"row\": 0", "\"row\": -1", field + "«measures[0].row»"},
        {"\"row\": 0", "\"row\": 1.5", field + "«measures[0].row»"},
        {"\"row\": 0", "\"row\": 18446744073709551615", field + "«measures[0].row»"},
        {"\"variant\": 1", "\"variant\": 5", field + "«measures[0].variant»"},
        {"\"variant\": 1", "\"variant\": 0", field + "«measures[0].variant»"},
        {"\"length\": \"100\"", "\"length\": \"<b>100</b>\"", field + "«measures[0].length»"},
        {"\"measure\": 0,", "", field + "«measures[0].measure»"},
        {"\"made_at\": \"2026-12-31T12:05:00\"", "\"made_at\": \"2026-13-31T12:05:00\"", field + "«made_at»"},
        {"\"valid_from\": \"2026-01-01\"", "\"valid_from\": \"1 января\"", field + "«tariff.valid_from»"},
        {"\"digest\": \"0123abcdef\"", "\"digest\": \"\"", field + "«tariff.digest»"},
        {"\"net\": \"463.7\"", "\"net\": \"четыреста\"", field + "«amounts.organisational.net»"},
        {"\"gross\": \"1.2E15\"", "\"gross\": null", field + "«amounts.measures[1].gross»"},
        {"\"net\": \"1E15\",", "", field + "«amounts.measures[1].net»"},
        {"\"format\"", "[\"format\"", "сохраненный расчет не читается: это не документ JSON"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(Replaced(good, c.from, c.to)), c.error) << c.from << " -> " << c.to;
}

// Every text of the file is valid UTF-8 and holds nothing that would hide, cut or reorder
// what the windows and the sheet show of it.
TEST(CalculationFileTest, TextsThatHideOrReorderWhatTheyHoldAreRefused) {
    const std::string good = WriteCalculation(Sample());
    const std::string company = "\"company\": \"АО ТАЛМИР\"";
    // A doubled backslash leaves the escape for the JSON parser to decode, while the single one
    // puts the character itself in the text; both must be caught. Places count characters, not
    // bytes: "АО " is three characters in five bytes, so what follows is character 4. A raw tab is
    // not allowed inside a JSON string, so that case fails in the parser already.
    const struct {
        std::string to, error;
    } cases[] = {
        {"\"company\": \"АО \\u001b[31mТАЛМИР\"", "в поле «tariff.company» управляющий символ U+001B (знак 4)"},
        {"\"company\": \"АО\\u0000\"", "в поле «tariff.company» управляющий символ U+0000 (знак 3)"},
        {"\"company\": \"\\u202eРИМЛАТ ОА\"", "в поле «tariff.company» управляющий символ U+202E (знак 1)"},
        {"\"company\": \"АО \u2066ТАЛМИР\"", "в поле «tariff.company» управляющий символ U+2066 (знак 4)"},
        {"\"company\": \"АО\\u0085\"", "в поле «tariff.company» управляющий символ U+0085 (знак 3)"},
        {"\"company\": \"АО\tТАЛМИР\"", "<not JSON>"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(Replaced(good, company, c.to));
        if (c.error == "<not JSON>")
            EXPECT_EQ(error, "сохраненный расчет не читается: это не документ JSON");
        else
            EXPECT_EQ(error, "в сохраненном расчете " + c.error) << c.to;
    }
    // A byte that is not UTF-8, where the company's name is.
    std::string bad = Replaced(good, company, "\"company\": \"АО \xD0ТАЛМИР\"");
    // The stray byte D0 stands before "Т", whose own first byte is D0, so the pair D0 D0 marks the
    // spot. The message counts bytes from 1, hence the + 1.
    EXPECT_EQ(ErrorOf(bad), "сохраненный расчет не в кодировке UTF-8: байт " +
                                std::to_string(bad.find("\xD0\xD0") + 1) + " не UTF-8");
}

TEST(CalculationFileTest, AmountsMustMatchTheMeasures) {
    SavedCalculation c = Sample();
    // Two measures are left with one triple. The writer puts this out without complaint, and it is
    // the reader that compares the counts.
    c.measureAmounts.pop_back();
    EXPECT_EQ(ErrorOf(WriteCalculation(c)), "в сохраненном расчете неверно поле «amounts.measures»");
}

TEST(CalculationFileTest, WhatCannotBeOursIsRefusedBeforeParsing) {
    EXPECT_EQ(ErrorOf(std::string(kCalculationMaxBytes + 1, ' ')), "сохраненный расчет больше 1 МБ");
    // Nesting this deep could exhaust the stack of a recursive parser; it has to end in the
    // ordinary error.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(ErrorOf(deep), "сохраненный расчет не читается: это не документ JSON");
    EXPECT_EQ(ErrorOf("\xff\xfe{}"), "сохраненный расчет не в кодировке UTF-8: байт 1 не UTF-8");
    // Valid JSON, but not an object at the top, gets the same sentence as text that does not
    // parse.
    EXPECT_EQ(ErrorOf("[1, 2]"), "сохраненный расчет не читается: это не документ JSON");
    EXPECT_EQ(ErrorOf(""), "сохраненный расчет не читается: это не документ JSON");
    // A bracket inside a string is no nesting.
    EXPECT_EQ(ErrorOf(Replaced(WriteCalculation(Sample()), "Ставки на 2026 год", std::string(20, '['))), "<no error>");
}

TEST(CalculationFileTest, NumbersTravelWithAPoint) {
    EXPECT_EQ(PortableNumber("12,5"), "12.5");
    EXPECT_EQ(LocalNumber("12.5", ','), "12,5");
    EXPECT_EQ(PortableNumber("12.5"), "12.5");
    EXPECT_EQ(LocalNumber("100", ','), "100");
}

}  // namespace
}  // namespace tpcalc

namespace tpcalc {
namespace {

TEST(CalculationFileTest, TheComparisonsConfirmedConditionsTravelOnlyOnceItWasOpened) {
    EXPECT_EQ(WriteCalculation(Sample()).find("comparison"), std::string::npos);
    SavedCalculation c = Sample();
    c.compared = PreferentialChoice{{true, false, true}, 1};
    const std::string json = WriteCalculation(c);
    const SavedCalculation back = ReadCalculation(json);
    ASSERT_TRUE(back.compared);
    EXPECT_EQ(*back.compared, *c.compared);
    EXPECT_EQ(WriteCalculation(back), json);
    // A comparison opened with nothing chosen differs from one never opened: the default choice
    // must come back as present, not as an empty optional.
    c.compared = PreferentialChoice{};
    EXPECT_EQ(ReadCalculation(WriteCalculation(c)).compared, PreferentialChoice{});

    // Copies the writer's indentation and line breaks exactly; otherwise the replacement finds
    // nothing.
    const std::string written = "\"confirmed\": [\n      true,\n      false,\n      true\n    ],\n    \"social\": 1";
    // A 0 does not pass for false, and -2 is no valid social index. The last case has an empty
    // list and no social key, and the error names the missing key, not the list.
    for (const auto& [bad, field] : std::initializer_list<std::pair<std::string, std::string>>{
             {"\"confirmed\": [\n      true,\n      0,\n      true\n    ],\n    \"social\": 1", "comparison.confirmed"},
             {"\"confirmed\": \"yes\",\n    \"social\": 1", "comparison.confirmed"},
             {"\"confirmed\": [\n      true,\n      false,\n      true\n    ],\n    \"social\": -2",
              "comparison.social"},
             {"\"confirmed\": [\n      true,\n      false,\n      true\n    ],\n    \"social\": 1.5",
              "comparison.social"},
             {"\"confirmed\": [],\n    \"nothing\": 1", "comparison.social"}}) {
        EXPECT_EQ(ErrorOf(Replaced(json, written, bad)), "в сохраненном расчете неверно поле «" + field + "»") << bad;
    }
}

}  // namespace
}  // namespace tpcalc
