#!/usr/bin/env bash
# Writes every window's widget tree and picture at each step of one session into OUTDIR,
# at 100 % and at 200 %: compare two builds with `diff -r` (the trees) and `cmp` (the PNGs).
# Usage: scripts/window-dump.sh OUTDIR [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:?usage: scripts/window-dump.sh OUTDIR [BUILD_DIR]}")
build=${2:-$root/build/release}
if [ $# -lt 2 ]; then "$root/scripts/build.sh" Release window_dump; fi
rm -rf "$out"
for scale in 1 2; do
    WINDOW_DUMP_DIR=$out/scale$scale QT_SCALE_FACTOR=$scale LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=offscreen \
        "$build/tests/window_dump" --gtest_brief=1 2> >(grep -v "This plugin does not support" >&2)
done
echo "$out: $(find "$out" -name '*.txt' | wc -l) trees, $(find "$out" -name '*.png' | wc -l) pictures"
