// The choice by date as a table: which installed tariff is in force on a day, each
// file's state, and what start-up says; the built-in one when none is in force. Also the
// tariff named on the command line, and the built-in file read only when it is needed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/tariff/Tariffs.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc {
namespace {

// The fixture file with its title and validity replaced; valid_to "" leaves it out.
std::string TariffText(const std::string& title, const std::string& from, const std::string& to) {
    std::string text = SourceFile("tests/tariffs/fixture-2027.toml");
    const auto replace = [&](const std::string& a, const std::string& b) { text.replace(text.find(a), a.size(), b); };
    replace("title = \"Тестовый тариф на 2027 год\"", "title = \"" + title + "\"");
    replace("valid_from = 2027-01-01\nvalid_to = 2027-12-31\n",
            "valid_from = " + from + "\n" + (to.empty() ? "" : "valid_to = " + to + "\n"));
    return text;
}

struct File {
    const char* name;  // the title and the path
    const char* from;
    const char* to;    // "": open-ended
    bool broken = false;
};

InstalledTariff Installed(const File& f) {
    std::string text = TariffText(f.name, f.from, f.to);
    if (f.broken) text += "\nbroken = [\n";
    return {std::string("/data/") + f.name + ".toml", ReadTariff(text, std::string("/data/") + f.name + ".toml")};
}

Date On(const char* iso) {
    Date d;
    std::sscanf(iso, "%d-%d-%d", &d.year, &d.month, &d.day);
    return d;
}

struct ChoiceCase {
    const char* name;
    std::vector<File> files;
    const char* today;
    const char* inForce;              // a file's name, or "builtin"
    std::vector<TariffState> states;  // the built-in one first, then each file
    bool noticeSaysNoneInForce = false;
    std::vector<const char*> noticeNames = {};  // files the notice names as refused
};

using enum TariffState;

const ChoiceCase kCases[] = {
    {"NoInstalledFile", {}, "2027-03-01", "builtin", {InForce}},
    {"OneInForce", {{"a", "2027-01-01", "2027-12-31"}}, "2027-03-01", "a", {Standby, InForce}},
    {"OneInForceOnItsFirstDay", {{"a", "2027-01-01", "2027-12-31"}}, "2027-01-01", "a", {Standby, InForce}},
    {"OneInForceOnItsLastDay", {{"a", "2027-01-01", "2027-12-31"}}, "2027-12-31", "a", {Standby, InForce}},
    {"OneExpired", {{"a", "2027-01-01", "2027-12-31"}}, "2028-01-01", "builtin", {InForce, Expired}, true},
    {"OneNotYetInForce", {{"a", "2027-01-01", "2027-12-31"}}, "2026-12-31", "builtin", {InForce, NotYet}, true},
    {"TwoOverlappingTheLatestWins",
     {{"a", "2026-01-01", ""}, {"b", "2027-01-01", "2027-12-31"}}, "2027-06-01", "b", {Standby, Standby, InForce}},
    {"TwoOverlappingInTheOtherOrder",
     {{"b", "2027-01-01", "2027-12-31"}, {"a", "2026-01-01", ""}}, "2027-06-01", "b", {Standby, InForce, Standby}},
    {"LastYearsAndNextYearsOnTheFirstOfJanuary",
     {{"y2026", "2026-01-01", "2026-12-31"}, {"y2027", "2027-01-01", "2027-12-31"}}, "2027-01-01", "y2027",
     {Standby, Expired, InForce}},
    {"LastYearsAndNextYearsOnTheLastOfDecember",
     {{"y2026", "2026-01-01", "2026-12-31"}, {"y2027", "2027-01-01", "2027-12-31"}}, "2026-12-31", "y2026",
     {Standby, InForce, NotYet}},
    {"ATieIsAnErrorForBoth",
     {{"a", "2027-01-01", "2027-12-31"}, {"b", "2027-01-01", ""}}, "2027-06-01", "builtin", {InForce, Error, Error}, true,
     {"a", "b"}},
    {"ATieLeavesAnOlderOneInForce",
     {{"old", "2026-01-01", ""}, {"a", "2027-01-01", "2027-12-31"}, {"b", "2027-01-01", ""}}, "2027-06-01", "old",
     {Standby, InForce, Error, Error}, false, {"a", "b"}},
    {"ATieStillToComeIsAnErrorAlready",
     {{"now", "2026-01-01", ""}, {"a", "2027-01-01", ""}, {"b", "2027-01-01", ""}}, "2026-06-01", "now",
     {Standby, InForce, Error, Error}, false, {"a", "b"}},
    {"ValidToAbsentHoldsYearsLater", {{"a", "2027-01-01", ""}}, "2035-06-01", "a", {Standby, InForce}},
    {"ABrokenFileBesideAGoodOne",
     {{"bad", "2027-01-01", "", true}, {"good", "2027-01-01", "2027-12-31"}}, "2027-06-01", "good",
     {Standby, Error, InForce}, false, {"bad"}},
    {"OnlyABrokenFile", {{"bad", "2027-01-01", "", true}}, "2027-06-01", "builtin", {InForce, Error}, true, {"bad"}},
};

class TariffChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(TariffChoice, ByDate) {
    const ChoiceCase& c = GetParam();
    std::vector<InstalledTariff> files;
    for (const File& f : c.files) files.push_back(Installed(f));
    const Tariffs tariffs([] { return BuiltinTariffText(); }, std::move(files), On(c.today));
    const TariffEntry& used = tariffs.InForceEntry();
    EXPECT_TRUE(used.used);
    if (std::string(c.inForce) == "builtin") {
        EXPECT_TRUE(used.builtin);
        EXPECT_EQ(tariffs.InForce().identity.title, "Ставки, встроенные в программу");
    } else {
        EXPECT_EQ(used.source, std::string("/data/") + c.inForce + ".toml");
        EXPECT_EQ(tariffs.InForce().identity.title, c.inForce);
    }
    std::vector<TariffState> states;
    for (const TariffEntry& e : tariffs.All()) {
        states.push_back(e.state);
        EXPECT_EQ(e.used, &e == &used);
        if (e.state == Error) {
            EXPECT_FALSE(e.reason.empty());
        }
    }
    std::vector<std::string> got, want;
    for (TariffState s : states) got.push_back(StateText(s));
    for (TariffState s : c.states) want.push_back(StateText(s));
    EXPECT_EQ(got, want);
    const std::string notice = tariffs.StartupNotice();
    EXPECT_EQ(notice.find("Ни один установленный тариф не действует на") != std::string::npos, c.noticeSaysNoneInForce)
        << notice;
    for (const char* name : c.noticeNames)
        EXPECT_NE(notice.find(std::string("Тариф не принят: /data/") + name + ".toml"), std::string::npos) << notice;
    if (!c.noticeSaysNoneInForce && c.noticeNames.empty()) {
        EXPECT_EQ(notice, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TariffChoice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST(TariffChoice, TheBuiltInFileIsReadOnlyWhenItIsNeeded) {
    int reads = 0;
    const auto builtin = [&reads] {
        ++reads;
        return BuiltinTariffText();
    };
    std::vector<InstalledTariff> files;
    files.push_back(Installed({"a", "2027-01-01", ""}));
    const Tariffs withInstalled(builtin, std::move(files), On("2027-06-01"));
    EXPECT_EQ(withInstalled.InForce().identity.title, "a");
    EXPECT_EQ(withInstalled.StartupNotice(), "");
    EXPECT_EQ(reads, 0);
    const Tariffs alone(builtin, {}, On("2027-06-01"));
    EXPECT_EQ(alone.StartupNotice(), "");
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(alone.InForce().identity.title, "Ставки, встроенные в программу");
    alone.All();
    alone.InForce();
    EXPECT_EQ(reads, 1);
}

class ChosenTariff : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("tpcalc-chosen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::filesystem::path dir_;
};

TEST_F(ChosenTariff, TheBuiltInOneOverTheOneInForce) {
    std::vector<InstalledTariff> files;
    files.push_back(Installed({"a", "2027-01-01", ""}));
    const Tariffs tariffs([] { return BuiltinTariffText(); }, std::move(files), On("2027-06-01"),
                          std::string(kBuiltinTariffArgument));
    EXPECT_TRUE(tariffs.InForceEntry().builtin);
    EXPECT_EQ(tariffs.All()[1].state, InForce);  // by its dates it still is
    EXPECT_FALSE(tariffs.All()[1].used);
    EXPECT_EQ(tariffs.ChosenArgument(), std::optional<std::string>(kBuiltinTariffArgument));
    EXPECT_EQ(tariffs.StartupNotice(), "");
}

TEST_F(ChosenTariff, AFileNotInstalledEvenExpired) {
    const std::string path = Write("old.toml", TariffText("old", "2020-01-01", "2020-12-31"));
    const Tariffs tariffs([] { return BuiltinTariffText(); }, {}, On("2027-06-01"), path);
    EXPECT_EQ(tariffs.InForce().identity.title, "old");
    ASSERT_EQ(tariffs.All().size(), 2u);
    EXPECT_EQ(tariffs.All()[1].state, Expired);
    EXPECT_TRUE(tariffs.All()[1].used);
    EXPECT_TRUE(tariffs.ChosenProblems().empty());
}

TEST_F(ChosenTariff, AnInstalledFileIsNotListedTwice) {
    const std::string path = Write("a.toml", TariffText("a", "2027-01-01", ""));
    const Tariffs tariffs([] { return BuiltinTariffText(); }, ReadInstalledTariffs({path}), On("2027-06-01"),
                          (dir_ / "." / "a.toml").string());
    EXPECT_EQ(tariffs.All().size(), 2u);
    EXPECT_EQ(tariffs.InForce().identity.title, "a");
}

TEST_F(ChosenTariff, ABrokenFileHasItsProblems) {
    const std::string path = Write("bad.toml", "title = \n");
    const Tariffs tariffs([] { return BuiltinTariffText(); }, {}, On("2027-06-01"), path);
    ASSERT_FALSE(tariffs.ChosenProblems().empty());
    EXPECT_EQ(tariffs.ChosenProblems()[0].line, 1);
    EXPECT_TRUE(tariffs.InForceEntry().builtin);
}

TEST(TariffDates, TextsAndValidity) {
    EXPECT_EQ(On("2027-01-05").Text(), "05.01.2027");
    EXPECT_EQ(On("2027-01-05").Iso(), "2027-01-05");
    EXPECT_TRUE(On("2028-02-29").Valid());
    EXPECT_FALSE(On("2027-02-29").Valid());
    EXPECT_FALSE(On("2100-02-29").Valid());
    EXPECT_TRUE(On("2000-02-29").Valid());
    EXPECT_TRUE(Today().Valid());
}

}  // namespace
}  // namespace tpcalc
