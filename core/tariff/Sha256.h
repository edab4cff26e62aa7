#pragma once
// SHA-256 (FIPS 180-4), for the digest that identifies a tariff file. No Qt.
#include <string>
#include <string_view>

namespace tpcalc {

// The digest of `bytes` as 64 lowercase hex digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace tpcalc
