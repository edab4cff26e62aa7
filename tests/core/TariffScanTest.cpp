// The head of a tariff file, scanned for what choosing by date needs: the same identity as
// the full read, and nothing where the head holds what the scan does not read (the full
// read then decides).
#include <gtest/gtest.h>

#include <string>

#include "core/tariff/TariffReader.h"
#include "core/tariff/TariffScan.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc {
namespace {

// Replaces the first occurrence. A snippet that is missing makes find() give npos, and replace()
// then throws std::out_of_range, so a changed fixture cannot pass unedited.
std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    text.replace(text.find(what), what.size(), by);
    return text;
}

// Field by field rather than as a whole, because the digests differ: the full read has one, while
// the scanned head leaves it empty.
void ExpectSameIdentity(const TariffIdentity& scanned, const TariffIdentity& read) {
    EXPECT_EQ(scanned.title, read.title);
    EXPECT_EQ(scanned.gridCompany, read.gridCompany);
    EXPECT_EQ(scanned.ValidityText(), read.ValidityText());
    EXPECT_EQ(scanned.DecisionText(), read.DecisionText());
    EXPECT_EQ(scanned.validFrom, read.validFrom);
    EXPECT_EQ(scanned.validTo, read.validTo);
}

TEST(TariffScan, TheHeadSaysWhatTheFullReadSays) {
    const std::string fixture = FixtureTariffText();
    const auto head = ScanTariffHead(fixture);
    ASSERT_TRUE(head);
    ExpectSameIdentity(*head, ReadTariff(fixture, "fixture").tariff->identity);
    EXPECT_TRUE(head->digest.empty());

    const auto builtin = ScanTariffHead(BuiltinTariffText(), TariffOrigin::Builtin);
    ASSERT_TRUE(builtin);
    ExpectSameIdentity(*builtin, BuiltinTariffFromSource().identity);
    // Quotes and backslashes escaped, comments after values, no valid_to.
    const std::string escaped = Replaced(Replaced(fixture, "title = \"Тестовый тариф на 2027 год\"",
                                                  "title = \"Тариф \\\"2027\\\" \\\\ А\"  # заголовок"),
                                         "valid_to = 2027-12-31\n", "");
    const auto e = ScanTariffHead(escaped);
    ASSERT_TRUE(e);
    // The file holds a backslash before each quote and a double backslash; the scan must undo
    // these and also stop the title before the comment that follows it.
    EXPECT_EQ(e->title, "Тариф \"2027\" \\ А");
    EXPECT_FALSE(e->validTo);
}

TEST(TariffScan, WhatTheScanDoesNotReadIsLeftToTheFullRead) {
    const std::string f = FixtureTariffText();
    // Each text takes away one thing the scan relies on. Some are still good TOML, such as the tab
    // escape in the title; others, such as 30 February, are not. The scan need not tell these
    // apart: it gives no head for either. The text without an end of the head has a title and a
    // date but no table after them, so nothing shows that the head is complete.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"validity after a table", Replaced(Replaced(f, "valid_from = 2027-01-01\n", ""), "[organisational]\n",
                                            "[organisational]\nvalid_from = 2027-01-01\n")},
        {"no valid_from", Replaced(f, "valid_from = 2027-01-01\n", "")},
        {"an escape it does not read", Replaced(f, "на 2027 год\"", "на\\t2027 год\"")},
        {"an unknown key", Replaced(f, "grid_company", "company")},
        {"a value of another kind", Replaced(f, "valid_to = 2027-12-31", "valid_to = \"2027-12-31\"")},
        {"a key given twice", Replaced(f, "grid_company", "title = \"x\"\ngrid_company")},
        {"no such day", Replaced(f, "valid_to = 2027-12-31", "valid_to = 2027-02-30")},
        {"an unclosed text", Replaced(f, "на 2027 год\"", "на 2027 год")},
        {"the decision inline", Replaced(f, "[decision]\nname", "decision = { name = \"x\" }\n[decision2]\nname")},
        {"no end of the head", "title = \"x\"\nvalid_from = 2027-01-01\n"},
        {"empty", ""},
    };
    // An empty result is the whole answer: the scan gives no reason, and `what` names the case
    // when one is scanned after all.
    for (const auto& c : cases) EXPECT_FALSE(ScanTariffHead(c.text)) << c.what;
}

}  // namespace
}  // namespace tpcalc
