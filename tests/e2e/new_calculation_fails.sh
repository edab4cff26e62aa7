#!/usr/bin/env bash
# "Новый расчет" when the program's file has gone during the run, and when it has been
# replaced by one that ends at once: an error box says so each time and the running
# calculation stays, window, report and all.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
copy=$E2E_DIR/bin/tpcalc
mkdir -p "$(dirname "$copy")"
cp "$tpcalc" "$copy"
start_display
launch_main_window "$copy"
main_window=$MAIN_WINDOW
pid=$LAUNCHED_PID
type_into "$main_window" 388 156 10
click_at "$main_window" 392 116   # "стандартизированная ставка"
click_at "$main_window" 140 230   # "0,4 кВ"

rm "$copy"
click_at "$main_window" 135 586   # "Новый расчет"
wait_window '^tpcalc$' 10 >/dev/null
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the program ended without a fresh instance"
screenshot start-failed
xdotool key Return   # the box has the focus; Enter presses its button
wait_no_window '^tpcalc$' 5
kill -0 "$pid" 2>/dev/null || fail "the program ended after the box"
report=$(copy_text_at "$main_window" 800 470)
grep -q '^Уровень напряжения: 0,4 кВ$' <<<"$report" || fail "the report is lost: $report"

printf '#!/bin/sh\nexit 0\n' > "$copy"
chmod +x "$copy"
click_at "$main_window" 135 586   # "Новый расчет"
wait_window '^tpcalc$' 10 >/dev/null
kill -0 "$pid" 2>/dev/null || fail "the program ended although the new instance ended at once"
xdotool key Return
wait_no_window '^tpcalc$' 5
report=$(copy_text_at "$main_window" 800 470)
grep -q '^Уровень напряжения: 0,4 кВ$' <<<"$report" || fail "the report is lost: $report"
echo "PASS: a fresh instance that cannot start or ends at once keeps the calculation"
