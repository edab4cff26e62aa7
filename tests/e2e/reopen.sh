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

tables() {  # form1
    clear_clipboard
    xdotool windowactivate --sync "$1" key ctrl+shift+c
    wait_clipboard text/tab-separated-values
}

launch_form1 "$tpcalc"
form1=$FORM1
answer_steps "$form1"   # 10 kW, standardized rate, 0,4 kV, up to 15 kW
add_overhead_line "$form1" 1 100
add_overhead_line "$form1" 2 40
report=$(copy_text_at "$form1" 800 470)
saved_tables=$(tables "$form1")
pdf=$E2E_DIR/saved.pdf
save_pdf "$form1" "$pdf"
xdotool windowactivate --sync "$form1"
xdotool key --clearmodifiers alt+F4
wait_gone "$LAUNCHED_PID" 10

launch_form1 "$tpcalc"
form1=$(open_by_ctrl_o "$FORM1" "$pdf")
screenshot reopened
[ "$(copy_text_at "$form1" 800 470)" = "$report" ] || { screenshot reopen-failed; fail "the reopened report differs:
$(copy_text_at "$form1" 800 470) form1 $form1 windows: $(xdotool search --name "^Калькулятор  Технологического" | tr "\n" " ") visible: $(xdotool search --onlyvisible --name "^Калькулятор  Технологического" | tr "\n" " ") active: $(xdotool getactivewindow 2>&1) owner: $(xclip -o -selection clipboard -t TARGETS 2>&1 | tr "\n" " ")"; }
[ "$(tables "$form1")" = "$saved_tables" ] || fail "the reopened amounts differ:
$(tables "$form1")"

# Changed: the sheet quotes the totals it came from.
add_overhead_line "$form1" 1 50
today=$(date +%d.%m.%Y)
case "$(tables "$form1")" in
    *"по расчету от $today"$'\t'*$'\t56329.96\t11265.99\t67595.95'*) ;;
    *) fail "the changed calculation's tables do not quote the earlier totals:
$(tables "$form1")" ;;
esac
second=$E2E_DIR/changed.pdf
save_pdf "$form1" "$second"
text=$(pdftotext -enc UTF-8 "$second" - | tr -s ' \n' '  ')
case "$text" in *"по расчету от $today"*) ;; *) fail "the new sheet does not quote the earlier totals" ;; esac
kill -0 "$LAUNCHED_PID" || fail "tpcalc ended"
xdotool windowactivate --sync "$form1"
xdotool key --clearmodifiers alt+F4
wait_gone "$LAUNCHED_PID" 10

# A copy of the program without its module: Ctrl+O says so in the error box (titled by
# the program's file name) before any file is asked for, and the program goes on.
mkdir -p "$E2E_DIR/alone/bin"
cp "$tpcalc" "$E2E_DIR/alone/bin/tpcalc"
launch_form1 "$E2E_DIR/alone/bin/tpcalc"
xdotool windowactivate --sync "$FORM1" key ctrl+o
box=$(wait_window '^tpcalc$' 10)
xdotool search --onlyvisible --name '^Открыть расчет$' >/dev/null 2>&1 && fail "a file was asked for without the module"
xdotool windowactivate --sync "$box" key Return
wait_no_window '^tpcalc$'
kill -0 "$LAUNCHED_PID" || fail "tpcalc without its module ended"
echo "PASS: a saved calculation reopened in a new run, changed, its sheet quoting the old totals"
