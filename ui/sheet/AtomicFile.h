#pragma once
// A file written whole or not at all: the bytes go to a temporary file beside the target,
// are flushed to the disk, and only then take the target's name. A failure, a full disk
// or a kill in mid-write leaves an existing file as it was.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace tpcalc {

// Why the file could not be written, in Russian, from the system's error number:
// permission, read-only file system, no space, name too long, missing folder, a folder
// in the way and the like.
std::string WriteFailureCause(int error);

// A failed write: the system's error number (WriteFailureCause says it in Russian).
struct WriteFailure {
    int error;
};

// A temporary file older than this (seconds) whose lock nobody holds was left by a save
// that was killed: no save takes this long.
inline constexpr std::time_t kTemporaryAbandonedAfter = 60;

// Removes from `folder` the temporary files of our own name (".tpcalc-" and six letters or
// digits) that are regular files of this user, older than kTemporaryAbandonedAfter at
// `now` and not locked by a save in progress; nothing else. Each save into a folder does it.
void RemoveLeftTemporaries(const std::string& folder, std::time_t now);

// What would stop a write to `path` before anything is written (the error number): a
// folder in the way or missing, a name too long, no right to write the file or the folder,
// a read-only file system; nothing when none does.
std::optional<int> WriteObstacle(const std::string& path);

// Writes `bytes` to `path` (a path in the file system's encoding) as described above;
// an existing file keeps its permissions. Throws WriteFailure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tpcalc
