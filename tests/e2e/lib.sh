# Sourced by the end-to-end tests: a private X server with a window manager, torn down
# on exit together with every program the test started through `launch`.
set -euo pipefail

E2E_DIR=$(mktemp -d)
# The report's numbers are written with the locale's separator: fix it for the checks.
export LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=$E2E_DIR/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
E2E_PIDS=()

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb (E2E_SCREEN pixels, 1600x1000 unless set) on a display number it picks
# itself; exports DISPLAY.
start_x_server() {
    local fifo n=""
    fifo=$(mktemp -u "$E2E_DIR/displayfd.XXXXXX")
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1600x1000}x24" -nolisten tcp -noreset 3>"$fifo" \
        >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    read -r -t 20 n <"$fifo" || fail "Xvfb did not start: $(cat "$E2E_DIR/xvfb.log")"
    export DISPLAY=:$n
}

# An X server with openbox on it.
start_display() {
    start_x_server
    openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    # The window manager is ready once it has announced itself on the root window.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# Starts a program in the background; it is ended on exit if still running.
launch() {
    "$@" >"$E2E_DIR/app.log" 2>&1 &
    E2E_PIDS+=($!)
    LAUNCHED_PID=$!
}

# Starts the program and waits until its main window is up and settled; MAIN_WINDOW is that
# window, LAUNCHED_PID the process.
launch_main_window() {
    launch "$@"
    MAIN_WINDOW=$(wait_window '^Калькулятор  Технологического')
    sleep 0.5
}

# Waits until the window manager has placed and activated the window: a click while it
# still moves lands beside it. Ten seconds at most.
wait_settled() {  # window
    local before="" now
    for _ in $(seq 20); do
        now=$(xdotool getwindowgeometry "$1" 2>/dev/null || true)
        if [ -n "$now" ] && [ "$now" = "$before" ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; then
            return 0
        fi
        before=$now
        xdotool windowactivate "$1" >/dev/null 2>&1 || true
        sleep 0.5
    done
}

# Presses KEYS in the main window and types PATH over the name in the file dialog titled
# TITLE that they open (its screenshot as SHOT).
answer_file_dialog() {  # main_window keys title shot path
    local dialog
    xdotool windowactivate --sync "$1" key "$2"
    dialog=$(wait_window "^$3\$")
    sleep 0.5
    screenshot "$4"
    xdotool windowactivate --sync "$dialog" key ctrl+a
    xdotool type --delay 10 "$5"
    xdotool key Return
}

# Opens the PDF through Ctrl+O's file dialog in the main window; prints the id of the main
# window that replaces it, once the window manager has settled it.
open_by_ctrl_o() {  # main_window pdf
    local main_window
    answer_file_dialog "$1" ctrl+o 'Открыть расчет' open-dialog "$2"
    wait_no_window '^Открыть расчет$'
    for _ in $(seq 50); do
        main_window=$(xdotool search --onlyvisible --name '^Калькулятор  Технологического' | head -n1 || true)
        [ -n "$main_window" ] && [ "$main_window" != "$1" ] && break
        sleep 0.1
    done
    [ "$main_window" != "$1" ] || fail "the calculation was not opened: $(cat "$E2E_DIR/app.log")"
    wait_settled "$main_window"
    echo "$main_window"
}

# Waits for a mapped window whose title matches; prints its id.
wait_window() {
    local title=$1 timeout=${2:-20} id
    for _ in $(seq $((timeout * 10))); do
        id=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window titled '$title' within ${timeout}s"
}

# Waits until no mapped window's title matches.
wait_no_window() {
    local title=$1 timeout=${2:-5}
    for _ in $(seq $((timeout * 10))); do
        xdotool search --onlyvisible --name "$title" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "a window titled '$title' is still open after ${timeout}s"
}

# The height of the main window's menu bar (its font is fixed): the main window's
# controls lie that much below the window's top. E2E_SCALE: the screen's scale.
MENU_BAR_HEIGHT=19

# Clicks at a point of a window's client area; the main window's is below its menu bar.
click_at() {
    local y=$3
    case "$(xdotool getwindowname "$1" 2>/dev/null)" in
        "Калькулятор  Технологического"*) y=$((y + MENU_BAR_HEIGHT * ${E2E_SCALE:-1})) ;;
    esac
    xdotool mousemove --window "$1" "$2" "$y" click 1
    sleep 0.2
}

# Whether the program has a drop-down open (a list's, a menu): a window the window manager
# does not frame, other than a tooltip.
popup_open() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$LAUNCHED_PID" 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP || return 0
    done
    return 1
}

# Waits until a drop-down is open, or closed. A drop-down takes the keys while it is open,
# and those that reach it as it closes are lost: keys wait for it.
wait_popup() {  # open|closed
    for _ in $(seq 100); do
        if popup_open; then [ "$1" = open ] && return 0; else [ "$1" = closed ] && return 0; fi
        sleep 0.1
    done
    fail "no drop-down $1 within 10s"
}

