#include "core/tariff/Sha256.h"

#include <dlfcn.h>
#include <nettle/sha2.h>

#include "core/tariff/NettleLibrary.h"

namespace tpcalc {
namespace {

// The functions of Nettle's the digest needs, typed as its header declares them.
struct Nettle {
    decltype(&nettle_sha256_init) init;
    decltype(&nettle_sha256_update) update;
    decltype(&nettle_sha256_digest) digest;
};

template <class Function>
Function Resolve(void* library, const char* name) {
    const auto function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    if (!function) throw HashLibraryError();
    return function;
}
#define TPCALC_NETTLE(function) Resolve<decltype(&function)>(library, #function)

Nettle Resolved() {
    // Kept loaded for the rest of the run.
    void* library = dlopen(kNettleLibrary, RTLD_NOW | RTLD_LOCAL);
    return {TPCALC_NETTLE(nettle_sha256_init), TPCALC_NETTLE(nettle_sha256_update),
            TPCALC_NETTLE(nettle_sha256_digest)};
}
#undef TPCALC_NETTLE

// The full read of the tariff files hashes on a thread of its own: the first hash loads
// the library once for all threads (a failed load is tried again).
const Nettle& Load() {
    static const Nettle nettle = Resolved();
    return nettle;
}

}  // namespace

HashLibraryError::HashLibraryError()
    : CalcError(std::string("библиотека SHA-256 ") + kNettleLibrary + " не загружается: установите пакет " +
                kNettlePackage),
      english_(std::string("the SHA-256 library ") + kNettleLibrary + " cannot be loaded: install the package " +
               kNettlePackage) {}

std::string Sha256Hex(std::string_view bytes) {
    const Nettle& nettle = Load();
    sha256_ctx context;
    nettle.init(&context);
    nettle.update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    nettle.digest(&context, sizeof digest, digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * sizeof digest);
    for (const std::uint8_t byte : digest) {
        hex.push_back(kHex[byte >> 4]);
        hex.push_back(kHex[byte & 0xF]);
    }
    return hex;
}

}  // namespace tpcalc
