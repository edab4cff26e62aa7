#!/usr/bin/env bash
# The random session for many seeds: its model and the program must agree on every action
# of each. Not part of the test command: 200 seeds of 20 000 actions take some minutes on
# every core. Prints each failing seed with its replay line; exits 1 if any failed.
# Usage: bench/random_sessions.sh [SEEDS] [ACTIONS] [FIRST]   (200, 20000, 1)
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-200}
actions=${2:-20000}
first=${3:-1}
dir=${BUILD_DIR:-build/release}
./scripts/deps.sh
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --parallel --target ui_tests >/dev/null
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
export QT_QPA_PLATFORM=offscreen TPCALC_SESSION_ACTIONS="$actions" DIR="$dir" LOGS="$logs"
seq "$first" $((first + seeds - 1)) | xargs -P "$(nproc)" -I{} sh -c \
    'TPCALC_SESSION_SEED={} "$DIR/tests/ui_tests" --gtest_filter="RandomSessionTest.*" --gtest_brief=1 \
        >"$LOGS/{}.log" 2>&1 || echo {} >>"$LOGS/failed"'
if [ -s "$logs/failed" ]; then
    for seed in $(sort -n "$logs/failed"); do
        echo "seed $seed failed:"
        grep -A2 '^seed .*, action' "$logs/$seed.log" || tail -n 5 "$logs/$seed.log"
    done
    exit 1
fi
echo "$seeds seeds of $actions actions from seed $first: the model and the program agree on every action"
