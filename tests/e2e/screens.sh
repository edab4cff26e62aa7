#!/usr/bin/env bash
# The real binary under a window manager on a laptop's 1366 × 768 screen and on a
# 2560 × 1600 screen at 192 dpi (the desktop's Xft.dpi, as a 200 % setting writes it):
# the main window and a dialog placed off the screen move onto it, and the dialog
# belongs to the main window: transient for it, and above it when the main window is
# active.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}

# Fails unless the whole frame lies on the screen.
expect_on_screen() {
    local x y w h
    read -r x y w h < <(frame_of "$2")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ] ||
        fail "$1 is not whole on the ${width}x$height screen: frame at $x,$y size ${w}x$h"
    echo "$1: frame at $x,$y size ${w}x$h"
}

# Clicks at a point given in the layout's pixels.
click() { click_at "$1" $(($2 * scale)) $(($3 * scale)); }

# One screen: width height scale.
on_screen() {
    width=$1 height=$2 scale=$3
    E2E_SCALE=$scale
    E2E_SCREEN=${width}x$height start_display
    [ "$scale" = 1 ] || xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$((96 * scale))"
    local main_window form3 active stacking above="" id
    launch_main_window "$tpcalc"
    main_window=$MAIN_WINDOW
    expect_on_screen Form1 "$main_window"

    click "$main_window" 392 116   # "стандартизированная ставка"
    click "$main_window" 388 156
    xdotool key End BackSpace
    xdotool type 10
    click "$main_window" 440 230   # "6-10 кВ"
    click "$main_window" 100 283   # "до 15 кВт (включительно)"
    click "$main_window" 100 470   # "Строительство кабельно линии в галлереях и эстакадах"
    click "$main_window" 392 586   # "Добавить мероприятие"
    form3=$(wait_window '^Строительство кабельно линии в галлереях')
    sleep 0.5
    expect_on_screen Form3 "$form3"

    xprop -id "$form3" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$main_window")$" ||
        fail "Form3 is not transient for the main window: $(xprop -id "$form3" WM_TRANSIENT_FOR)"
    # A dialog transient for its main window is left off the task bar.
    xprop -id "$form3" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' ||
        fail "Form3 is not a dialog window: $(xprop -id "$form3" _NET_WM_WINDOW_TYPE)"
    # The main window active again (a click into its report), the dialog still above it.
    click "$main_window" 700 500
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')
    [ "$((active))" = "$((main_window))" ] || fail "the main window did not become active"
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    for id in $stacking; do
        [ "$((id))" = "$((main_window))" ] && above=main_window
        [ "$((id))" = "$((form3))" ] && above=form3
    done
    [ "$above" = form3 ] || fail "the dialog went below the main window: $stacking"
    kill "$LAUNCHED_PID"
}

on_screen 1366 768 1
on_screen 2560 1600 2
echo "PASS: the windows fit a 1366x768 screen and a 2560x1600 one at 192 dpi; the dialog stays above the main window"
