#!/usr/bin/env bash
# A saved calculation named on the command line, as a file manager's "Open with" starts
# the program: it opens as Ctrl+O opens it; a file that is no calculation gets Ctrl+O's
# box and the program stays empty; two files are a wrong command line.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
export HOME=$E2E_DIR/home
mkdir -p "$HOME"

if "$tpcalc" a.pdf b.pdf 2>"$E2E_DIR/usage"; then fail "two files were taken"; fi
grep -q "b.pdf" "$E2E_DIR/usage" || fail "the second file is not named: $(cat "$E2E_DIR/usage")"

start_display
launch_main_window "$tpcalc"
answer_steps "$MAIN_WINDOW"   # 10 kW, standardized rate, 0,4 kV, up to 15 kW
add_overhead_line "$MAIN_WINDOW" 1 100
report=$(copy_text_at "$MAIN_WINDOW" 800 470)
pdf=$E2E_DIR/saved.pdf
save_pdf "$MAIN_WINDOW" "$pdf"
xdotool windowactivate --sync "$MAIN_WINDOW"
xdotool key --clearmodifiers alt+F4
wait_gone "$LAUNCHED_PID" 10

# The calculation's windows replace the empty ones once the file is read: the first main
# window never settles, the loop below waits for the one that comes after it.
launch "$tpcalc" "$pdf"
opened=""
for _ in $(seq 20); do
    main_window=$(xdotool search --onlyvisible --name '^Калькулятор  Технологического' | head -n1 || true)
    [ -n "$main_window" ] && opened=$(copy_text_at "$main_window" 800 470)
    [ "$opened" = "$report" ] && break
    sleep 0.5
done
[ "$opened" = "$report" ] || { screenshot open-failed; fail "the opened report differs: $opened $(cat "$E2E_DIR/app.log") windows: $(xdotool search --name "^Калькулятор  Технологического" | tr "\n" " ") visible: $(xdotool search --onlyvisible --name "^Калькулятор  Технологического" | tr "\n" " ") active: $(xdotool getactivewindow 2>&1)"; }
screenshot opened-from-outside
kill "$LAUNCHED_PID"
wait_gone "$LAUNCHED_PID" 10

printf '%%PDF-1.4\nno calculation\n' >"$E2E_DIR/other.pdf"
launch "$tpcalc" "$E2E_DIR/other.pdf"   # the box takes the focus from the main window
MAIN_WINDOW=$(wait_window '^Калькулятор  Технологического')
box=$(wait_window '^tpcalc$' 10)
screenshot refused-file
xdotool windowactivate --sync "$box" key Return
wait_no_window '^tpcalc$'
kill -0 "$LAUNCHED_PID" || fail "tpcalc ended after a refused file"
[ -z "$(copy_text_at "$MAIN_WINDOW" 800 470)" ] || fail "the refused file left a report"
echo "PASS: a calculation opened from the command line; a refused file leaves the program empty"
