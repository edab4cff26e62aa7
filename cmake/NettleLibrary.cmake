# Writes OUT, a header naming the Nettle library the first hash loads (core/tariff/Sha256.cpp):
# the SONAME of LIBRARY, the one built against, and Debian's package of it, which it also
# leaves in NETTLE_PACKAGE when included. Scripts that build the core alone run it with -P.
find_program(TPCALC_READELF readelf REQUIRED)
execute_process(COMMAND ${TPCALC_READELF} -d "${LIBRARY}" OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
if(NOT dynamic MATCHES "Library soname: \\[(lib([^]]*)\\.so\\.([0-9]+))\\]")
  message(FATAL_ERROR "${LIBRARY} names no SONAME of the form libNAME.so.N")
endif()
set(soname ${CMAKE_MATCH_1})
set(name ${CMAKE_MATCH_2})
set(version ${CMAKE_MATCH_3})
# Debian's package of libNAME.so.N is libNAMEN, libNAME-N where NAME ends in a digit.
set(separator "")
if(name MATCHES "[0-9]$")
  set(separator "-")
endif()
set(NETTLE_PACKAGE lib${name}${separator}${version})
file(CONFIGURE OUTPUT "${OUT}" CONTENT "#pragma once
// Written by the build (cmake/NettleLibrary.cmake) from ${LIBRARY}.
namespace tpcalc {
inline constexpr const char* kNettleLibrary = \"${soname}\";
inline constexpr const char* kNettlePackage = \"${NETTLE_PACKAGE}\";
}  // namespace tpcalc
")
