#!/usr/bin/env bash
# Pastes of tens of thousands of characters on a small screen: one too long for the power
# edit is refused whole with a box (not cut to a power of 0), and the box of a long
# conversion message fits the screen with its button.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
E2E_SCREEN=1280x720 start_display
launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW
first=$LAUNCHED_PID

# The error box is up, fits the screen, and its button lies inside it; then Enter closes it.
box_fits() {
    local box x y w h
    box=$(wait_window '^tpcalc$' 10)
    sleep 0.5
    read -r x y w h < <(frame_of "$box")
    [ "$w" -le 1280 ] && [ "$h" -le 720 ] && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] &&
        [ $((y + h)) -le 720 ] || fail "the box ($w x $h at $x,$y) does not fit the screen"
    screenshot "$1"
    xdotool key Return
    wait_no_window '^tpcalc$' 5
}

click_at "$main_window" 392 116   # "стандартизированная ставка"
set_clipboard "$(printf '0%.0s' $(seq 40000))15"
click_at "$main_window" 388 156
xdotool key shift+Insert
box_fits paste-refused

click_at "$main_window" 140 230   # "0,4 кВ": the power is the "0" the edit kept
report=$(copy_text_at "$main_window" 800 470)
grep -q '^Значение максимальной присоединяемой мощности, кВт: 0$' <<<"$report" ||
    fail "the power is not the kept 0: $report"
# A text that fits but is no number: the box quotes 32 762 characters and still fits.
kill "$first"
wait_gone "$first"
launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW
click_at "$main_window" 392 116
set_clipboard "$(printf '0%.0s' $(seq 32760))1x"
click_at "$main_window" 388 156
xdotool key shift+Insert
click_at "$main_window" 140 230   # "0,4 кВ"
box_fits long-message
echo "PASS: a paste too long for the edit is refused whole, and the box fits a small screen"
