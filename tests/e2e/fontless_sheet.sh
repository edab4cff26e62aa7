#!/usr/bin/env bash
# No font that can draw the sheet's Cyrillic text (fontconfig given no font folder): Ctrl+S
# writes no PDF of black bars but shows an error box, and nothing is written.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
mkdir -p "$E2E_DIR/fc"
cat >"$E2E_DIR/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>$E2E_DIR/fc</cachedir></fontconfig>
CONF
start_display
FONTCONFIG_FILE=$E2E_DIR/fonts.conf launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW
answer_steps "$main_window"   # 10 kW, standardized rate, 0,4 kV, up to 15 kW

pdf=$E2E_DIR/sheet.pdf
xdotool windowactivate --sync "$main_window" key ctrl+s
dialog=$(wait_window '^Сохранить расчет в PDF$')
sleep 0.5
xdotool windowactivate --sync "$dialog" key ctrl+a
xdotool type --delay 10 "$pdf"
xdotool key Return
wait_window "^tpcalc$" 10 >/dev/null
screenshot fontless
[ -e "$pdf" ] && fail "a sheet was written without fonts"
ls -A "$E2E_DIR" | grep -q '^\.tpcalc-' && fail "a temporary file was left"
xdotool key Return
wait_no_window '^tpcalc$' 5
echo "PASS: without a font for its text no sheet is written, and a box says so"
