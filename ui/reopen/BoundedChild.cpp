#include "ui/reopen/BoundedChild.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <exception>
#include <new>

namespace tpcalc {
namespace {

// The address space the process has now, from /proc/self/statm (in pages).
std::size_t AddressSpace() {
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Set when an allocation failed, even where a library caught the failure and went on with
// something else (a damaged object in place of the one it could not hold).
bool memoryExhausted = false;

// The child: the bounds set, the work done, one status byte and the text written, then out
// without running the parent's exit handlers.
[[noreturn]] void Child(int out, const std::function<std::string()>& work, const ChildBounds& bounds) {
    // Nothing of the program's connections stays open here: the display's, the session
    // bus's; only the pipe back.
    if (out != 3) {
        dup2(out, 3);
        out = 3;
    }
    closefrom(4);
    const rlim_t memory = AddressSpace() + bounds.memoryGrowth;
    const rlimit as{memory, memory};
    setrlimit(RLIMIT_AS, &as);
    const rlimit cpu{static_cast<rlim_t>(bounds.cpuSeconds), static_cast<rlim_t>(bounds.cpuSeconds) + 1};
    setrlimit(RLIMIT_CPU, &cpu);
    std::set_new_handler([] {
        memoryExhausted = true;
        throw std::bad_alloc();
    });
    std::string message;
    try {
        message = work();
        message.insert(message.begin(), 'D');
    } catch (const std::bad_alloc&) {
        message.assign(1, 'M');
    } catch (const std::exception& e) {
        message.assign(1, 'E').append(e.what());
    } catch (...) {
        message.assign(1, 'E');
    }
    if (memoryExhausted) message.assign(1, 'M');
    WriteAll(out, message);
    _exit(0);
}

}  // namespace

ChildResult RunBounded(const std::function<std::string()>& work, const ChildBounds& bounds) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {ChildOutcome::Crashed, {}};
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return {ChildOutcome::Crashed, {}};
    }
    if (child == 0) {
        close(fds[0]);
        Child(fds[1], work, bounds);
    }
    close(fds[1]);
    std::string received;
    bool timedOut = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(bounds.wallSeconds);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[65536];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        received.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    ChildResult result{ChildOutcome::Crashed, {}, usage.ru_maxrss};
    if (timedOut || (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL))) {
        result.outcome = ChildOutcome::OutOfTime;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !received.empty()) {
        const char kind = received[0];
        result.output = received.substr(1);
        result.outcome = kind == 'D'   ? ChildOutcome::Done
                         : kind == 'M' ? ChildOutcome::OutOfMemory
                                       : ChildOutcome::Refused;
    }
    return result;
}

}  // namespace tpcalc
