// Where the installed tariffs are found: tpcalc/tariffs/*.toml under each XDG data folder,
// the user's first; what start-up makes of them; the built-in file in the resources.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include "core/tariff/BuiltinTariffDigest.h"
#include "core/tariff/Sha256.h"
#include "core/tariff/TariffCheck.h"
#include "core/tariff/TariffsToday.h"
#include "tests/core/BuiltinTariffFile.h"
#include "ui/tariffs/TariffFiles.h"

namespace tpcalc {
namespace {

// Points both XDG variables at fresh temporary folders for each test, so a tariff installed on the
// machine cannot change a result.
class TariffFiles : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = qgetenv("XDG_DATA_HOME");
        dirs_ = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", QFile::encodeName(user_.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(desks_.path()));
    }
    void TearDown() override {
        // A variable that was unset comes back set but empty, which the XDG rules treat the same
        // way.
        qputenv("XDG_DATA_HOME", home_);
        qputenv("XDG_DATA_DIRS", dirs_);
    }
    // Makes the tariffs folder on demand, replaces a file of the same name and returns the full
    // path, which the tests compare with the listing's. The file is closed, and so flushed, on
    // return.
    static QString Write(const QTemporaryDir& data, const QString& name, const std::string& text) {
        QDir(data.path()).mkpath(QStringLiteral("tpcalc/tariffs"));
        const QString path = QDir(data.path()).filePath(QStringLiteral("tpcalc/tariffs/") + name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }
    // Each folder is deleted with its contents when the fixture goes, so it must still be readable
    // by then.
    QTemporaryDir user_, desks_;
    QByteArray home_, dirs_;
};

TEST_F(TariffFiles, TheUsersFolderFirstThenTheDesksEachByName) {
    const std::string fixture = FixtureTariffText();
    // Written before a.toml, so the expected order can come only from sorting by name, not from
    // the order of creation.
    const QString b = Write(user_, QStringLiteral("b.toml"), fixture);
    const QString a = Write(user_, QStringLiteral("a.toml"), fixture);
    // By name alone 0.toml would come first; its last place shows that the folder's rank goes
    // before the name.
    const QString desk = Write(desks_, QStringLiteral("0.toml"), fixture);
    Write(user_, QStringLiteral("notes.txt"), "not a tariff");
    const QStringList folders = TariffFolders();
    // Guards the two index accesses below; further folders are allowed.
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders[0], QDir(user_.path()).filePath(QStringLiteral("tpcalc/tariffs")));
    EXPECT_EQ(folders[1], QDir(desks_.path()).filePath(QStringLiteral("tpcalc/tariffs")));
    const InstalledListing listing = ListInstalledTariffs();
    // The number beside each path is the index of its folder in TariffFolders(): 0 for the user's,
    // 1 for the desk's.
    std::vector<std::pair<std::string, int>> got,
        want{{a.toStdString(), 0}, {b.toStdString(), 0}, {desk.toStdString(), 1}};
    for (const TariffFile& f : listing.files) got.emplace_back(f.path, f.folder);
    EXPECT_EQ(got, want);
}

