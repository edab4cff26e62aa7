// Where the installed tariffs are found: tpcalc/tariffs/*.toml under each XDG data folder,
// the user's first; what start-up makes of them; the built-in file in the resources.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/tariff/BuiltinTariffDigest.h"
#include "core/tariff/Sha256.h"
#include "tests/core/BuiltinTariffFile.h"
#include "ui/tariffs/TariffFiles.h"

namespace tpcalc {
namespace {

class TariffFiles : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = qgetenv("XDG_DATA_HOME");
        dirs_ = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", QFile::encodeName(user_.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(desks_.path()));
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", home_);
        qputenv("XDG_DATA_DIRS", dirs_);
    }
    static QString Write(const QTemporaryDir& data, const QString& name, const std::string& text) {
        QDir(data.path()).mkpath(QStringLiteral("tpcalc/tariffs"));
        const QString path = QDir(data.path()).filePath(QStringLiteral("tpcalc/tariffs/") + name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }
    QTemporaryDir user_, desks_;
    QByteArray home_, dirs_;
};

TEST_F(TariffFiles, TheUsersFolderFirstThenTheDesksEachByName) {
    const std::string fixture = SourceFile("tests/tariffs/fixture-2027.toml");
    const QString b = Write(user_, QStringLiteral("b.toml"), fixture);
    const QString a = Write(user_, QStringLiteral("a.toml"), fixture);
    const QString desk = Write(desks_, QStringLiteral("0.toml"), fixture);
    Write(user_, QStringLiteral("notes.txt"), "not a tariff");
    const QStringList folders = TariffFolders();
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders[0], QDir(user_.path()).filePath(QStringLiteral("tpcalc/tariffs")));
    EXPECT_EQ(folders[1], QDir(desks_.path()).filePath(QStringLiteral("tpcalc/tariffs")));
    std::vector<std::string> want{a.toStdString(), b.toStdString(), desk.toStdString()};
    EXPECT_EQ(InstalledTariffFiles(), want);
}

TEST_F(TariffFiles, StartUpChoosesTheOneInForceAndSaysWhatWasRefused) {
    const std::string fixture = SourceFile("tests/tariffs/fixture-2027.toml");
    const QString good = Write(user_, QStringLiteral("2027.toml"), fixture);
    const QString bad = Write(desks_, QStringLiteral("broken.toml"), "title = \"x\n");
    const auto tariffs = LoadTariffs(Date{2027, 3, 1});
    EXPECT_EQ(tariffs->InForceEntry().source, good.toStdString());
    EXPECT_EQ(tariffs->InForce().organisational.rate, 52.18);
    EXPECT_NE(tariffs->StartupNotice().find("Тариф не принят: " + bad.toStdString() + ":1:"), std::string::npos)
        << tariffs->StartupNotice();
    const auto later = LoadTariffs(Date{2028, 1, 1});
    EXPECT_TRUE(later->InForceEntry().builtin);
    EXPECT_NE(later->StartupNotice().find("Ни один установленный тариф не действует на 01.01.2028"), std::string::npos);
}

TEST_F(TariffFiles, TheResourceIsTheRepositorysFile) {
    EXPECT_EQ(BuiltinTariffBytes(), BuiltinTariffText());
    EXPECT_EQ(BuiltinTariff()->identity.title, "Ставки, встроенные в программу");
    const auto tariffs = LoadTariffs(Date{2027, 3, 1});
    EXPECT_TRUE(tariffs->InForceEntry().builtin);
    EXPECT_EQ(tariffs->StartupNotice(), "");
}

TEST_F(TariffFiles, TheDigestTheBuildComputedIsTheResourcesOwn) {
    EXPECT_EQ(kBuiltinTariffDigest, Sha256Hex(BuiltinTariffBytes()));
    EXPECT_EQ(BuiltinTariff()->identity.digest, kBuiltinTariffDigest);
}

}  // namespace
}  // namespace tpcalc
