// The choice by date as a table: which installed tariff is used on a day, each file's
// state, and what the status bar says; the one most recently in force when none is, the
// built-in one when none ever was. Also the
// tariff named on the command line, and the built-in file read only when it is needed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/tariff/Sha256.h"
#include "core/tariff/TariffScan.h"
#include "core/tariff/Tariffs.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc {
namespace {

// The fixture file with its title and validity replaced; valid_to "" leaves it out.
std::string TariffText(const std::string& title, const std::string& from, const std::string& to) {
    std::string text = FixtureTariffText();
    // Works on `text` by reference. The snippet must be in the fixture: for a missing one find()
    // gives npos and replace() throws.
    const auto replace = [&](const std::string& a, const std::string& b) { text.replace(text.find(a), a.size(), b); };
    replace("title = \"Тестовый тариф на 2027 год\"", "title = \"" + title + "\"");
    // Both lines go in one step, so they must stand next to each other in the fixture. With `to`
    // empty just the valid_from line is written, which makes the tariff open-ended.
    replace("valid_from = 2027-01-01\nvalid_to = 2027-12-31\n",
            "valid_from = " + from + "\n" + (to.empty() ? "" : "valid_to = " + to + "\n"));
    return text;
}

// A tariff file described by what the choice depends on. The defaults make it a good file in the
// first folder, so that a row of the table gives more than the name and the dates only where it
// matters.
struct File {
    const char* name;  // the title and the file's name
    const char* from;
    const char* to;  // "": open-ended
    bool broken = false;
    int folder = 0;                // the data folder's place in the search order
    const char* sameAs = nullptr;  // the same bytes as this other file's
};

// For example /data0/a.toml. Nothing needs to exist there, as the texts are made in memory and the
// path is used as a name.
std::string Path(const File& f) { return "/data" + std::to_string(f.folder) + "/" + f.name + ".toml"; }

InstalledTariff Installed(const File& f) {
    // Taking the other file's name as the title makes the bytes the same, provided the dates are
    // the same too; the path still differs.
    std::string text = TariffText(f.sameAs ? f.sameAs : f.name, f.from, f.to);
    // An array that is never closed, put at the very end: the full read fails, while the head
    // before it can still be scanned.
    if (f.broken) text += "\nbroken = [\n";
    return {Path(f), ReadTariff(text, Path(f)), f.folder, {}};
}

// Takes the numbers as they stand and checks nothing, so 2027-02-29 comes out as that date.
// TextsAndValidity needs this to try Valid() on days that do not exist.
Date On(const char* iso) {
    Date d;
    std::sscanf(iso, "%d-%d-%d", &d.year, &d.month, &d.day);
    return d;
}

// One day, the files installed on it and the choice expected. `warning` is checked in several ways
// at once: it must agree with the status, with the word «Внимание» in its text and with
// UsedIsInForce() being false. An empty `status` is found in any text and so checks nothing.
struct ChoiceCase {
    const char* name;
    std::vector<File> files;
    const char* today;
    const char* used;                 // a file's path, or "builtin"
    std::vector<TariffState> states;  // the built-in one first, then each file
    bool warning = false;             // the status bar's and the sheet's
    const char* status = "";          // a part of the status line
};

using enum TariffState;

// Two years that meet without a gap, shared by several rows and by the tests that need more than
// one installed tariff.
const File k2026{"y2026", "2026-01-01", "2026-12-31"};
const File k2027{"y2027", "2027-01-01", "2027-12-31"};

// In the gap case of 15.01.2027, y2027 starts on 1 February and y2025 ended a year before y2026,
// so y2026 stays in use with a warning. When several are valid, the latest valid_from wins: on
// 01.06.2027 the file from 2027-01-01 beats the open-ended one from 2026-01-01. Two different
// files from the same day in one folder are both errors, and the choice is made among the rest; in
// two folders the lower folder number wins. Files with the same bytes are no tie.
const ChoiceCase kCases[] = {
    {"NoInstalledFile",
     {},
     "2027-03-01",
     "builtin",
     {InForce},
     false,
     "Тариф: «Ставки, встроенные в программу». Решение не указано."},
    {"OneInForce",
     {{"a", "2027-01-01", "2027-12-31"}},
     "2027-03-01",
     "/data0/a.toml",
     {Standby, InForce},
     false,
     "Тариф: «a». Постановление"},
    {"OneInForceOnItsFirstDay", {{"a", "2027-01-01", "2027-12-31"}}, "2027-01-01", "/data0/a.toml", {Standby, InForce}},
    {"OneInForceOnItsLastDay", {{"a", "2027-01-01", "2027-12-31"}}, "2027-12-31", "/data0/a.toml", {Standby, InForce}},
    {"ExpiredWithNoSuccessorStaysInUse",
     {{"a", "2027-01-01", "2027-12-31"}},
     "2028-01-01",
     "/data0/a.toml",
     {Standby, Expired},
     true,
     "тариф «a» действовал по 31.12.2027, на 01.01.2028 действующего тарифа нет"},
    {"AGapTakesTheOneMostRecentlyInForce",
     {k2026, {"y2027", "2027-02-01", "2027-12-31"}, {"y2025", "2025-01-01", "2025-12-31"}},
     "2027-01-15",
     "/data0/y2026.toml",
     {Standby, Expired, NotYet, Expired},
     true,
     "обратитесь к администратору"},
    {"OnlyNotYetInForce",
     {k2027},
     "2026-12-31",
     "builtin",
     {InForce, NotYet},
     true,
     "на 31.12.2026 не действует ни один установленный тариф — расчет идет по ставкам, встроенным в программу"},
    {"TwoOverlappingTheLatestWins",
     {{"a", "2026-01-01", ""}, {"b", "2027-01-01", "2027-12-31"}},
     "2027-06-01",
     "/data0/b.toml",
     {Standby, Standby, InForce}},
    {"TwoOverlappingInTheOtherOrder",
     {{"b", "2027-01-01", "2027-12-31"}, {"a", "2026-01-01", ""}},
     "2027-06-01",
     "/data0/b.toml",
     {Standby, InForce, Standby}},
    {"LastYearsAndNextYearsOnTheFirstOfJanuary",
     {k2026, k2027},
     "2027-01-01",
     "/data0/y2027.toml",
     {Standby, Expired, InForce},
     false,
     "Тариф: «y2027»"},
    {"LastYearsAndNextYearsOnTheLastOfDecember",
     {k2026, k2027},
     "2026-12-31",
     "/data0/y2026.toml",
     {Standby, InForce, NotYet}},
    {"ATieInOneFolderIsAnErrorForBoth",
     {{"a", "2027-01-01", "2027-12-31"}, {"b", "2027-01-01", ""}},
     "2027-06-01",
     "builtin",
     {InForce, Error, Error},
     true,
     "Не приняты файлы a.toml, b.toml — см. «Тарифы» (Ctrl+T)."},
    {"ATieFallsBackToTheOneBefore",
     {k2026, {"a", "2027-01-01", "2027-12-31"}, {"b", "2027-01-01", ""}},
     "2027-06-01",
     "/data0/y2026.toml",
     {Standby, Expired, Error, Error},
     true,
     "Не приняты файлы a.toml, b.toml"},
    {"ATieLeavesAnOlderOneInForce",
     {{"old", "2026-01-01", ""}, {"a", "2027-01-01", "2027-12-31"}, {"b", "2027-01-01", ""}},
     "2027-06-01",
     "/data0/old.toml",
     {Standby, InForce, Error, Error},
     false,
     "Тариф: «old». "},
    {"ATieStillToComeIsAnErrorAlready",
     {{"now", "2026-01-01", ""}, {"a", "2027-01-01", ""}, {"b", "2027-01-01", ""}},
     "2026-06-01",
     "/data0/now.toml",
     {Standby, InForce, Error, Error}},
    {"TheSameDayInTwoFoldersTheUsersWins",
     {{"mine", "2027-01-01", "2027-12-31", false, 0}, {"desk", "2027-01-01", "2027-12-31", false, 1}},
     "2027-06-01",
     "/data0/mine.toml",
     {Standby, InForce, Standby},
     false},
    {"IdenticalFilesInTwoFoldersAreOne",
     {{"y2027", "2027-01-01", "2027-12-31", false, 0}, {"copy", "2027-01-01", "2027-12-31", false, 1, "y2027"}},
     "2027-06-01",
     "/data0/y2027.toml",
     {Standby, InForce, Standby},
     false,
     "Тариф: «y2027»"},
    {"IdenticalFilesInOneFolderAreOne",
     {{"y2027", "2027-01-01", "2027-12-31"}, {"copy", "2027-01-01", "2027-12-31", false, 0, "y2027"}},
     "2027-06-01",
     "/data0/y2027.toml",
     {Standby, InForce, Standby}},
    {"ValidToAbsentHoldsYearsLater", {{"a", "2027-01-01", ""}}, "2035-06-01", "/data0/a.toml", {Standby, InForce}},
    {"ABrokenFileBesideAGoodOneIsNamed",
     {{"bad", "2027-01-01", "", true}, {"good", "2027-01-01", "2027-12-31"}},
     "2027-06-01",
     "/data0/good.toml",
     {Standby, Error, InForce},
     false,
     "Тариф: «good». Постановление"},
    {"OnlyABrokenFile",
     {{"bad", "2027-01-01", "", true}},
     "2027-06-01",
     "builtin",
     {InForce, Error},
     true,
     "не действует ни один установленный тариф"},
};

class TariffChoice : public ::testing::TestWithParam<ChoiceCase> {};

// Checks the choice from every side: the entry in use, the states of all entries in order, the
// status text, and that it does not depend on the day the object was first made for.
TEST_P(TariffChoice, ByDate) {
    const ChoiceCase& c = GetParam();
    std::vector<InstalledTariff> files;
    for (const File& f : c.files) files.push_back(Installed(f));
    const Tariffs tariffs([] { return BuiltinTariffText(); }, std::move(files), On(c.today));
    const TariffEntry& used = tariffs.InForceEntry();
    EXPECT_TRUE(used.used);
    EXPECT_EQ(used.builtin ? "builtin" : used.source, c.used);
    // Compared as texts, so that a failure prints the names of the states and not bare numbers.
    std::vector<std::string> got, want;
    for (const TariffEntry& e : tariffs.All()) {
        got.push_back(StateText(e.state));
        // Compares addresses: the entry in use must be the very one in the list, and no other may
        // carry the mark.
        EXPECT_EQ(e.used, &e == &used);
        if (e.state == Error) {
            EXPECT_FALSE(e.reason.empty());
        }
    }
    for (TariffState s : c.states) want.push_back(StateText(s));
    EXPECT_EQ(got, want);
    const TariffStatus status = tariffs.Status();
    EXPECT_EQ(status.warning, c.warning) << status.text;
    EXPECT_EQ(tariffs.UsedIsInForce(), !c.warning);
    EXPECT_NE(status.text.find(c.status), std::string::npos) << status.text;
    EXPECT_EQ(status.text.find("Внимание") != std::string::npos, c.warning) << status.text;
    if (c.warning) {
        EXPECT_NE(status.text.find("обратитесь к администратору"), std::string::npos) << status.text;
    }
    // Chosen on another day first, then again on this one: the same.
    std::vector<InstalledTariff> same;
    // The first list was moved into `tariffs`, so the files are made again.
    for (const File& f : c.files) same.push_back(Installed(f));
    // The outer On() is the member that chooses again for another day, the inner one the helper
    // that reads a date. In 2000 none of the table's files had begun, so the first choice differs
    // from the second wherever a file is used.
    const auto again = Tariffs([] { return BuiltinTariffText(); }, std::move(same), On("2000-01-01")).On(On(c.today));
    EXPECT_EQ(again->InForceEntry().source, used.source);
    EXPECT_EQ(again->Status().text, status.text);
}

// Start-up chooses by the files' heads: the same tariff, states and status as the full read,
// but where a file is broken (its head reads, the rest does not); read in full, the same.
TEST_P(TariffChoice, ByTheHeadsAsByTheFullRead) {
    const ChoiceCase& c = GetParam();
    std::vector<InstalledTariff> heads;
    std::map<std::string, std::string> digests;
    bool broken = false;
    for (const File& f : c.files) {
        std::string text = TariffText(f.sameAs ? f.sameAs : f.name, f.from, f.to);
        if (f.broken) text += "\nbroken = [\n";
        broken |= f.broken;
        // The digests are made from the texts here, because the paths lead to no files that could
        // be hashed.
        digests[Path(f)] = Sha256Hex(text);
        heads.push_back({Path(f), {}, f.folder, {}, ScanTariffHead(text), true});
        // Holds for the broken files too: their fault comes after the head.
        ASSERT_TRUE(heads.back().scanned) << f.name;
    }
    // Scanned heads carry no digest, and without one two files from the same day could not be told
    // apart as copies of one or as a tie.
    HashSameDayHeads(heads, [&digests](const std::string& path) { return digests[path]; });
    Tariffs scanned([] { return BuiltinTariffText(); }, std::move(heads), On(c.today));
    // Gives ReadInFull() its way to the complete files: the same list as in ByDate, read whole,
    // for the day it is asked for.
    scanned.SetFullRead([&c](Date day) {
        std::vector<InstalledTariff> files;
        for (const File& f : c.files) files.push_back(Installed(f));
        return std::make_shared<const Tariffs>([] { return BuiltinTariffText(); }, std::move(files), day);
    });
    // With no files there is nothing left to read, so the object counts as read from the start.
    EXPECT_EQ(scanned.Read(), c.files.empty());
    // By its head a broken file looks good and may be chosen, so the expected choice is checked
    // for such rows after the full read alone.
    if (!broken) {
        const TariffStatus status = scanned.Status();
        EXPECT_EQ(status.warning, c.warning) << status.text;
        EXPECT_NE(status.text.find(c.status), std::string::npos) << status.text;
        EXPECT_EQ(scanned.UsedIsInForce(), !c.warning);
    }
    const auto full = scanned.ReadInFull();
    ASSERT_TRUE(full->Read());
    EXPECT_EQ(full->InForceEntry().builtin ? "builtin" : full->InForceEntry().source, c.used);
    EXPECT_NE(full->Status().text.find(c.status), std::string::npos) << full->Status().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, TariffChoice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// The window left open across midnight: On() chooses again; a calculation charged by
// yesterday's choice keeps its tariff, and its status says what a new one takes.
TEST(TariffChoice, AcrossMidnight) {
    std::vector<InstalledTariff> files{Installed(k2026), Installed(k2027)};
    const auto december =
        std::make_shared<const Tariffs>([] { return BuiltinTariffText(); }, std::move(files), On("2026-12-31"));
    // A reference into what `december` holds, so `december` must stay alive as long as it is used,
    // here to the end of the test.
    const Tariff& charged = december->InForce();
    ASSERT_EQ(charged.identity.title, "y2026");
    EXPECT_FALSE(december->Status(&charged).warning);
    const auto january = december->On(On("2027-01-01"));
    EXPECT_EQ(january->InForce().identity.title, "y2027");
    EXPECT_FALSE(january->Status().warning);
    // Judged by January's choice: the calculation's y2026 is not the y2027 now in force, so the
    // same tariff that gave no warning in December gives one.
    const TariffStatus kept = january->Status(&charged);
    EXPECT_TRUE(kept.warning);
    EXPECT_EQ(kept.text,
              "Внимание: этот расчет идет по тарифу «y2026», а с 01.01.2027 действует тариф «y2027» — "
              "по нему посчитает «Новый расчет».");
    // Yesterday's object is untouched.
    EXPECT_EQ(december->InForce().identity.title, "y2026");
    EXPECT_EQ(december->Today(), On("2026-12-31"));
}

TEST(TariffChoice, FolderNotesMakeTheBuiltInRatesAWarning) {
    // No tariff is installed and none is named on the command line, as in the NoInstalledFile
    // case, which gives no warning. The note about the misnamed file alone makes the difference.
    const Tariffs tariffs([] { return BuiltinTariffText(); }, {}, On("2027-06-01"), std::nullopt,
                          {{"/data0/tpcalc/tariffs/2027.toml.txt", "файл без окончания .toml"}});
    EXPECT_TRUE(tariffs.InForceEntry().builtin);
    EXPECT_TRUE(tariffs.Status().warning);
    EXPECT_EQ(tariffs.Notes().size(), 1u);
}

TEST(TariffChoice, TheBuiltInFileIsReadOnlyWhenItIsNeeded) {
    // Counts the calls. Both objects below hold the lambda, which refers to this variable, so it
    // is declared before them.
    int reads = 0;
    const auto builtin = [&reads] {
        ++reads;
        return BuiltinTariffText();
    };
    std::vector<InstalledTariff> files;
    files.push_back(Installed({"a", "2027-01-01", ""}));
    const Tariffs withInstalled(builtin, std::move(files), On("2027-06-01"));
    EXPECT_EQ(withInstalled.InForce().identity.title, "a");
    EXPECT_FALSE(withInstalled.Status().warning);
    // Neither the choice nor the status needed the built-in rates while an installed tariff was in
    // force.
    EXPECT_EQ(reads, 0);
    const Tariffs alone(builtin, {}, On("2027-06-01"));
    EXPECT_TRUE(alone.UsedIsInForce());
    EXPECT_EQ(reads, 0);
    // The first call that needs the rates themselves reads the file. The calls after it use the
    // same reading, so the count stays at 1.
    EXPECT_EQ(alone.InForce().identity.title, "Ставки, встроенные в программу");
    alone.All();
    alone.InForce();
    EXPECT_EQ(reads, 1);
}

// A tariff named on the command line is read from the disk, so these tests, unlike the table's,
// need real files and a folder for them.
class ChosenTariff : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("tpcalc-chosen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The stream is a temporary, closed at the end of its statement, so the file is complete when
    // the path is returned. A folder within `name` must exist already.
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
    // Not the rates in force: said.
    EXPECT_TRUE(tariffs.Status().warning);
    EXPECT_NE(tariffs.Status().text.find("а на 01.06.2027 действует тариф «a»"), std::string::npos)
        << tariffs.Status().text;
    // A calculation by «a» (an old one opened by its own tariff) is by the rates in force.
    const TariffStatus byA = tariffs.Status(tariffs.All()[1].tariff.get());
    EXPECT_FALSE(byA.warning) << byA.text;
    EXPECT_EQ(byA.text.rfind("Тариф: «a».", 0), 0u) << byA.text;
}

// The tariff an old calculation was charged by, found by its file's digest: installed, in
// force or not, or built in; none for a digest this desk has no file of.
TEST(TariffChoice, ATariffIsFoundByItsDigest) {
    std::vector<InstalledTariff> files{Installed(k2026), Installed(k2027)};
    const Tariffs tariffs([] { return BuiltinTariffText(); }, std::move(files), On("2027-06-01"));
    // Compares pointers, so the very tariff in the list must come back, not an equal one. y2026
    // has expired on this day and is found all the same.
    for (const TariffEntry& e : tariffs.All()) EXPECT_EQ(tariffs.WithDigest(e.tariff->identity.digest), e.tariff);
    EXPECT_EQ(tariffs.WithDigest(tariffs.All()[0].tariff->identity.digest)->identity.title,
              "Ставки, встроенные в программу");
    EXPECT_EQ(tariffs.WithDigest(std::string(64, '0')), nullptr);
    EXPECT_EQ(tariffs.WithDigest(""), nullptr);
}

TEST_F(ChosenTariff, AFileNotInstalledEvenExpired) {
    const std::string path = Write("old.toml", TariffText("old", "2020-01-01", "2020-12-31"));
    const Tariffs tariffs([] { return BuiltinTariffText(); }, {}, On("2027-06-01"), path);
    EXPECT_EQ(tariffs.InForce().identity.title, "old");
    // The built-in tariff comes first, then the file named. Naming it puts it in use, but its
    // state still goes by its dates, hence Expired and a warning.
    ASSERT_EQ(tariffs.All().size(), 2u);
    EXPECT_EQ(tariffs.All()[1].state, Expired);
    EXPECT_TRUE(tariffs.All()[1].used);
    EXPECT_TRUE(tariffs.ChosenProblems().empty());
    EXPECT_TRUE(tariffs.Status().warning);
}

// A file in an earlier folder shadows the one of the same name in a later folder, which is
// not even read; the chosen file is the one read.
TEST_F(ChosenTariff, TheUsersFileShadowsTheDesksOfTheSameName) {
    std::filesystem::create_directories(dir_ / "user");
    std::filesystem::create_directories(dir_ / "desk");
    const std::string mine = Write("user/2027.toml", TariffText("mine", "2027-01-01", "2027-12-31"));
    // No TOML at all, so that reading it would leave problems behind; the empty list of problems
    // below shows that it was not read.
    const std::string desk = Write("desk/2027.toml", "not toml at all = [");
    const std::string other = Write("desk/2026.toml", TariffText("desk 2026", "2026-01-01", "2026-12-31"));
    const auto read = ReadInstalledTariffs(std::vector<TariffFile>{{mine, 0}, {other, 1}, {desk, 1}});
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[2].shadowedBy, mine);
    EXPECT_TRUE(read[2].reading.problems.empty());
    const Tariffs tariffs([] { return BuiltinTariffText(); }, read, On("2027-06-01"));
    EXPECT_EQ(tariffs.InForce().identity.title, "mine");
    // The built-in entry is at 0 and the files follow in the order given, so read[2] is found at
    // 3.
    EXPECT_EQ(tariffs.All()[3].state, Shadowed);
    EXPECT_NE(tariffs.All()[3].reason.find(mine), std::string::npos);
    EXPECT_FALSE(tariffs.Status().warning) << tariffs.Status().text;
}

TEST_F(ChosenTariff, AnInstalledFileIsNotListedTwice) {
    const std::string path = Write("a.toml", TariffText("a", "2027-01-01", ""));
    // The same file under another spelling of its path, with a dot folder in it. Compared as plain
    // text the two would differ and the list would have three entries instead of two.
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
    // A chosen file that cannot be read does not leave the program without rates: the built-in
    // ones are used, and ChosenProblems() tells why.
    EXPECT_TRUE(tariffs.InForceEntry().builtin);
}

TEST(TariffDates, TextsAndValidity) {
    EXPECT_EQ(On("2027-01-05").Text(), "05.01.2027");
    EXPECT_EQ(On("2027-01-05").Iso(), "2027-01-05");
    // The leap-year rule at its edges: 2028 divides by 4, 2100 by 100 but not by 400, and 2000 by
    // 400, so February has 29 days in 2028 and 2000 but not in 2100.
    EXPECT_TRUE(On("2028-02-29").Valid());
    EXPECT_FALSE(On("2027-02-29").Valid());
    EXPECT_FALSE(On("2100-02-29").Valid());
    EXPECT_TRUE(On("2000-02-29").Valid());
    EXPECT_TRUE(Today().Valid());
}

}  // namespace
}  // namespace tpcalc
