#pragma once
// The program's name and version as documents and windows state it; the version comes
// from the build (the project's version in CMake).

namespace tpcalc {

inline constexpr const char* kVersion = TPCALC_VERSION;
inline constexpr const char* kProgramAndVersion = "tpcalc " TPCALC_VERSION;

// The program's own copyright and licence, as the About box and --version state them (the
// package's copyright file says the same).
inline constexpr const char* kCopyright = "© 2026 АО ТАЛМИР";
inline constexpr const char* kLicenceRu =
    "Все права защищены: программу, ее изображения и документацию можно использовать, копировать и "
    "распространять только с письменного разрешения АО ТАЛМИР.";
inline constexpr const char* kLicenceEn =
    "All rights reserved: the program, its pictures and its documentation may be used, copied and "
    "distributed only with the written permission of АО ТАЛМИР.";

}  // namespace tpcalc
