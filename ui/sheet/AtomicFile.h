#pragma once
// A file written whole or not at all: the bytes go to a temporary file beside the target,
// are flushed to the disk, and only then take the target's name. A failure, a full disk
// or a kill in mid-write leaves an existing file as it was.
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

// Writes `bytes` to `path` (a path in the file system's encoding) as described above;
// an existing file keeps its permissions. Throws WriteFailure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace tpcalc
