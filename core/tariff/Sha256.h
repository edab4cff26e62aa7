#pragma once
// SHA-256, for the digest that identifies a tariff file: Nettle's, which uses the
// processor's SHA instructions where it has them. No Qt.
#include <string>
#include <string_view>

namespace tpcalc {

// The digest of `bytes` as 64 lowercase hex digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace tpcalc