# The frame the window manager put around a window (openbox's frame is the client's
# parent): its id.
frame_window() {
    local frame
    frame=$(xwininfo -id "$1" -tree | sed -n 's/^  Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$frame" ] || fail "no frame around window $1"
    echo "$frame"
}

# That frame's place and size: left top width height.
frame_of() {
    local frame
    frame=$(frame_window "$1")
    xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^  Width/ {w=$2} /^  Height/ {h=$2} END {print x, y, w, h}'
}

# Saves a screenshot of the whole screen when E2E_SHOTS names a folder.
screenshot() {
    [ -n "${E2E_SHOTS:-}" ] || return 0
    mkdir -p "$E2E_SHOTS"
    import -window root "$E2E_SHOTS/$1.png"
}

# Waits until a process has ended.
wait_gone() {
    local pid=$1 timeout=${2:-10}
    for _ in $(seq $((timeout * 10))); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    fail "process $pid still running after ${timeout}s"
}

# Puts a text on the clipboard and waits until it is there. xclip returns before the
# clipboard is its own: a child it forks takes it, and on a loaded machine that child may
# run only after the keys that follow, taking the clipboard back from the program.
set_clipboard() {  # text
    printf '%s' "$1" | xclip -selection clipboard >/dev/null 2>&1
    for _ in $(seq 100); do
        [ "$(xclip -o -selection clipboard 2>/dev/null || true)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the clipboard did not take the text within 10s"
}

# The text of a window's focused text widget, through the clipboard: clicks at the
# point, selects everything and copies it.
copy_text_at() {
    clear_clipboard
    # Active first: after a window replaced another, the window manager's focus may lag.
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    click_at "$1" "$2" "$3"
    xdotool key ctrl+a ctrl+c
    wait_clipboard
}

# Puts a mark on the clipboard, so that what wait_clipboard reads is the next copy's.
CLIPBOARD_MARK=tpcalc-e2e-nothing-copied-yet
clear_clipboard() {
    set_clipboard "$CLIPBOARD_MARK"
}

# What the clipboard holds (as TARGET, if given) once a copy has put something there; on a
# loaded machine the copy may take a while to land. Empty after five seconds (an empty
# text copies nothing).
wait_clipboard() {
    local text="" args=(-o -selection clipboard)
    [ -n "${1:-}" ] && args+=(-t "$1")
    for _ in $(seq 25); do
        text=$(xclip "${args[@]}" 2>/dev/null || true)
        [ -n "$text" ] && [ "$text" != "$CLIPBOARD_MARK" ] && break
        text=""
        sleep 0.2
    done
    printf '%s' "$text"
}

# Replaces the text of the edit at the point by typing (the edits' key filter refuses
# Ctrl+A, so the old text is erased key by key).
type_into() {
    click_at "$1" "$2" "$3"
    xdotool key End
    for _ in $(seq 12); do xdotool key BackSpace; done
    xdotool type --delay 30 "$4"
    sleep 0.2
}

# The main window's steps of the calculation most tests make: 10 kW, the standardized
# rate, 0,4 kV, up to 15 kW.
answer_steps() {  # main_window
    type_into "$1" 388 156 10
    click_at "$1" 392 116   # "стандартизированная ставка"
    click_at "$1" 140 230   # "0,4 кВ"
    click_at "$1" 100 283   # "до 15 кВт (включительно)"
}

# From the main window, once its category is chosen: adds the overhead line on existing
# poles with the wire of the given row of the dialog's list (1 the first) and the given
# length, and waits until the dialog has closed.
# Chooses row N (1: the first) in the list a measure dialog gives the focus to when it
# opens, by keys alone: a click that opens the drop-down and an Escape that closes it race
# on a loaded machine, and an Escape that arrives first closes the dialog.
choose_row() {  # dialog n
    xdotool windowactivate --sync "$1"
    xdotool key $(printf 'Down %.0s' $(seq "$2"))
    sleep 0.2
}

add_overhead_line() {  # main_window row length
    local title='^Строительство воздушной линии по существующим опорам$' form2
    click_at "$1" 100 365   # "Строительство воздушной линии по существующим опорам"
    click_at "$1" 392 586   # "Добавить мероприятие"
    form2=$(wait_window "$title")
    sleep 0.5
    choose_row "$form2" "$2"
    type_into "$form2" 253 136 "$3"
    click_at "$form2" 253 180   # "Добавить"
    wait_no_window "$title"
}

# Saves the sheet as PDF by Ctrl+S from the main window, typing the path over the name the
# save dialog proposes; fails unless the file is written.
save_pdf() {  # main_window path
    answer_file_dialog "$1" ctrl+s 'Сохранить расчет в PDF' save-dialog "$2"
    for _ in $(seq 100); do [ -s "$2" ] && break; sleep 0.1; done
    [ -s "$2" ] || fail "no PDF written"
}

# Run as a test of its own (every script here is one): the harness brings up a display
# with its window manager, and takes it down again.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    start_display
    xdpyinfo >/dev/null || fail "display $DISPLAY does not answer"
    echo "PASS: display $DISPLAY with openbox"
fi
