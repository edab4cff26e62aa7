#include "ui/sheet/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tpcalc {
namespace {

[[noreturn]] void Fail(int error) { throw WriteFailure{error}; }

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary file, removed unless it has taken the target's name.
struct Temporary {
    std::string path;
    int fd = -1;
    bool placed = false;
    ~Temporary() {
        if (fd >= 0) close(fd);
        if (!path.empty() && !placed) unlink(path.c_str());
    }
};

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

constexpr char kTemporaryPrefix[] = ".tpcalc-";
constexpr std::size_t kTemporaryRandom = 6;  // mkostemp's XXXXXX

// A name mkostemp gave after our prefix: six letters or digits, nothing more.
bool OurTemporaryName(const char* name) {
    const std::size_t prefix = sizeof kTemporaryPrefix - 1;
    if (std::strncmp(name, kTemporaryPrefix, prefix) != 0 || std::strlen(name) != prefix + kTemporaryRandom)
        return false;
    for (std::size_t i = prefix; i < prefix + kTemporaryRandom; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

void RemoveLeftTemporaries(const std::string& folder, std::time_t now) {
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    DIR* entries = fdopendir(dir);
    if (!entries) {
        close(dir);
        return;
    }
    while (const dirent* entry = readdir(entries)) {
        if (!OurTemporaryName(entry->d_name)) continue;
        // Never through a link, never anything but a file of ours; a save still writing
        // holds its lock.
        const int fd = openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        const bool ours = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                          now - info.st_mtime > kTemporaryAbandonedAfter && flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (ours) unlinkat(dir, entry->d_name, 0);
        close(fd);
    }
    closedir(entries);
}

std::string WriteFailureCause(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "нет прав на запись в эту папку или в этот файл";
        case EROFS:
            return "файловая система доступна только для чтения";
        case ENOSPC:
        case EDQUOT:
            return "на диске нет места";
        case EFBIG:
            return "файл больше, чем разрешено записывать";
        case ENAMETOOLONG:
            return "слишком длинное имя файла";
        case ENOENT:
            return "такой папки нет";
        case ENOTDIR:
            return "часть пути не является папкой";
        case EISDIR:
            return "на этом месте папка с таким же именем";
        case EIO:
            return "ошибка ввода-вывода на диске";
        default:
            return "ошибка записи (код системы " + std::to_string(error) + ")";
    }
}

std::optional<int> WriteObstacle(const std::string& path) {
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return errno;
    if (exists && S_ISDIR(existing.st_mode)) return EISDIR;
    if (exists && access(path.c_str(), W_OK) != 0) return errno;
    const std::string folder = FolderOf(path);
    struct stat folderInfo {};
    if (stat(folder.c_str(), &folderInfo) != 0) return errno;
    if (!S_ISDIR(folderInfo.st_mode)) return ENOTDIR;
    // The temporary file is made in the folder.
    if (access(folder.c_str(), W_OK) != 0) return errno;
    return std::nullopt;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // What is there now: a folder in the way, a name too long, a folder missing, a file
    // protected from writing are all told before anything is written.
    if (const auto obstacle = WriteObstacle(path)) Fail(*obstacle);
    struct stat existing {};
    const bool exists = stat(path.c_str(), &existing) == 0;
    const std::string folder = FolderOf(path);

    // What a save killed in mid-write left in this folder goes with the next save into it.
    RemoveLeftTemporaries(folder, std::time(nullptr));
    Temporary temporary;
    std::string pattern = folder + "/" + kTemporaryPrefix + std::string(kTemporaryRandom, 'X');
    temporary.fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (temporary.fd < 0) Fail(errno);
    temporary.path = pattern;
    // Held while it is written: another instance's clean-up leaves it alone.
    flock(temporary.fd, LOCK_EX);

    WriteAll(temporary.fd, bytes);
    // The mode a new file gets (0666 less the umask), or the one the old file had.
    mode_t mode = existing.st_mode & 07777;
    if (!exists) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(temporary.fd, mode) != 0) Fail(errno);
    // A full disk may show only here, once the data is really written.
    if (fsync(temporary.fd) != 0) Fail(errno);
    const int fd = temporary.fd;
    temporary.fd = -1;
    if (close(fd) != 0) Fail(errno);
    if (rename(temporary.path.c_str(), path.c_str()) != 0) Fail(errno);
    temporary.placed = true;
    // The new name itself on the disk; a failure here loses nothing already there.
    if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
}

}  // namespace tpcalc
