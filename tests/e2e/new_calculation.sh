#!/usr/bin/env bash
# "Новый расчет" with a dialog open, clicked three times in a row: one fresh instance of
# the program appears with an empty report, and the old process ends together with its
# dialog once the new window is up.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
start_display
launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW
old_pid=$LAUNCHED_PID

type_into "$main_window" 388 156 10
click_at "$main_window" 141 116   # "ставка за единицу мощности"
click_at "$main_window" 392 230   # "6-10 кВ"
click_at "$main_window" 100 317   # "более 150 кВт"
click_at "$main_window" 100 399   # "Строительство линий электропередачи"
click_at "$main_window" 392 586   # "Добавить мероприятие"
wait_window '^Строительство линий электропередачи' >/dev/null

xdotool mousemove --window "$main_window" 135 586 click --repeat 3 --delay 5 1   # "Новый расчет" ×3
wait_gone "$old_pid" 10
sleep 1   # a second instance, were there one, would be up by now

new_form1=$(wait_window '^Калькулятор  Технологического')
new_pid=$(xdotool getwindowpid "$new_form1")
E2E_PIDS+=("$new_pid")
[ "$new_pid" != "$old_pid" ] || fail "no new process"
[ "$(xdotool search --onlyvisible --name '^Калькулятор  Технологического' | wc -l)" -eq 1 ] ||
    fail "more than one main window"
xdotool search --onlyvisible --name '^Строительство линий электропередачи' >/dev/null 2>&1 &&
    fail "the old dialog is still there"
sleep 0.5
report=$(copy_text_at "$new_form1" 800 470)
[ -z "$report" ] || fail "the fresh instance has a report: $report"
screenshot fresh-instance

# Closing the main window by its close box ends the program, open dialog and all.
type_into "$new_form1" 388 156 5
click_at "$new_form1" 392 116
click_at "$new_form1" 140 230
click_at "$new_form1" 100 283
click_at "$new_form1" 100 365
click_at "$new_form1" 392 586
wait_window '^Строительство воздушной линии по существующим опорам$' >/dev/null
xdotool windowactivate --sync "$new_form1"
xdotool key --clearmodifiers alt+F4   # openbox closes the active window
wait_gone "$new_pid" 10
echo "PASS: new calculation and closing the main window"
