#!/usr/bin/env bash
# Makes docs/main-window.png: the main window after one real calculation (10 kW, standardized
# rate, 0,4 kV, up to 15 kW, 100 m of overhead line on existing poles), under a private X
# server; then docs/calculation-sheet.png: with 250 m of a second wire added, the sheet
# saved as PDF by Ctrl+S and its first page rendered. Takes the path of a tpcalc binary, or
# builds build/release without one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -gt 0 ]; then
    tpcalc=$(realpath "$1")
else
    "$root/scripts/deps.sh" --test
    "$root/scripts/build.sh" Release
    tpcalc=$root/build/release/tpcalc
fi
out=$root/docs/main-window.png
source "$root/tests/e2e/lib.sh"

start_display
launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW

# Points in the main window's client area, as in the end-to-end calculation.
answer_steps "$main_window"   # 10 kW, standardized rate, 0,4 kV, up to 15 kW
add_overhead_line "$main_window" 1 100

# The pointer off the window, so that no control is drawn hovered.
xdotool mousemove 0 0
sleep 0.5
# The window with its frame.
import -window "$(frame_window "$main_window")" "$E2E_DIR/shot.png"

# Only a finished calculation goes into the picture: its last report line is the measure.
report=$(copy_text_at "$main_window" 800 470)
case "$report" in
    *"Стоимость нужного участка: 37132.2") ;;
    *) fail "the report does not end with the measure:
$report" ;;
esac

mkdir -p "$(dirname "$out")"
convert "$E2E_DIR/shot.png" -colors 64 -strip "PNG8:$out"
echo "$out: $(identify -format '%wx%h' "$out"), $(stat -c %s "$out") bytes"

add_overhead_line "$main_window" 2 250   # the same measure again, the list's second row
save_pdf "$main_window" "$E2E_DIR/sheet.pdf"
sheet=$root/docs/calculation-sheet.png
pdftoppm -png -gray -r 80 -f 1 -singlefile "$E2E_DIR/sheet.pdf" "$E2E_DIR/sheet"
convert "$E2E_DIR/sheet.png" -colors 32 -strip "PNG8:$sheet"
echo "$sheet: $(identify -format '%wx%h' "$sheet"), $(stat -c %s "$sheet") bytes"
