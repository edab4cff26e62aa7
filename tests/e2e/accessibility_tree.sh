#!/usr/bin/env bash
# What a screen reader is told, read from the AT-SPI tree of the real binary: the main
# window is a frame and a measure dialog a dialog, each named by its caption; the logo has
# its name; nothing under a control that is not on screen says it is showing, and a list's
# rows show only while its drop-down part is open.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "pyatspi (package python3-pyatspi) is not installed"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "$launcher (package at-spi2-core) is not installed"

start_display
# A session bus of our own, and the accessibility bus on it.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$E2E_DIR/bus" 4>"$E2E_DIR/bus.pid"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS
E2E_PIDS+=("$(cat "$E2E_DIR/bus.pid")")
"$launcher" --launch-immediately >"$E2E_DIR/at-spi.log" 2>&1 &
E2E_PIDS+=($!)
# Qt joins the accessibility bus without a desktop's setting to say so.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW
answer_steps "$main_window"   # 10 kW, standardized rate, 0,4 kV, up to 15 kW
click_at "$main_window" 100 365   # "Строительство воздушной линии по существующим опорам"
click_at "$main_window" 392 586   # "Добавить мероприятие"
form2=$(wait_window '^Строительство воздушной линии по существующим опорам$')
sleep 0.5

# Prints one line per finding; nothing when all is well. $1: "closed" or "open" (the
# dialog's list dropped down).
check_tree() {
    "$python" - "$1" <<'EOF'
import sys, time, pyatspi
dropped = sys.argv[1] == "open"
main_window = "Калькулятор  Технологического Присоединения АО ТАЛМИР"
form2 = "Строительство воздушной линии по существующим опорам"

def showing(node):
    return pyatspi.STATE_SHOWING in node.getState().getStates()

def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]

app = None
for _ in range(100):
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "tpcalc"), None)
    if app is not None and app.childCount >= 2:
        break
    time.sleep(0.1)
if app is None:
    sys.exit(print("tpcalc is not on the accessibility bus"))
windows = {w.name: w.getRoleName() for w in children(app)}
for name, role in ((main_window, "frame"), (form2, "dialog")):
    if windows.get(name) != role:
        print(f"window '{name}' is reported as {windows.get(name)}, not {role}")

def walk(node, hidden, found):
    # A node under one that is not showing is not on screen either.
    if hidden and showing(node):
        print(f"{node.getRoleName()} '{node.name}' says it is showing under a control that is not")
    found.append(node)
    for child in children(node):
        walk(child, hidden or not showing(node), found)

found = []
for window in children(app):
    walk(window, False, found)
if not any(n.getRoleName() == "image" and n.name == "Логотип АО ТАЛМИР" for n in found):
    print("no image named 'Логотип АО ТАЛМИР'")
# The shown group's list: its rows show exactly while it is dropped down.
shown = [n for n in found if n.getRoleName() == "combo box" and showing(n)]
if len(shown) != 1:
    print(f"{len(shown)} lists are showing in the dialog, not 1")
for combo in shown:
    rows = [r for lst in children(combo) for r in children(lst) if r.getRoleName() == "list item"]
    if not rows:
        print("the shown list reports no rows")
    for row in rows:
        if showing(row) != dropped and row.getIndexInParent() == 0:
            print(f"row '{row.name}' showing={showing(row)} with the list {'open' if dropped else 'closed'}")
hidden_rows = [r for n in found if n.getRoleName() == "combo box" and not showing(n)
               for lst in children(n) for r in children(lst)]
if not hidden_rows:
    print("the hidden groups' lists report no rows")
EOF
}

findings=$(check_tree closed)
[ -z "$findings" ] || fail "the accessibility tree, list closed:
$findings"
xdotool windowactivate --sync "$form2" key alt+Down
wait_popup open
findings=$(check_tree open)
xdotool key Escape
[ -z "$findings" ] || fail "the accessibility tree, list open:
$findings"
echo "PASS: windows, logo and hidden controls as a screen reader is told them"
