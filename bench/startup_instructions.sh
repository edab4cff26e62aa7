#!/usr/bin/env bash
# Instructions from exec to the first paint of the main window, counted by callgrind under
# Xvfb (no window manager): tpcalc against the bare window of the same size and that window
# with one label. The first paint is the end of the first flush of a window's backing store
# to the X server. Counts, unlike times, repeat from run to run, but for a few thousand
# instructions of waiting on the X server that depend on when its answers come. Runs
# alternate; each program's count is the median of its runs (three by default); a spread of
# more than 0.1 % between them is warned of (a machine busy with other work widens it).
# Prints the counts and their ratios, where tpcalc's instructions go by library (the
# instructions of its own code), and the inclusive costs of the program's own functions
# and of the library functions they call.
# Usage: [TARIFFS=N] bench/startup_instructions.sh [RUNS] [TOP]   (default 3 runs, 15 rows per
# table; TARIFFS installed tariff files in a private home, default none: bench/tariff_files.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
top=${2:-15}
source bench/yardsticks.sh

source tests/e2e/lib.sh
start_x_server
export QT_QPA_PLATFORM=xcb
# Without a session bus libdbus forks to start one, at a cost that depends on the machine:
# give it an address that refuses at once.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_DIR/no-bus
source bench/tariff_files.sh

# Runs a program under callgrind until its first paint; prints the profile's file.
profile() {  # program run
    local dir=$E2E_DIR/$1-$2 pid
    mkdir "$dir"
    # Fair scheduling hands the CPU between threads in a fixed order.
    valgrind --tool=callgrind --fair-sched=yes --callgrind-out-file="$dir/cg" --dump-after='QBackingStore::flush*' \
        "$out/$1" >"$dir/log" 2>&1 &
    pid=$!
    for _ in $(seq 1200); do
        grep -qs '^totals:' "$dir/cg.1" && break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    grep -qs '^totals:' "$dir/cg.1" || fail "$1 was not painted under callgrind: $(tail -5 "$dir/log")"
    echo "$dir/cg.1"
}
total() { awk '/^totals:/ {print $2}' "$1"; }

programs=(startup_bare startup_label tpcalc)
for p in "${programs[@]}"; do profile "$p" warm >/dev/null; done  # fontconfig's caches
declare -A counts
for run in $(seq "$runs"); do
    for p in "${programs[@]}"; do
        file=$(profile "$p" "$run")
        counts[$p]+="$(total "$file") "
        [ "$p" = tpcalc ] && [ "$run" = 1 ] && tpcalc_profile=$file
    done
done

# name median spread, for the counts on standard input.
summary() {
    tr ' ' '\n' | sed '/^$/d' | sort -n | awk -v name="$1" '{v[NR] = $1}
        END {
            median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            print name, median, (v[NR] - v[1]) * 100 / median
        }'
}
{ for p in "${programs[@]}"; do summary "$p" <<<"${counts[$p]}"; done; } | awk -v runs="$runs" '
    { name[NR] = $1; median[NR] = $2; spread[NR] = $3 }
    END {
        printf "%-16s %16s %10s\n", "", "instructions", "spread"
        for (i = 1; i <= NR; i++) printf "%-16s %14.2f M %9.3f%%\n", name[i], median[i] / 1e6, spread[i]
        printf "%-16s %16.2f\n", "one label / bare", median[2] / median[1]
        printf "%-16s %16.2f\n", "tpcalc / bare", median[3] / median[1]
        printf "median of %d alternating runs each, exec to first paint\n", runs
        for (i = 1; i <= NR; i++)
            if (spread[i] > 0.1) printf "warning: the runs of %s disagree by more than 0.1 %%\n", name[i] > "/dev/stderr"
    }'
count_tpcalc=$(total "$tpcalc_profile")

# The profile: ob=/fn= open a library and a function, cob=/cfn= name the callee of the
# next calls= line (its library defaults to the caller's), whose following cost line is
# the call's inclusive cost; every other cost line is the function's own. Names are given
# once as "(id) name" and afterwards as "(id)".
echo
awk -v top="$top" -v total="$count_tpcalc" '
    function lookup(kind, s,   id) {
        if (!match(s, /^\([0-9]+\)/)) return s
        id = substr(s, 2, RLENGTH - 2)
        if (length(s) > RLENGTH) names[kind, id] = substr(s, RLENGTH + 2)
        return names[kind, id]
    }
    function base(path) { sub(/.*\//, "", path); sub(/\.so.*/, "", path); return path }
    /^ob=/  { ob = base(lookup("ob", substr($0, 4))); next }
    /^fn=/  { fn = lookup("fn", substr($0, 4)) " [" ob "]"; next }
    /^cob=/ { cob = base(lookup("ob", substr($0, 5))); next }
    /^cfn=/ { cfn = lookup("fn", substr($0, 5)); next }
    /^calls=/ { call = 1; next }
    /^[0-9+*-]/ {
        cost = NF > 1 ? $2 : 0
        if (call) {
            lib = cob == "" ? ob : cob
            callee = cfn " [" lib "]"
            if (callee != fn) inclusive[fn] += cost
            if (ob == "tpcalc" && lib != ob) called[callee] += cost
            call = 0; cob = ""
        } else {
            own[ob] += cost
            inclusive[fn] += cost
        }
    }
    # The keys of cost whose name matches filter, largest cost first.
    function sorted(cost, filter, keys,   n, k, i, j, t) {
        n = 0
        for (k in cost) if (k ~ filter) keys[++n] = k
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && cost[keys[j]] > cost[keys[j - 1]]; j--) { t = keys[j]; keys[j] = keys[j - 1]; keys[j - 1] = t }
        return n
    }
    function m(x) { return sprintf("%8.2f M %5.1f %%", x / 1e6, x * 100 / total) }
    END {
        n = sorted(own, ".", libs)
        printf "tpcalc to first paint, own instructions by library (run 1, %.2f M):\n", total / 1e6
        for (i = 1; i <= n && i <= top; i++) printf "  %s  %s\n", m(own[libs[i]]), libs[i]
        print ""
        # The program is entered through main; what lies outside it was loaded or set up
        # before main, or runs on other threads.
        for (k in inclusive) if (k ~ /^(main|tpcalc::.*) \[tpcalc\]$/) called[k] = inclusive[k]
        n = sorted(called, ".", fns)
        print "tpcalc to first paint, inclusive: its own functions [tpcalc] and the calls they make:"
        for (i = 1; i <= n && i <= top * 2; i++) printf "  %s  %s\n", m(called[fns[i]]), fns[i]
    }' "$tpcalc_profile"
