#pragma once
// SHA-256, for the digest that identifies a tariff file: Nettle's, which uses the
// processor's SHA instructions where it has them. Nettle is loaded by the first hash, so
// that start-up, which hashes nothing, does not load it. No Qt.
#include <string>
#include <string_view>

#include "core/Errors.h"

namespace tpcalc {

// Nettle could not be loaded: what() names the library and its package in Russian,
// English() the same for the command line under another locale.
class HashLibraryError : public CalcError {
public:
    HashLibraryError();
    const std::string& English() const { return english_; }

private:
    std::string english_;
};

// The digest of `bytes` as 64 lowercase hex digits. Throws HashLibraryError when Nettle
// cannot be loaded.
std::string Sha256Hex(std::string_view bytes);

}  // namespace tpcalc
