#include "ui/desktop/StartHandshake.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace tpcalc {
namespace {

// The pipe's read end, closed whatever happens.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
};

// This process's environment with the pipe's number set in it.
std::vector<std::string> EnvironmentWith(int fd) {
    const std::string prefix = std::string(kShownFdVariable) + "=";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind(prefix, 0) != 0) env.emplace_back(*e);
    env.push_back(prefix + std::to_string(fd));
    return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// 1: the byte came; 0: the pipe closed without it; -1: nothing within the time.
int WaitForByte(int fd, std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return -1;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return ready < 0 ? 0 : -1;
        char byte;
        const ssize_t got = read(fd, &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        return got == 1 ? 1 : 0;
    }
}

// Writes the byte on the first paint of the window it watches, then goes.
class ShownReporter : public QObject {
public:
    ShownReporter(int fd, QWidget* window) : QObject(window), fd_(fd) { window->installEventFilter(this); }
    ~ShownReporter() override { close(fd_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            const char byte = 1;
            [[maybe_unused]] const ssize_t written = write(fd_, &byte, 1);
            deleteLater();
        }
        return false;
    }

private:
    int fd_;
};

}  // namespace

StartResult StartAndWaitUntilShown(const QString& executable, const QStringList& arguments,
                                   std::chrono::milliseconds within) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return StartResult::NotStarted;
    Fd readEnd{fds[0]};
    const int writeEnd = fds[1];

    std::vector<std::string> argv{QFile::encodeName(executable).toStdString()};
    for (const QString& a : arguments) argv.push_back(QFile::encodeName(a).toStdString());
    std::vector<std::string> env = EnvironmentWith(writeEnd);
    std::vector<char*> argvp = Pointers(argv), envp = Pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A dup2 onto itself clears close-on-exec in the new process only.
    posix_spawn_file_actions_adddup2(&actions, writeEnd, writeEnd);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argvp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(writeEnd);  // only the new process holds it now: its end is the pipe's end
    if (failed) return StartResult::NotStarted;

    const int outcome = WaitForByte(readEnd.fd, within);
    if (outcome == 1) return StartResult::Shown;
    // A late window would make two instances: stop it.
    if (outcome < 0) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return outcome < 0 ? StartResult::NotShownInTime : StartResult::Ended;
}

void ReportShownToStarter(QWidget* window) {
    const QByteArray value = qgetenv(kShownFdVariable);
    if (value.isEmpty()) return;
    qunsetenv(kShownFdVariable);
    bool ok = false;
    const int fd = value.toInt(&ok);
    struct stat info {};
    // Only the pipe a starter left open for writing; any other number is no handshake.
    if (!ok || fd < 3 || fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode) ||
        (fcntl(fd, F_GETFL) & O_ACCMODE) != O_WRONLY)
        return;
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    new ShownReporter(fd, window);
}

}  // namespace tpcalc
