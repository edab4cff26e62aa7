#!/usr/bin/env bash
# A long report: adds ADDS measures (default 10 000) through the real main window and
# dialogs and prints the median and worst time of one add and the resident memory.
# Runs offscreen; with --xvfb under its own X server (no window manager).
# Usage: bench/long_report.sh [ADDS] [--xvfb]   BUILD_DIR picks the build (build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
adds=10000
xvfb=no
for arg in "$@"; do
    case $arg in
        --xvfb) xvfb=yes ;;
        *) adds=$arg ;;
    esac
done
dir=${BUILD_DIR:-build/release}
if [ $xvfb = yes ]; then ./scripts/deps.sh --bench; else ./scripts/deps.sh; fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" --parallel --target tpcalc_ui >/dev/null
g++ -O2 -fPIC -std=c++20 -I. bench/long_report.cpp -o "$dir/long_report" \
    -Wl,--whole-archive "$dir/libtpcalc_ui.a" -Wl,--no-whole-archive "$dir/libcore.a" \
    $(pkg-config --cflags --libs Qt6Widgets Qt6PrintSupport)

if [ $xvfb = yes ]; then
    source tests/e2e/lib.sh
    start_x_server
    export QT_QPA_PLATFORM=xcb
else
    export QT_QPA_PLATFORM=offscreen
fi
"$dir/long_report" "$adds"
