# Cross-building the core and its tests for arm64 with Debian's cross compiler; the tests
# run under user-mode emulation. They run against Debian's arm64 libraries (multiarch:
# C and C++ run-time, MPFR, GMP, Nettle), which the emulator finds at their usual paths.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
