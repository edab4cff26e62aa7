#!/usr/bin/env bash
# The interactions that read or write much, each counted by callgrind from the user's action
# until the window has repainted (bench/interactions.cpp), under Xvfb with a private home:
# the first answer of the category step (the built-in tariff's first read), Ctrl+S of a
# calculation of 1, 60 and 600 measures, and Ctrl+O of each saved file into a fresh window.
# Milliseconds (medians of RUNS native runs) are given as a ratio to the start-up of the
# one-label window measured in the same run, which a busy machine slows alike.
# Usage: bench/interactions.sh [RUNS] [MEASURES...]   (default 5 runs; 1 60 600 measures)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 60 600)
source bench/yardsticks.sh
cmake --build "$out" --parallel --target tpcalc_ui >/dev/null
g++ -O2 -fPIC -std=c++20 -I. -I"$out/generated" bench/interactions.cpp -o "$out/interactions" \
    -Wl,--whole-archive "$out/libtpcalc_ui.a" -Wl,--no-whole-archive "$out/libcore.a" \
    $(pkg-config --cflags --libs Qt6Widgets)

source tests/e2e/lib.sh
start_x_server
export QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_DIR/no-bus
source bench/tariff_files.sh

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
# Instructions of one interaction: the harness's arguments.
instructions() {
    local file=$E2E_DIR/cg.$RANDOM
    valgrind --tool=callgrind --fair-sched=yes --callgrind-out-file="$file" \
        "$out/interactions" "$@" >/dev/null 2>"$file.log" || fail "interactions $*: $(tail -5 "$file.log")"
    awk '/^totals:/ {print $2}' "$file.1"
}
# Median milliseconds of RUNS native runs.
millis() {
    for _ in $(seq "$runs"); do "$out/interactions" "$@" | awk '{print $2}'; done | median
}
label_ms() {
    for _ in $(seq "$runs"); do "$out/startup_probe" 1097 625 "$out/startup_label" | cut -d' ' -f1; done | median
}

label=$(label_ms)
row() {  # name args...
    local name=$1 count ms
    shift
    count=$(instructions "$@")
    ms=$(millis "$@")
    awk -v n="$name" -v c="$count" -v ms="$ms" -v l="$label" 'BEGIN {printf "%-22s %12.1f M %9.2f\n", n, c / 1e6, ms / l}'
}
printf "%-22s %14s %9s\n" "" instructions "ms/label"
row "first category answer" answer
for n in "${sizes[@]}"; do row "Ctrl+S, $n measures" save "$n" "$E2E_DIR/m$n.pdf"; done
for n in "${sizes[@]}"; do row "Ctrl+O, $n measures" open "$E2E_DIR/m$n.pdf"; done
echo "one-label window's start-up: $label ms (median of $runs runs); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
