#!/usr/bin/env bash
# Installs the packages the build needs when missing, then configures and builds one
# build type into build/<type>.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
type=${1:-Release}
dir=build/$(echo "$type" | tr '[:upper:]' '[:lower:]')
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
cmake --build "$dir" --parallel
