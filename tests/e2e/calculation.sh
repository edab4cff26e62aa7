#!/usr/bin/env bash
# One calculation with the real binary: power, method, voltage, category, one measure
# added through its dialog; the report is read back through the clipboard.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
start_display
launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW
screenshot main_window-start

# Points in the main window's client area (96 dpi layout).
click_at "$main_window" 392 116   # "стандартизированная ставка"
type_into "$main_window" 388 156 ""
click_at "$main_window" 140 230   # "0,4 кВ" with an empty power: the error box
box=$(wait_window '^tpcalc$')
screenshot error-box
xdotool windowactivate --sync "$box" key Return
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^tpcalc$' >/dev/null 2>&1 || break
    sleep 0.1
done
type_into "$main_window" 388 156 10
click_at "$main_window" 140 230   # "0,4 кВ" again, now with a power
click_at "$main_window" 100 283   # "до 15 кВт (включительно)"
screenshot main_window-category
click_at "$main_window" 100 365   # "Строительство воздушной линии по существующим опорам"
click_at "$main_window" 392 586   # "Добавить мероприятие"

form2=$(wait_window '^Строительство воздушной линии по существующим опорам$')
sleep 0.5
screenshot form2-variant1
choose_row "$form2" 1
type_into "$form2" 253 136 100
click_at "$form2" 253 180    # "Добавить"

for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Строительство воздушной линии по существующим опорам$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Строительство воздушной линии по существующим опорам$' >/dev/null 2>&1 &&
    fail "the dialog is still open after Добавить"
screenshot main_window-measure

report=$(copy_text_at "$main_window" 800 470)
expected="Способ расчета: по стандартизированной ставки
Значение максимальной присоединяемой мощности, кВт: 10
Уровень напряжения: 0,4 кВ
Льготная ставка, при 1 обращении в 3 года - 550 рублей, если без строительства
Максимальная мощность энергопринимающих установок заявителя: до 15 кВт (включительно)
Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 371322.03  Стоимость нужного участка: 37132.2"
[ "$report" = "$expected" ] || fail "report differs:
$report
--- expected:
$expected"
kill -0 "$LAUNCHED_PID" || fail "tpcalc ended"
echo "PASS: one calculation"
