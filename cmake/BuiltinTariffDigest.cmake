# Writes OUT, a header with the SHA-256 of IN (the built-in tariff file), so that the
# program need not hash its own file when it first reads it.
file(SHA256 "${IN}" digest)
file(WRITE "${OUT}" "#pragma once
// Written by the build (cmake/BuiltinTariffDigest.cmake) from tariffs/builtin.toml.
namespace tpcalc {
// The SHA-256 of the built-in tariff file, as 64 lowercase hex digits.
inline constexpr const char* kBuiltinTariffDigest = \"${digest}\";
}  // namespace tpcalc
")
