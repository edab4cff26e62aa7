#pragma once
// A file a user or an administrator names is read only when it is a regular file: a pipe
// would block the reader for good, a device or a folder is no file to read. Opened without
// blocking and checked again once open. No Qt.
#include <optional>
#include <string>

namespace tpcalc {

// What the name is when it is no regular file: "канал", "папка", "ссылка в никуда", "цикл
// ссылок", "сокет", "устройство"; nothing for a regular file, a link to one, or a name that
// is not there at all.
std::optional<std::string> SpecialKind(const std::string& path);

// "не обычный файл: канал"; in English "not a regular file: a pipe", for the command line.
std::string NotRegularText(const std::string& kind);
std::string NotRegularEnglish(const std::string& kind);

// An open regular file, or why not.
struct OpenedFile {
    int fd = -1;          // owned by the caller; -1 on failure
    int error = 0;        // the system's error number when the file could not be opened
    std::string special;  // the kind when it is no regular file (SpecialKind)
};

// Opens `path` for reading only if it is a regular file (after links), with O_NONBLOCK so
// that nothing can make the open wait, and checks again what was opened.
OpenedFile OpenRegularFile(const std::string& path);

// Reads into `buffer` until it is full or the file ends: the count read, or -1 with errno
// on a failure.
long ReadInto(int fd, char* buffer, std::size_t size);

// Reads at most `limit` bytes of an opened file into `bytes`; false with errno on a failure.
bool ReadUpTo(int fd, std::size_t limit, std::string& bytes);

}  // namespace tpcalc