// What the folders hold and the program does not read is said, each with what to do.
TEST_F(TariffFiles, WhatIsIgnoredIsListed) {
    const std::string fixture = FixtureTariffText();
    // A second ending hides the first: the name ends in .txt, and the note has to give the name
    // without it.
    const QString txt = Write(user_, QStringLiteral("2027.toml.txt"), fixture);
    // One letter short of the folder that is searched.
    QDir(desks_.path()).mkpath(QStringLiteral("tpcalc/tariff"));
    const InstalledListing listing = ListInstalledTariffs();
    EXPECT_TRUE(listing.files.empty());
    // Exactly two: the missing tpcalc/tariffs under desks_ earns no note of its own.
    ASSERT_EQ(listing.notes.size(), 2u);
    EXPECT_EQ(listing.notes[0].path, txt.toStdString());
    EXPECT_NE(listing.notes[0].message.find("его имя — 2027.toml"), std::string::npos) << listing.notes[0].message;
    EXPECT_EQ(listing.notes[1].path, QDir(desks_.path()).filePath(QStringLiteral("tpcalc/tariff")).toStdString());
    EXPECT_NE(listing.notes[1].message.find("tariffs"), std::string::npos);
    // The built-in rates are then no quiet fall-back.
    const auto tariffs = LoadTariffs(Date{2027, 3, 1})->ReadInFull();
    EXPECT_TRUE(tariffs->InForceEntry().builtin);
    EXPECT_TRUE(tariffs->Status().warning);
    // The check of the installed set says both, a warning each.
    std::string said;
    // Joined into one string, so the checks below depend neither on the order of the lines nor on
    // what else is reported.
    for (const CheckLine& line : CheckInstalledSet(*tariffs)) said += CheckLineText(line, Language::Russian) + "\n";
    EXPECT_NE(said.find(txt.toStdString() + ": предупреждение: файл без окончания .toml"), std::string::npos) << said;
    EXPECT_NE(said.find("/tpcalc/tariff: предупреждение: папка не просматривается"), std::string::npos) << said;
}

// Named like a tariff but no regular file: a pipe (which would block the start-up), a
// folder, a link to nothing, a loop of links. Each is listed with what it is; none is read.
TEST_F(TariffFiles, SpecialFilesNamedLikeATariffAreListed) {
    const QString folder = QFileInfo(Write(user_, QStringLiteral("good.toml"), FixtureTariffText())).path();
    const auto at = [&](const char* name) {
        return QFile::encodeName(QDir(folder).filePath(QString::fromUtf8(name))).toStdString();
    };
    // Opening a pipe for reading waits until something opens it for writing, and nothing here
    // does.
    ASSERT_EQ(mkfifo(at("fifo.toml").c_str(), 0600), 0);
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.toml")));
    // A relative target is resolved from the link's own folder, where missing.toml does not exist.
    ASSERT_EQ(symlink("missing.toml", at("dangling.toml").c_str()), 0);
    // The link names itself, so following it never ends at a file.
    ASSERT_EQ(symlink("loop.toml", at("loop.toml").c_str()), 0);
    const InstalledListing listing = ListInstalledTariffs();
    ASSERT_EQ(listing.files.size(), 1u);
    EXPECT_EQ(listing.files[0].path, at("good.toml"));
    std::vector<std::pair<std::string, std::string>> notes;
    for (const FolderNote& n : listing.notes) notes.emplace_back(n.path, n.message);
    const std::string tail = " — тариф читается только из обычного файла";
    // In name order, since comparing vectors checks the order too; good.toml must not appear.
    const std::vector<std::pair<std::string, std::string>> want{
        {at("dangling.toml"), "не обычный файл: ссылка в никуда" + tail},
        {at("fifo.toml"), "не обычный файл: канал" + tail},
        {at("folder.toml"), "не обычный файл: папка" + tail},
        {at("loop.toml"), "не обычный файл: цикл ссылок" + tail},
    };
    EXPECT_EQ(notes, want);
    // Start-up reads the good one and is not held up by the pipe.
    EXPECT_FALSE(LoadTariffs(Date{2027, 3, 1})->ReadInFull()->InForceEntry().builtin);
}

TEST_F(TariffFiles, AFolderThatCannotBeReadIsListed) {
    // Permission bits do not stop root, so the listing would succeed and the test would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    Write(user_, QStringLiteral("2027.toml"), FixtureTariffText());
    const QString folder = QDir(user_.path()).filePath(QStringLiteral("tpcalc/tariffs"));
    // Without the read and execute bits the folder can be neither listed nor entered.
    QFile::setPermissions(folder, QFileDevice::WriteOwner);
    const InstalledListing listing = ListInstalledTariffs();
    // Restored before the first check: a failing ASSERT leaves the test at once, and the temporary
    // folder could not then be emptied.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(listing.files.empty());
    ASSERT_EQ(listing.notes.size(), 1u);
    EXPECT_EQ(listing.notes[0].path, folder.toStdString());
    EXPECT_NE(listing.notes[0].message.find("папка не читается"), std::string::npos);
}

