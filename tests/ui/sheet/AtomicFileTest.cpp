// The atomic writer: whole or not at all, whatever the file system does, and the real
// cause of every failure.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>

#include "tests/ui/sheet/FileFaults.h"
#include "ui/sheet/AtomicFile.h"

namespace tpcalc {
namespace {

using test::FileSizeLimit;
using test::Tmpfs;

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The error number the write failed with; nullopt when it succeeded.
std::optional<int> Write(const QString& path, std::string_view bytes) {
    try {
        WriteFileAtomically(Native(path), bytes);
        return std::nullopt;
    } catch (const WriteFailure& failure) {
        return failure.error;
    }
}

// Only the given names are in the folder: no temporary file is left behind.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(AtomicFile, EachCauseInRussian) {
    const struct {
        int error;
        const char* cause;
    } cases[] = {
        {EACCES, "нет прав на запись в эту папку или в этот файл"},
        {EPERM, "нет прав на запись в эту папку или в этот файл"},
        {EROFS, "файловая система доступна только для чтения"},
        {ENOSPC, "на диске нет места"},
        {EDQUOT, "на диске нет места"},
        {EFBIG, "файл больше, чем разрешено записывать"},
        {ENAMETOOLONG, "слишком длинное имя файла"},
        {ENOENT, "такой папки нет"},
        {ENOTDIR, "часть пути не является папкой"},
        {EISDIR, "на этом месте папка с таким же именем"},
        {EIO, "ошибка ввода-вывода на диске"},
        {EMLINK, "ошибка записи (код системы 31)"},
    };
    for (const auto& c : cases) EXPECT_EQ(WriteFailureCause(c.error), c.cause) << c.error;
}

// Failures told before anything is written, on the real file system.
TEST(AtomicFile, RefusesWithTheRealCauseAndLeavesTheFolderAsItWas) {
    QTemporaryDir dir;
    Put(dir.filePath(QStringLiteral("файл")), "old");
    QDir(dir.path()).mkdir(QStringLiteral("папка"));
    const struct {
        QString path;
        int error;
    } cases[] = {
        {dir.filePath(QString(264, u'x') + QStringLiteral(".pdf")), ENAMETOOLONG},  // no earlier file there
        {dir.filePath(QStringLiteral("нет/расчет.pdf")), ENOENT},
        {dir.filePath(QStringLiteral("папка")), EISDIR},
        {dir.filePath(QStringLiteral("файл/расчет.pdf")), ENOTDIR},
    };
    for (const auto& c : cases) EXPECT_EQ(Write(c.path, "%PDF-new"), c.error) << c.path.toStdString();
    EXPECT_EQ(Entries(dir.path()), (QStringList{QStringLiteral("папка"), QStringLiteral("файл")}));
    EXPECT_EQ(Read(dir.filePath(QStringLiteral("файл"))), "old");

    // Written whole over the old file, which keeps its permissions.
    const QString target = dir.filePath(QStringLiteral("расчет.pdf"));
    Put(target, QByteArray(100000, 'o'));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(Write(target, "%PDF-new"), std::nullopt);
    EXPECT_EQ(Read(target), "%PDF-new");
    EXPECT_EQ(QFile::permissions(target),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadUser | QFile::WriteUser);

    // A folder this user may not write to (root may write anywhere: the cause table holds).
    if (geteuid() != 0) {
        const QString locked = dir.filePath(QStringLiteral("закрыта"));
        QDir(dir.path()).mkdir(QStringLiteral("закрыта"));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(Write(locked + QStringLiteral("/расчет.pdf"), "%PDF-new"), EACCES);
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A full disk fails the write in mid-file: the old file stays whole, no partial file is
// left. On a small tmpfs where one can be mounted (and there a read-only one too), else
// under a file-size limit.
TEST(AtomicFile, AFullOrReadOnlyDiskLeavesTheOldFile) {
    const std::string big(300000, 'n');
    Tmpfs disk("64k");
    QTemporaryDir fallback;
    const QString folder = disk.mounted() ? disk.path() : fallback.path();
    const QString target = folder + QStringLiteral("/расчет.pdf");
    Put(target, "old");
    std::optional<int> error;
    if (disk.mounted()) {
        error = Write(target, big);
        EXPECT_EQ(error, ENOSPC);
    } else {
        const FileSizeLimit limit(8192);
        error = Write(target, big);
        EXPECT_EQ(error, EFBIG);
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Entries(folder), QStringList{QStringLiteral("расчет.pdf")});

    if (disk.mounted()) {
        ASSERT_TRUE(disk.MakeReadOnly());
        EXPECT_EQ(Write(target, "%PDF-new"), EROFS);
        EXPECT_EQ(Read(target), "old");
    }
}

// Killed in mid-write (here by the file-size signal, in a child process): the old file
// is still whole.
TEST(AtomicFile, AKillInMidWriteLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("расчет.pdf"));
    Put(target, "old");
    const std::string path = Native(target);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{8192, 8192};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_DFL);
        try {
            WriteFileAtomically(path, std::string(300000, 'n'));
        } catch (...) {
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was not killed in mid-write";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(Read(target), "old");

    // The kill left its temporary file; the next save into the folder takes it away once
    // it is a minute old, and leaves alone whatever is not certainly one of ours.
    QStringList left = QDir(dir.path()).entryList({QStringLiteral(".tpcalc-*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    const auto age = [&](const QString& name, int seconds) {
        const timeval then[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
        ASSERT_EQ(lutimes(Native(dir.filePath(name)).c_str(), then), 0) << name.toStdString();
    };
    age(left[0], 120);
    const QStringList foreign = {QStringLiteral(".tpcalc-abc"),    QStringLiteral(".tpcalc-ABCDEF.bak"),
                                 QStringLiteral("tpcalc-ABCDEF"),  QStringLiteral(".tpcalc-ABCDE!"),
                                 QStringLiteral(".tpcalc-LOCKED"), QStringLiteral(".tpcalc-FRESH1")};
    for (const QString& name : foreign) Put(dir.filePath(name), "someone's");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".tpcalc-FOLDER")));
    ASSERT_EQ(symlink("расчет.pdf", Native(dir.filePath(QStringLiteral(".tpcalc-LINKED"))).c_str()), 0);
    for (const QString& name :
         foreign + QStringList{QStringLiteral(".tpcalc-FOLDER"), QStringLiteral(".tpcalc-LINKED")})
        if (name != QStringLiteral(".tpcalc-FRESH1")) age(name, 120);
    // Another instance in mid-write holds its file's lock.
    const int locked = open(Native(dir.filePath(QStringLiteral(".tpcalc-LOCKED"))).c_str(), O_RDONLY);
    ASSERT_EQ(flock(locked, LOCK_EX), 0);

    ASSERT_EQ(Write(dir.filePath(QStringLiteral("другой.pdf")), "new"), std::nullopt);
    close(locked);
    QStringList expected = foreign + QStringList{QStringLiteral(".tpcalc-FOLDER"), QStringLiteral(".tpcalc-LINKED"),
                                                 QStringLiteral("другой.pdf"), QStringLiteral("расчет.pdf")};
    expected.sort();
    QStringList now = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    now.sort();
    EXPECT_EQ(now, expected);
}

}  // namespace
}  // namespace tpcalc
