#!/usr/bin/env bash
# The long random session through the real windows (offscreen): 20 000 actions from one
# seed, every action checked. A failure prints the seed and the action to replay with.
# Usage: scripts/random-session.sh [SEED] [ACTIONS]   (SEED: a fresh one when not given)
# BUILD_DIR picks the build directory (default build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${1:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
actions=${2:-20000}
dir=${BUILD_DIR:-build/release}
./scripts/deps.sh
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --parallel --target ui_tests >/dev/null
QT_QPA_PLATFORM=offscreen TPCALC_SESSION_SEED="$seed" TPCALC_SESSION_ACTIONS="$actions" \
    "$dir/tests/ui_tests" --gtest_filter='RandomSessionTest.*' --gtest_brief=1
