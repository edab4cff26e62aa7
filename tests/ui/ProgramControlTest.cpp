// Starting a fresh instance of the program for real.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "ui/ProgramControl.h"

namespace tpcalc {
namespace {

// The real start reports a missing or unstartable executable instead of ending blind.
TEST(ProgramStart, FailsForAMissingOrUnstartableExecutable) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString garbage = dir.filePath(QStringLiteral("tpcalc"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x7f" "ELF cut short");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const ProgramControl real = DefaultProgramControl();
    EXPECT_FALSE(real.start(dir.filePath(QStringLiteral("gone")), {}));
    EXPECT_FALSE(real.start(garbage, {}));
    EXPECT_FALSE(real.start(QCoreApplication::applicationFilePath() + QStringLiteral(" (deleted)"), {}));
}

}  // namespace
}  // namespace tpcalc
