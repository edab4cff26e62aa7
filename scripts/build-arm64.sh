#!/usr/bin/env bash
# Cross-builds the core and its tests for arm64 into build/arm64 (no Qt); ctest there runs
# them under qemu's user-mode emulation.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh --test  # the cross compiler, the emulator and the arm64 libraries
cmake -S . -B build/arm64 -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DTPCALC_BUILD_UI=OFF ${TPCALC_WERROR:+-DTPCALC_WERROR=$TPCALC_WERROR} >/dev/null
cmake --build build/arm64 --parallel
