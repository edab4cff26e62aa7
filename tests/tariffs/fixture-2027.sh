#!/bin/sh
# The tests' installed tariff for 2027: the built-in file with the changes below, so that a
# dialog, a variant or a row added to the built-in file reaches the fixture unwritten.
# Prints it, or writes it to the file named.
# Usage: tests/tariffs/fixture-2027.sh [OUT]
set -eu
here=$(dirname "$0")
builtin="$here/../../tariffs/builtin.toml"
[ $# -eq 0 ] || exec >"$1"
sed -f - "$builtin" <<'EOF_SED'
# Without the per-kW counterparts: the comparison has none to count by.
/^per_kw = /d

# The head: what this file is, in place of the built-in file's guide to the format.
1,/^$/c\
# A fixture tariff for the tests: the built-in one with other rates and texts. Changed:\
# the organisational rate and the notice (shown for two categories); Form2 variant 1, its\
# first row's rate and texts; Form12 variant 1, a rate; Form4 variant 2, a lump sum; Form7\
# variant 1, a row added at the end; Form5 variant 1, its second row removed.\

s/^title = "Ставки, встроенные в программу"$/title = "Тестовый тариф на 2027 год"/
/^grid_company = /a\
valid_from = 2027-01-01\
valid_to = 2027-12-31

# The regulator's decision, in place of the comment that shows how to state one.
/^# Установленный тариф указывает еще решение/,/^# Встроенный тариф их не указывает/c\
[decision]\
name = "Постановление Тестового комитета по тарифам"\
number = "99-э/1"\
date = 2026-12-20

s/^rate = "46.37"$/rate = "52.18"/
s/^text = "Льготная ставка, при 1 обращении в 3 года - 550 рублей, если без строительства"$/text = "Льготная ставка 2027 года: 1000 рублей, если без строительства"/
s/^categories = \[1\]$/categories = [1, 2]/
/^# Льготное правило: /,/^# rate = "1000"$/d

# Form2 variant 1, its first row.
0,/^list = "изолированный стальной провод сечением до 50 мм2"$/s//list = "изолированный стальной провод сечением до 50 мм2 (2027)"/
0,/^rate = "371.32203"$/s//rate = "402.11871"/
0,/^report = "Тип: изолированный стальной провод сечением до 50 мм2\.  Ставка руб\/км: 371322.03  /s//report = "Тип: изолированный стальной провод сечением до 50 мм2 (2027).  Ставка руб\/км: 402118.71  /

# Form12 variant 1, a rate.
s/^rate = "1112.22842"$/rate = "123.45678"/
s/^\(report = "Тип: одножильный с резиновой и пластмассовой изоляцией провод сечением до 50 мм2\.  Ставка руб\/км: \)1112228.42 /\1123456.78 /

# Form4 variant 2, a lump sum.
s/^rate = "1878983.38"$/rate = "2000000.01"/

# Form7 variant 1, a row added at the end.
0,/^report = "Тип: строительство КЛЭ в горизонтально наклонном бурение (прокол)\./{
/^report = "Тип: строительство КЛЭ в горизонтально наклонном бурение (прокол)\./a\
\
[[variant.row]]\
list = "строительство КЛЭ методом прокола под дорогой"\
rate = "7001.5"\
basis = "per_kw"\
report = "Тип: строительство КЛЭ методом прокола под дорогой.  Ставка руб/км: 7001.50  Стоимость нужного участка: "
}

# Form5 variant 1, its second row removed (with the next row's header, which the removed
# row's own then serves).
/^list = "однотрансформаторные мощностью от 25 до 100 кВА включительно"$/{
N
/\nrate = "6569.98"$/{
N;N;N;N;d
}
}
EOF_SED
