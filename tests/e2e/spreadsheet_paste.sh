#!/usr/bin/env bash
# The copied calculation as a spreadsheet reads it, under a Russian locale: the real
# binary copies with Ctrl+Shift+C, the HTML flavour is taken from the clipboard and read by
# gnumeric's converter, and every cell is compared (the title, the date and the inputs
# above the tables too): its text, or that it is a number and which.
# (HTML reads a run of blanks as one, so texts are compared so too.)
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
command -v ssconvert >/dev/null || fail "ssconvert (package gnumeric) is not installed"

# A Russian locale of our own: the machine need not have one generated.
export LOCPATH=$E2E_DIR/locale
mkdir -p "$LOCPATH"
localedef -i ru_RU -f UTF-8 "$LOCPATH/ru_RU.UTF-8" >/dev/null 2>&1 || true
[ -f "$LOCPATH/ru_RU.UTF-8/LC_NUMERIC" ] || fail "localedef could not build ru_RU.UTF-8"
export LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8
export HOME=$E2E_DIR/home
mkdir -p "$HOME"

start_display
launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW
answer_steps "$main_window"   # 10 kW, standardized rate, 0,4 kV, up to 15 kW
add_overhead_line "$main_window" 1 100
add_overhead_line "$main_window" 2 12,5
clear_clipboard
xdotool windowactivate --sync "$main_window" key ctrl+shift+c
wait_clipboard text/html >"$E2E_DIR/paste.html"
[ -s "$E2E_DIR/paste.html" ] || fail "no HTML on the clipboard"
ssconvert "$E2E_DIR/paste.html" "$E2E_DIR/paste.gnumeric" >"$E2E_DIR/ssconvert.log" 2>&1 \
    || fail "ssconvert failed: $(cat "$E2E_DIR/ssconvert.log")"

# Row, column, then "text:" and the text or "number:" and the value.
cells=$(/usr/bin/python3 - "$E2E_DIR/paste.gnumeric" <<'EOF'
import gzip, sys, xml.etree.ElementTree as ET
ns = {"gnm": "http://www.gnumeric.org/v10.dtd"}
for cell in ET.parse(gzip.open(sys.argv[1])).getroot().iterfind(".//gnm:Cell", ns):
    kind, text = cell.get("ValueType"), cell.text or ""
    value = "number:%r" % float(text) if kind == "40" else "text:" + " ".join(text.split())
    print(cell.get("Row"), cell.get("Col"), value)
EOF
)
# The moment of the calculation differs from run to run.
cells=$(echo "$cells" | sed 's/^\(1 0 text:Дата и время расчета: \)[0-9.]* [0-9:]*$/\1DATE/')
expected="0 0 text:Калькулятор расчета стоимости технологического присоединения в соответствии с утвержденными ставками платы на текущий год с учетом мероприятий сетевой организации АО ТАЛМИР, предусмотренных Техническими условиями
1 0 text:Дата и время расчета: DATE
2 0 text:Исходные данные
3 0 text:Способ расчета: по стандартизированной ставки
4 0 text:Значение максимальной присоединяемой мощности, кВт: 10
5 0 text:Уровень напряжения: 0,4 кВ
6 0 text:Льготная ставка, при 1 обращении в 3 года - 550 рублей, если без строительства
7 0 text:Максимальная мощность энергопринимающих установок заявителя: до 15 кВт (включительно)
8 0 text:Тариф: Ставки, встроенные в программу. Решение не указано. Срок действия: не ограничен.
9 0 text:Мероприятия последней мили
10 0 text:№
10 1 text:Мероприятие
10 2 text:Объем
10 3 text:без НДС, руб.
10 4 text:НДС, руб.
10 5 text:с НДС, руб.
11 0 number:1.0
11 1 text:Строительство воздушной линии по существующим опорам. Тип: изолированный стальной провод сечением до 50 мм2. Ставка руб/км: 371322.03
11 2 text:100 м
11 3 number:37132.2
11 4 number:7426.44
11 5 number:44558.64
12 0 number:2.0
12 1 text:Строительство воздушной линии по существующим опорам. Тип: изолированный стальной провод сечением от 50 до 100 мм2. Ставка руб/км: 468351.53
12 2 text:12,5 м
12 3 number:5854.39
12 4 number:1170.88
12 5 number:7025.27
13 0 text:Результат расчета
14 0 text:Итого
14 1 text:без НДС, руб.
14 2 text:НДС, руб.
14 3 text:с НДС, руб.
15 0 text:Стоимость организационных мероприятий, не включающих в себя расходы на строительство объектов электросетевого хозяйства
15 1 number:463.7
15 2 number:92.74
15 3 number:556.44
16 0 text:Стоимость мероприятий, связанных со строительством \"последней мили\", выполняемых сетевой организацией
16 1 number:42986.59
16 2 number:8597.32
16 3 number:51583.91
17 0 text:Ориентировочная стоимость технологического присоединения
17 1 number:43450.29
17 2 number:8690.06
17 3 number:52140.35
18 0 text:* выполненый расчет являеться ориентировочным, итоговая стоимость технорлогического присоединения будет определена сетевой организацией в соответствии с утвержденными ставками после подачи Вами заявки на ТХ при подготовке Договора об осуществлении технологического присоединения"
[ "$cells" = "$expected" ] || fail "the pasted cells differ (< expected, > pasted):
$(diff <(echo "$expected") <(echo "$cells"))"
echo "PASS: the copied calculation pastes into a spreadsheet cell by cell, Cyrillic and numbers intact"
