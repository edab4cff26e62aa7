#!/usr/bin/env bash
# Start-up of tpcalc against a bare Qt window of the same size, both measured from
# outside under Xvfb: milliseconds from exec until the window is mapped and painted,
# and peak resident memory. The same bare window with one line of text shows what
# drawing any text at all costs. Runs alternate; the medians are compared.
# Usage: [TARIFFS=N] bench/startup.sh [RUNS]   (default 15; TARIFFS: bench/tariff_files.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
source bench/yardsticks.sh

source tests/e2e/lib.sh
start_x_server
export QT_QPA_PLATFORM=xcb
source bench/tariff_files.sh

programs=(startup_bare startup_label tpcalc)
# The yardsticks are the main window's client area; tpcalc's window, with its two bars, is
# created at one size and then set to another: any window it maps counts (0 0).
probe() {
    local size=(1097 625)
    [ "$1" = tpcalc ] && size=(0 0)
    "$out/startup_probe" "${size[@]}" "$out/$1"
}
for p in "${programs[@]}"; do
    probe "$p" >/dev/null  # warm the caches
    : >"$E2E_DIR/$p"
done
for _ in $(seq "$runs"); do
    for p in "${programs[@]}"; do probe "$p" >>"$E2E_DIR/$p"; done
done

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
figures() { echo "$(cut -d' ' -f1 "$E2E_DIR/$1" | median) $(cut -d' ' -f2 "$E2E_DIR/$1" | median)"; }
{ figures startup_bare; figures startup_label; figures tpcalc; } | awk -v n="$runs" '
    { ms[NR] = $1; mb[NR] = $2 / 1024 }
    END {
        printf "%-18s %12s %14s\n", "", "painted, ms", "peak RSS, MB"
        printf "%-18s %12.1f %14.1f\n", "bare window", ms[1], mb[1]
        printf "%-18s %12.1f %14.1f\n", "one label", ms[2], mb[2]
        printf "%-18s %12.1f %14.1f\n", "tpcalc", ms[3], mb[3]
        printf "%-18s %12.2f %14.2f\n", "one label / bare", ms[2] / ms[1], mb[2] / mb[1]
        printf "%-18s %12.2f %14.2f\n", "tpcalc / bare", ms[3] / ms[1], mb[3] / mb[1]
        printf "median of %d alternating runs each\n", n
    }'
