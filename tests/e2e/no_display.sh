#!/usr/bin/env bash
# Started with no display to reach: a short message in the user's language saying that a
# graphical session is needed and which variable to check, and exit status 1 (Qt's own
# abort said, in English, to reinstall).
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
err=$E2E_DIR/stderr
run() {  # expected-status locale [VAR=value...]
    local expected=$1 locale=$2 status=0
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_MESSAGES LC_ALL="$locale" "$@" \
        timeout 20 "$tpcalc" >/dev/null 2>"$err" || status=$?
    [ "$status" -eq "$expected" ] || fail "status $status under $locale $*: $(cat "$err")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "more than the one line under $locale $*: $(cat "$err")"
}
for display in "" ":97"; do   # none named, and one nobody answers on
    set -- ; [ -n "$display" ] && set -- DISPLAY="$display"
    run 1 ru_RU.UTF-8 "$@"
    grep -q 'нужен графический сеанс' "$err" || fail "no Russian message ($display): $(cat "$err")"
    grep -q 'DISPLAY' "$err" || fail "the variable is not named ($display): $(cat "$err")"
    grep -qi 'reinstall' "$err" && fail "Qt's hint is still there ($display): $(cat "$err")"
    run 1 C "$@"
    grep -q 'needs a graphical session' "$err" || fail "no English message ($display): $(cat "$err")"
    run 1 en_US.UTF-8 "$@"
    grep -q 'Check the DISPLAY' "$err" || fail "no English message ($display): $(cat "$err")"
done
echo "PASS: no display: a short message in the user's language, status 1"
