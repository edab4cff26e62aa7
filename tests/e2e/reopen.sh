#!/usr/bin/env bash
# A calculation saved as PDF opens again in a new run of the real binary: save, quit,
# start, Ctrl+O through the open dialog; the report and the copied tables (the nine
# amounts and the measures) are those saved; one more measure, and the new sheet quotes
# the old totals.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
export HOME=$E2E_DIR/home
mkdir -p "$HOME"
start_display

tables() {  # main_window
    clear_clipboard
    xdotool windowactivate --sync "$1" key ctrl+shift+c
    wait_clipboard text/tab-separated-values
}

launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW
answer_steps "$main_window"   # 10 kW, standardized rate, 0,4 kV, up to 15 kW
add_overhead_line "$main_window" 1 100
add_overhead_line "$main_window" 2 40
report=$(copy_text_at "$main_window" 800 470)
saved_tables=$(tables "$main_window")
pdf=$E2E_DIR/saved.pdf
save_pdf "$main_window" "$pdf"
xdotool windowactivate --sync "$main_window"
xdotool key --clearmodifiers alt+F4
wait_gone "$LAUNCHED_PID" 10

launch_main_window "$tpcalc"
main_window=$(open_by_ctrl_o "$MAIN_WINDOW" "$pdf")
screenshot reopened
[ "$(copy_text_at "$main_window" 800 470)" = "$report" ] || { screenshot reopen-failed; fail "the reopened report differs:
$(copy_text_at "$main_window" 800 470) main_window $main_window windows: $(xdotool search --name "^Калькулятор  Технологического" | tr "\n" " ") visible: $(xdotool search --onlyvisible --name "^Калькулятор  Технологического" | tr "\n" " ") active: $(xdotool getactivewindow 2>&1) owner: $(xclip -o -selection clipboard -t TARGETS 2>&1 | tr "\n" " ")"; }
[ "$(tables "$main_window")" = "$saved_tables" ] || fail "the reopened amounts differ:
$(tables "$main_window")"

# Changed: the sheet quotes the totals it came from.
add_overhead_line "$main_window" 1 50
today=$(date +%d.%m.%Y)
case "$(tables "$main_window")" in
    *"по расчету от $today"$'\t'*$'\t56329.96\t11265.99\t67595.95'*) ;;
    *) fail "the changed calculation's tables do not quote the earlier totals:
$(tables "$main_window")" ;;
esac
second=$E2E_DIR/changed.pdf
save_pdf "$main_window" "$second"
text=$(pdftotext -enc UTF-8 "$second" - | tr -s ' \n' '  ')
case "$text" in *"по расчету от $today"*) ;; *) fail "the new sheet does not quote the earlier totals" ;; esac
kill -0 "$LAUNCHED_PID" || fail "tpcalc ended"
xdotool windowactivate --sync "$main_window"
xdotool key --clearmodifiers alt+F4
wait_gone "$LAUNCHED_PID" 10

# A copy of the program without its module: Ctrl+O says so in the error box (titled by
# the program's file name) before any file is asked for, and the program goes on.
mkdir -p "$E2E_DIR/alone/bin"
cp "$tpcalc" "$E2E_DIR/alone/bin/tpcalc"
launch_main_window "$E2E_DIR/alone/bin/tpcalc"
xdotool windowactivate --sync "$MAIN_WINDOW" key ctrl+o
box=$(wait_window '^tpcalc$' 10)
xdotool search --onlyvisible --name '^Открыть расчет$' >/dev/null 2>&1 && fail "a file was asked for without the module"
xdotool windowactivate --sync "$box" key Return
wait_no_window '^tpcalc$'
kill -0 "$LAUNCHED_PID" || fail "tpcalc without its module ended"
echo "PASS: a saved calculation reopened in a new run, changed, its sheet quoting the old totals"
