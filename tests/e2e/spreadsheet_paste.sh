#!/usr/bin/env bash
# The copied calculation as a spreadsheet reads it, under a Russian locale: the real
# binary copies with Ctrl+Shift+C, the HTML flavour is taken from the clipboard and read by
# gnumeric's converter, and every cell is compared: its text, or that it is a number and
# which. (HTML reads a run of blanks as one, so texts are compared so too.)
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
launch_form1 "$tpcalc"
form1=$FORM1
answer_steps "$form1"   # 10 kW, standardized rate, 0,4 kV, up to 15 kW
add_overhead_line "$form1" 1 100
add_overhead_line "$form1" 2 12,5
xdotool windowactivate --sync "$form1"
copy_by_keys ctrl+shift+c text/html >"$E2E_DIR/paste.html"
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
expected="0 0 text:№
0 1 text:Мероприятие
0 2 text:Объем
0 3 text:без НДС, руб.
0 4 text:НДС, руб.
0 5 text:с НДС, руб.
1 0 number:1.0
1 1 text:Тип: изолированный стальной провод сечением до 50 мм2. Ставка руб/км: 371322.03
1 2 text:100 м
1 3 number:37132.2
1 4 number:7426.44
1 5 number:44558.64
2 0 number:2.0
2 1 text:Тип: изолированный стальной провод сечением от 50 до 100 мм2. Ставка руб/км: 468351.53
2 2 text:12,5 м
2 3 number:5854.39
2 4 number:1170.88
2 5 number:7025.27
3 0 text:Итого
3 1 text:без НДС, руб.
3 2 text:НДС, руб.
3 3 text:с НДС, руб.
4 0 text:Стоимость организационных мероприятий, не включающих в себя расходы на строительство объектов электросетевого хозяйства
4 1 number:463.7
4 2 number:92.74
4 3 number:556.44
5 0 text:Стоимость мероприятий, связанных со строительством \"последней мили\", выполняемых сетевой организацией
5 1 number:42986.59
5 2 number:8597.32
5 3 number:51583.91
6 0 text:Ориентировочная стоимость технологического присоединения
6 1 number:43450.29
6 2 number:8690.06
6 3 number:52140.35"
[ "$cells" = "$expected" ] || fail "the pasted cells differ (< expected, > pasted):
$(diff <(echo "$expected") <(echo "$cells"))"
echo "PASS: the copied calculation pastes into a spreadsheet cell by cell, Cyrillic and numbers intact"
