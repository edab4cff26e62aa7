#pragma once
// The program's name and version as documents and windows state it; the version comes
// from the build (the project's version in CMake).

namespace tpcalc {

inline constexpr const char* kVersion = TPCALC_VERSION;
inline constexpr const char* kProgramAndVersion = "tpcalc " TPCALC_VERSION;

}  // namespace tpcalc
