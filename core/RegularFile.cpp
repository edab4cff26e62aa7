/*
 * Opens a named file for reading only when it is a regular one, and reads it up to a limit.
 * OpenRegularFile asks SpecialKind about the name, opens it and then checks the descriptor itself;
 * the caller passes that descriptor to ReadUpTo, which fills its buffer through ReadInto. The
 * Russian kind words double as lookup keys in NotRegularEnglish, so a word must change in both
 * places.
 */
#include "core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tpcalc {
namespace {

std::optional<std::string> KindOf(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISFIFO(mode)) return "канал";
    if (S_ISDIR(mode)) return "папка";
    if (S_ISSOCK(mode)) return "сокет";
    return "устройство";
}

}  // namespace

std::optional<std::string> SpecialKind(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) return KindOf(info.st_mode);
    if (errno == ELOOP) return "цикл ссылок";
    struct stat link {};
    // stat follows links and lstat does not, so a name only lstat finds is a link whose target is
    // missing. After other failures nothing is returned, and open reports the error.
    if (errno == ENOENT && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) return "ссылка в никуда";
    return std::nullopt;
}

std::string NotRegularText(const std::string& kind) { return "не обычный файл: " + kind; }

std::string NotRegularEnglish(const std::string& kind) {
    static const std::pair<const char*, const char*> kKinds[] = {
        {"канал", "a pipe"},        {"папка", "a folder"},          {"сокет", "a socket"},
        {"устройство", "a device"}, {"цикл ссылок", "a link loop"}, {"ссылка в никуда", "a dangling link"}};
    for (const auto& [russian, english] : kKinds)
        if (kind == russian) return std::string("not a regular file: ") + english;
    return "not a regular file";
}

OpenedFile OpenRegularFile(const std::string& path) {
    OpenedFile opened;
    // Told before opening: opening a device may itself do something.
    if (auto kind = SpecialKind(path)) {
        opened.special = *kind;
        return opened;
    }
    // Without O_NONBLOCK a pipe put in place after the check would hold the open until a writer
    // came.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        opened.error = errno;
        return opened;
    }
    // The name may have been replaced in between: what was opened is what counts.
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        opened.special = KindOf(info.st_mode).value_or("устройство");
        close(fd);
        return opened;
    }
    opened.fd = fd;
    return opened;
}

long ReadInto(int fd, char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = read(fd, buffer + done, size - done);
        // A signal arrived before any byte was read, so the same read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

bool ReadUpTo(int fd, std::size_t limit, std::string& bytes) {
    bytes.clear();
    char buffer[1 << 16];
    while (bytes.size() < limit) {
        const std::size_t want = std::min(sizeof buffer, limit - bytes.size());
        const long n = ReadInto(fd, buffer, want);
        if (n < 0) return false;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // ReadInto repeats short reads itself, so fewer bytes than wanted means the file ended.
        // With a limit of 100000 the requests are 65536 and 34464.
        if (static_cast<std::size_t>(n) < want) break;  // the end of the file
    }
    return true;
}

}  // namespace tpcalc
