#include "app/StandardStreams.h"

#include <cstdio>
#include <ext/stdio_sync_filebuf.h>
#include <locale>

namespace tpcalc {
namespace {

// A stream straight onto a C stream's buffer, as the standard streams are while they are
// in step with stdio. An error stream flushes `output` before each write, itself after.
struct Stream {
    Stream(std::FILE* file, std::ostream* output) : buffer(file), stream(&buffer) {
        stream.imbue(std::locale::classic());
        if (output) {
            stream.tie(output);
            stream.setf(std::ios::unitbuf);
        }
    }
    __gnu_cxx::stdio_sync_filebuf<char> buffer;
    std::ostream stream;
};

}  // namespace

std::ostream& Out() {
    static Stream out(stdout, nullptr);
    return out.stream;
}

std::ostream& Err() {
    static Stream err(stderr, &Out());
    return err.stream;
}

}  // namespace tpcalc
