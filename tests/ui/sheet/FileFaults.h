#pragma once
// Real file-system faults for the writers' tests: a small tmpfs (full, or read-only) where
// this process may mount one, and otherwise a file-size limit, which makes a write fail
// in mid-file on any file system as a full disk does.
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace tpcalc::test {

// A tmpfs of `size` mounted on a folder of its own; mounted() is false where mounting is
// not allowed (CI without privileges).
class Tmpfs {
public:
    explicit Tmpfs(const char* size) {
        const QByteArray path = QFile::encodeName(dir_.path());
        mounted_ = mount("tpcalc-test", path.constData(), "tmpfs", 0, (QByteArray("size=") + size).constData()) == 0;
    }
    ~Tmpfs() {
        if (mounted_) umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // From now on nothing can be written there.
    bool MakeReadOnly() {
        return mount(nullptr, QFile::encodeName(dir_.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// While it lives, no file of this process grows beyond `bytes`: the write that would
// fails (EFBIG) instead of the process being stopped.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

}  // namespace tpcalc::test
