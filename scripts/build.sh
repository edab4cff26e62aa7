#!/usr/bin/env bash
# Installs the packages the build needs when missing, then configures and builds one
# build type into build/<type>: every target, or those named.
# Usage: scripts/build.sh [Release|Debug|Sanitize] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
type=${1:-Release}
shift || true
dir=build/$(echo "$type" | tr '[:upper:]' '[:lower:]')
# TPCALC_WERROR=ON (the test command sets it) makes warnings errors; unset, the cache keeps
# whatever the directory was configured with.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" ${TPCALC_WERROR:+-DTPCALC_WERROR=$TPCALC_WERROR} >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" --parallel "${targets[@]}"