TEST_F(TariffFiles, StartUpChoosesTheOneInForceAndNamesWhatWasRefused) {
    const std::string fixture = FixtureTariffText();
    const QString good = Write(user_, QStringLiteral("2027.toml"), fixture);
    // The string is never closed, so this is not valid TOML.
    const QString bad = Write(desks_, QStringLiteral("broken.toml"), "title = \"x\n");
    const auto tariffs = LoadTariffs(Date{2027, 3, 1})->ReadInFull();
    EXPECT_EQ(tariffs->InForceEntry().source, good.toStdString());
    // The rate comes from the fixture's text; a change there has to be matched here.
    EXPECT_EQ(tariffs->InForce().organisational.rate, 52.18);
    EXPECT_NE(tariffs->Status().text.find("Не принят файл broken.toml"), std::string::npos) << tariffs->Status().text;
    // A refused file is named in the text but raises no warning while another installed tariff is
    // in force.
    EXPECT_FALSE(tariffs->Status().warning);
    (void)bad;
    // A year later the fixture stays in use, with the warning.
    const auto later = LoadTariffs(Date{2028, 1, 1})->ReadInFull();
    // The later date alone does not bring the built-in rates back in place of an installed tariff.
    EXPECT_EQ(later->InForceEntry().source, good.toStdString());
    EXPECT_TRUE(later->Status().warning);
}

TEST_F(TariffFiles, TheResourceIsTheRepositorysFile) {
    EXPECT_EQ(BuiltinTariffBytes(), BuiltinTariffText());
    EXPECT_EQ(BuiltinTariff()->identity.title, "Ставки, встроенные в программу");
    const auto tariffs = LoadTariffs(Date{2027, 3, 1})->ReadInFull();
    EXPECT_TRUE(tariffs->InForceEntry().builtin);
    // With nothing installed and nothing ignored, the built-in rates are the normal case; the same
    // rates do warn when a folder holds something that was passed over.
    EXPECT_FALSE(tariffs->Status().warning);
}

TEST_F(TariffFiles, TheDigestTheBuildComputedIsTheResourcesOwn) {
    // Ties the compiled constant to the resource's bytes; the next line ties the loaded tariff's
    // identity to the same constant.
    EXPECT_EQ(kBuiltinTariffDigest, Sha256Hex(BuiltinTariffBytes()));
    EXPECT_EQ(BuiltinTariff()->identity.digest, kBuiltinTariffDigest);
}

// Start-up scans the heads; the full read, off the GUI thread, refuses what the head hid.
TEST_F(TariffFiles, StartUpChoosesByTheHeadsAndTheFullReadDecides) {
    // The fault stands after the complete fixture text, so only a read that goes on to the end
    // meets it.
    Write(user_, QStringLiteral("2027.toml"), FixtureTariffText() + "\nbroken = [\n");
    const auto scanned = LoadTariffs(Date{2027, 3, 1});
    // Nothing has been read in full yet, so the status below rests on the heads alone and the
    // broken file still looks good.
    EXPECT_FALSE(scanned->Read());
    EXPECT_FALSE(scanned->Status().warning) << scanned->Status().text;
    // The date is supplied by a function; a fixed one keeps the result the same on whatever day
    // the test runs.
    TariffsToday today(scanned, [] { return Date{2027, 3, 1}; });
    today.StartFullRead();
    // The full read must have been started first. Once its result is taken, Now() gives the fully
    // read set, in which 2027.toml is refused and the built-in tariff takes its place.
    EXPECT_TRUE(today.TakeFullRead(true));
    EXPECT_TRUE(today.Now().Read());
    EXPECT_TRUE(today.Now().InForceEntry().builtin);
    EXPECT_NE(today.Now().Status().text.find("Не принят файл 2027.toml"), std::string::npos)
        << today.Now().Status().text;
}

}  // namespace
}  // namespace tpcalc
