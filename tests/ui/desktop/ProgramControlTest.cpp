// Starting a fresh instance of the program for real: the start handshake.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "ui/desktop/ProgramControl.h"
#include "ui/desktop/StartHandshake.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

using namespace std::chrono_literals;

class ProgramStart : public ::testing::Test {
protected:
    // An executable file in the test's folder with the given content.
    QString Program(const char* name, const QByteArray& content) {
        const QString path = dir_.filePath(Text(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QByteArray Read(const char* name) {
        QFile file(dir_.filePath(Text(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    QTemporaryDir dir_;
};

// The real start reports a missing or unstartable executable instead of ending blind.
TEST_F(ProgramStart, FailsForAMissingOrUnstartableExecutable) {
    const QString garbage = Program("tpcalc",
                                    "\x7f"
                                    "ELF cut short");
    const ProgramControl real = DefaultProgramControl();
    EXPECT_EQ(real.start(dir_.filePath(QStringLiteral("gone")), {}), StartResult::NotStarted);
    EXPECT_EQ(real.start(garbage, {}), StartResult::NotStarted);
    EXPECT_EQ(real.start(QCoreApplication::applicationFilePath() + QStringLiteral(" (deleted)"), {}),
              StartResult::NotStarted);
}

// Only a process that says it has shown its window counts: one that ends at once does
// not, nor one that stays without a window, which is stopped so that no late window
// makes a second instance. The arguments reach it, and nothing else it starts inherits
// the pipe.
TEST_F(ProgramStart, OnlyAShownWindowCounts) {
    const QByteArray out = QFile::encodeName(dir_.path());
    const QString shows = Program("shows", "#!/bin/sh\nprintf '%s|' \"$@\" > '" + out +
                                               "/args'\n"
                                               // by path: dash takes no fd above 9 after >&
                                               "printf x > \"/proc/self/fd/$TPCALC_SHOWN_FD\"\n");
    EXPECT_EQ(StartAndWaitUntilShown(shows, {QStringLiteral("a b"), QStringLiteral("ä")}, 5s), StartResult::Shown);
    EXPECT_EQ(Read("args"), QByteArray("a b|ä|"));

    EXPECT_EQ(StartAndWaitUntilShown(Program("ends", "#!/bin/sh\nexit 0\n"), {}, 5s), StartResult::Ended);
    EXPECT_EQ(StartAndWaitUntilShown(Program("fails", "#!/bin/sh\nexit 3\n"), {}, 5s), StartResult::Ended);

    const QString hangs = Program("hangs", "#!/bin/sh\necho $$ > '" + out + "/pid'\nexec sleep 30\n");
    EXPECT_EQ(StartAndWaitUntilShown(hangs, {}, 300ms), StartResult::NotShownInTime);
    const pid_t pid = Read("pid").trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_NE(kill(pid, 0), 0) << "the process that showed no window is still running";
}

// The new instance's half: the byte goes once the window has painted, and the variable
// is gone from its environment.
TEST(ShownReport, WritesOnceTheWindowIsPainted) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    qputenv(kShownFdVariable, QByteArray::number(fds[1]));
    {
        QWidget window;
        ReportShownToStarter(&window);
        EXPECT_FALSE(qEnvironmentVariableIsSet(kShownFdVariable));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        char byte = 0;
        EXPECT_EQ(read(fds[0], &byte, 1), 1);
    }
    // Its end is closed: the starter sees the end of the pipe next.
    char byte = 0;
    EXPECT_EQ(read(fds[0], &byte, 1), 0);
    close(fds[0]);

    // A number that is no pipe for writing is left alone.
    qputenv(kShownFdVariable, "0");
    QWidget other;
    ReportShownToStarter(&other);
    EXPECT_FALSE(qEnvironmentVariableIsSet(kShownFdVariable));
    EXPECT_TRUE(other.findChildren<QObject*>().isEmpty());
}

}  // namespace
}  // namespace tpcalc
