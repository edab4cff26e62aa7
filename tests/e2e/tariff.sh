#!/usr/bin/env bash
# Tariffs with the real binary: a file written from --print-tariff with other rates and
# dates, dropped into the user's data folder, is the tariff in force; a 10 kW calculation
# charges its organisational rate and the copied sheet and the PDF name it; Ctrl+T lists
# it beside the built-in one, and choosing the built-in one starts a fresh calculation with
# the built-in rates; --check-tariff names the line of a broken file and fails.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
export HOME=$E2E_DIR/home
export XDG_DATA_HOME=$E2E_DIR/data
folder=$XDG_DATA_HOME/tpcalc/tariffs
mkdir -p "$HOME" "$folder"

# Next year's file as the README tells the administrator to write it.
"$tpcalc" --print-tariff >"$E2E_DIR/next.toml" || fail "--print-tariff failed"
# The built-in file with one VAT line and the rates in the report texts as placeholders.
[ "$(grep -c '^vat = "0.2"' "$E2E_DIR/next.toml")" = 1 ] && grep -q '{rate_km}' "$E2E_DIR/next.toml" ||
    fail "--print-tariff without an installed tariff does not write the built-in file in short"
since=$(date -d yesterday +%F)
sed -e 's/^title = .*/title = "Ставки на e2e"/' \
    -e "s/^grid_company = .*/&\nvalid_from = $since\n\n[decision]\nname = \"Постановление комитета\"\nnumber = \"7-э\"\ndate = $since/" \
    -e '/^\[organisational\]/,/^\[preferential\]/s/^rate = "46.37"/rate = "52.18"/' \
    "$E2E_DIR/next.toml" >"$folder/next.toml"
check=$("$tpcalc" --check-tariff "$folder/next.toml") || fail "the new file does not check: $check"
rows=$(grep -c '^\[\[variant\.row\]\]' "$folder/next.toml")
case "$check" in *"Ставки на e2e; from "*", no end; rows: $rows"*) ;; *) fail "--check-tariff says: $check" ;; esac
"$tpcalc" --print-tariff | cmp -s - "$folder/next.toml" || fail "--print-tariff does not write the tariff in force"

# A broken file: the line of the bad rate, and a failure.
sed '0,/^rate = "371.32203"/s//rate = "371,32203"/' "$folder/next.toml" >"$E2E_DIR/broken.toml"
line=$(grep -n '^rate = "371,32203"' "$E2E_DIR/broken.toml" | cut -d: -f1)
if out=$("$tpcalc" --check-tariff "$E2E_DIR/broken.toml"); then fail "--check-tariff passed a broken file"; fi
case "$out" in "$E2E_DIR/broken.toml:$line:8: "*) ;; *) fail "--check-tariff does not name line $line: $out" ;; esac
# Its words are the locale's: English under C, Russian under a Russian locale.
case "$out" in *":$line:8: error: 'rate': '371,32203' is not a decimal number: digits are needed"*) ;;
    *) fail "--check-tariff under C says: $out" ;; esac
out=$(LC_ALL=ru_RU.UTF-8 "$tpcalc" --check-tariff "$E2E_DIR/broken.toml") && fail "--check-tariff passed a broken file"
case "$out" in *":$line:8: ошибка: «rate»: «371,32203» — не десятичное число: нужны цифры"*) ;;
    *) fail "--check-tariff under ru_RU says: $out" ;; esac

start_display
sheet() {  # the copied sheet of the calculation in the window
    clear_clipboard
    xdotool windowactivate --sync "$1" key ctrl+shift+c
    wait_clipboard
}

launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW
old_pid=$LAUNCHED_PID
answer_steps "$main_window"
text=$(sheet "$main_window")
case "$text" in *$'\t521.8\t104.36\t626.16'*) ;; *) fail "the organisational row is not 52.18 per kW:
$text" ;; esac
case "$text" in *"Тариф: Ставки на e2e. Постановление комитета от "*" № 7-э. Срок действия: с "*) ;;
    *) fail "the copied sheet does not name the tariff:
$text" ;; esac
pdf=$E2E_DIR/sheet.pdf
save_pdf "$main_window" "$pdf"
pdftotext -enc UTF-8 "$pdf" - | tr -s ' \n' '  ' | grep -q "Тариф: Ставки на e2e. Постановление комитета" ||
    fail "the PDF does not name the tariff"

# Ctrl+T: both tariffs, the installed one in force.
xdotool windowactivate --sync "$main_window" key ctrl+t
window=$(wait_window '^Тарифы$')
sleep 0.5
screenshot tariffs-window
clear_clipboard
xdotool windowactivate --sync "$window" key ctrl+c
listed=$(wait_clipboard)
case "$listed" in "Ставки, встроенные в программу"$'\t'"не применяется"*$'\n'"Ставки на e2e"$'\t'"этот расчет; в силе"$'\t'*"$folder/next.toml"*) ;;
    *) fail "the Тарифы window lists:
$listed" ;; esac
# The built-in one, the first row: a fresh calculation with it.
xdotool windowactivate --sync "$window" key Home Return
wait_gone "$old_pid" 10
new_form1=$(wait_window '^Калькулятор  Технологического')
new_pid=$(xdotool getwindowpid "$new_form1")
E2E_PIDS+=("$new_pid")
[ "$new_pid" != "$old_pid" ] || fail "no new process"
sleep 0.5
tr '\0' ' ' </proc/"$new_pid"/cmdline | grep -q -- '--tariff builtin' || fail "not started with --tariff builtin"
answer_steps "$new_form1"
text=$(sheet "$new_form1")
case "$text" in *$'\t463.7\t92.74\t556.44'*) ;; *) fail "the fresh calculation does not charge the built-in rate:
$text" ;; esac
case "$text" in *"Тариф: Ставки, встроенные в программу. Решение не указано. Срок действия: не ограничен."*) ;;
    *) fail "the fresh calculation's sheet does not name the built-in tariff:
$text" ;; esac

# A broken file beside the good one: the good one is in force, and no box stands in the way.
cp "$E2E_DIR/broken.toml" "$folder/broken.toml"
xdotool windowactivate --sync "$new_form1"
xdotool key --clearmodifiers alt+F4
wait_gone "$new_pid" 10
launch "$tpcalc"
main_window=$(wait_window '^Калькулятор  Технологического')
answer_steps "$main_window"
case "$(sheet "$main_window")" in *$'\t521.8\t104.36\t626.16'*) ;; *) fail "with a broken file beside it the good one is not used" ;; esac
echo "PASS: an installed tariff in force, listed, named on the sheet; the built-in one chosen; a broken file refused and reported"
