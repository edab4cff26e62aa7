#!/usr/bin/env bash
# The comparison of methods in the real binary, by a tariff with a preferential rule: a
# standardized calculation of three measures, Ctrl+M, two of the rule's conditions
# confirmed; the sheet copied and saved gets the section with both totals and the
# preferential figure, and the calculation the PDF carries records the conditions; opened
# again by Ctrl+O in a new run, its sheet has them still.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
export HOME=$E2E_DIR/home
mkdir -p "$HOME"

# The built-in tariff, installed with a decision, a validity and a preferential rule.
tariff=$E2E_DIR/rule.toml
{
    "$tpcalc" --print-tariff --tariff builtin |
        sed -e 's/^title = .*/title = "Ставки с льготным правилом"/' \
            -e 's/^grid_company = .*/&\nvalid_from = 2020-01-01/' \
            -e 's/^categories = \[1\]$/&\nrate = "3000"\nrate_includes_vat = true\npower_limit = "15"\nvoltages = [1]\nconditions = ["третья категория надежности", "не далее 300 м в городе \/ 500 м в сельской местности"]/'
    printf '\n[decision]\nname = "Постановление комитета по тарифам"\nnumber = "1-э"\ndate = 2019-12-20\n'
} >"$tariff"
"$tpcalc" --check-tariff "$tariff" >"$E2E_DIR/check.log" 2>&1 || fail "the tariff does not check: $(cat "$E2E_DIR/check.log")"

start_display

# The sheet as Ctrl+Shift+C copies it.
sheet_text() {  # main_window
    clear_clipboard
    xdotool windowactivate --sync "$1"
    click_at "$1" 800 470   # into the report: the window takes the keys
    xdotool key ctrl+shift+c
    wait_clipboard text/plain
}

launch_main_window "$tpcalc" --tariff "$tariff"
main_window=$MAIN_WINDOW
answer_steps "$main_window"   # 10 kW, standardized rate, 0,4 kV, up to 15 kW
add_overhead_line "$main_window" 1 100
add_overhead_line "$main_window" 2 40
# A cable in a trench: the list's fifth item, its third row, 35 m.
click_at "$main_window" 100 365
xdotool key Down Down Down Down
click_at "$main_window" 392 586
form12=$(wait_window '^Строительство кабельной линии в траншее$')
sleep 0.5
choose_row "$form12" 3
type_into "$form12" 261 140 35
click_at "$form12" 261 190
wait_no_window '^Строительство кабельной линии в траншее$'

case "$(sheet_text "$main_window")" in *"Сравнение способов расчета"*) fail "the sheet compares before the comparison was opened" ;; esac
xdotool windowactivate --sync "$main_window" key ctrl+m
compare=$(wait_window '^Сравнение способов$')
sleep 1
screenshot comparison
# The rule's two conditions, confirmed by their check boxes.
click_at "$compare" 30 412
click_at "$compare" 30 438
screenshot confirmed
xdotool windowactivate --sync "$compare" key Escape 2>/dev/null || true

text=$(sheet_text "$main_window")
expect() {  # what the copied sheet must hold
    case "$text" in *"$1"*) ;; *) fail "the sheet lacks «$1»:
$text" ;; esac
}
expect "Сравнение способов расчета"
expect $'По стандартизированной ставке\t107276.93\t21455.38\t128732.31\t'
expect $'По ставке за единицу мощности\t82036\t16407.2\t98443.2\t'
expect $'По льготной ставке\t25000\t5000\t30000\tнаименьшая'
expect "Льготная ставка: 3000 руб. за кВт с НДС, до 15 кВт включительно; Постановление комитета по тарифам от 20.12.2019 № 1-э."
expect "Подтверждено: третья категория надежности; не далее 300 м в городе / 500 м в сельской местности."
expect "Дешевле всего — по льготной ставке: дешевле на 98732.31 руб., чем по стандартизированной ставке."

pdf=$E2E_DIR/compared.pdf
save_pdf "$main_window" "$pdf"
pdftext=$(pdftotext -enc UTF-8 "$pdf" - | tr -s ' \n' '  ')
case "$pdftext" in *"Сравнение способов расчета"*"наименьшая"*"Подтверждено: третья категория"*) ;;
    *) fail "the PDF lacks the comparison: $pdftext" ;; esac
# The calculation the PDF carries records the conditions confirmed, for reopening.
pdfdetach -save 1 -o "$E2E_DIR/calculation.json" "$pdf" || fail "the PDF carries no calculation"
tr -d ' \n' <"$E2E_DIR/calculation.json" | grep -q '"comparison":{"confirmed":\[true,true\],"social":-1}' ||
    fail "the PDF's calculation does not record the conditions: $(cat "$E2E_DIR/calculation.json")"
kill -0 "$LAUNCHED_PID" || fail "tpcalc ended"

# Opened again in a new run by the same tariff: the comparison and its conditions are back
# on the sheet without the window being opened.
xdotool windowactivate --sync "$main_window"
xdotool key --clearmodifiers alt+F4
wait_gone "$LAUNCHED_PID" 10
launch_main_window "$tpcalc" --tariff "$tariff"
main_window=$(open_by_ctrl_o "$MAIN_WINDOW" "$pdf")
screenshot reopened
text=$(sheet_text "$main_window")
expect $'По льготной ставке\t25000\t5000\t30000\tнаименьшая'
expect "Подтверждено: третья категория надежности; не далее 300 м в городе / 500 м в сельской местности."
expect "Дешевле всего — по льготной ставке: дешевле на 98732.31 руб., чем по стандартизированной ставке."
echo "PASS: the comparison's figures on the sheet and in the PDF, which records the conditions confirmed and opens with them again"
