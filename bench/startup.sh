#!/usr/bin/env bash
# Start-up of tpcalc against a bare Qt window of the same size, both measured from
# outside under Xvfb: milliseconds from exec until the window is mapped and painted,
# and peak resident memory. Runs alternate; the medians are compared.
# Usage: bench/startup.sh [RUNS]   (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
./scripts/deps.sh --bench
./scripts/build.sh Release >/dev/null
out=build/release
g++ -O2 -fPIC -std=c++20 bench/startup_bare.cpp -o "$out/startup_bare" \
    $(pkg-config --cflags --libs Qt6Widgets)
gcc -O2 bench/startup_probe.c -o "$out/startup_probe" -lX11 -lXdamage

source tests/e2e/lib.sh
start_x_server
export QT_QPA_PLATFORM=xcb

probe() { "$out/startup_probe" 1097 625 "$1"; }
probe "$out/startup_bare" >/dev/null  # warm the caches
probe "$out/tpcalc" >/dev/null
: >"$E2E_DIR/bare"
: >"$E2E_DIR/tpcalc"
for _ in $(seq "$runs"); do
    probe "$out/startup_bare" >>"$E2E_DIR/bare"
    probe "$out/tpcalc" >>"$E2E_DIR/tpcalc"
done

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
bare_ms=$(cut -d' ' -f1 "$E2E_DIR/bare" | median)
bare_kb=$(cut -d' ' -f2 "$E2E_DIR/bare" | median)
calc_ms=$(cut -d' ' -f1 "$E2E_DIR/tpcalc" | median)
calc_kb=$(cut -d' ' -f2 "$E2E_DIR/tpcalc" | median)
awk -v bm="$bare_ms" -v bk="$bare_kb" -v cm="$calc_ms" -v ck="$calc_kb" -v n="$runs" 'BEGIN {
    printf "%-14s %12s %14s\n", "", "painted, ms", "peak RSS, MB"
    printf "%-14s %12.1f %14.1f\n", "bare window", bm, bk / 1024
    printf "%-14s %12.1f %14.1f\n", "tpcalc", cm, ck / 1024
    printf "%-14s %12.2f %14.2f\n", "ratio", cm / bm, ck / bk
    printf "median of %d alternating runs each\n", n
}'
