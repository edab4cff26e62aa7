#!/usr/bin/env bash
# The calculation sheet with the real binary: two measures, Ctrl+Z takes the second back,
# Ctrl+Shift+C copies the tables (read back with xclip), Ctrl+S saves a PDF through the
# save dialog (read back with poppler's tools), Ctrl+P opens the print dialog, and the
# report's context menu holds the four commands.
source "$(dirname "$0")/lib.sh"
tpcalc=${1:?path of tpcalc}
export HOME=$E2E_DIR/home
mkdir -p "$HOME"
start_display
launch_main_window "$tpcalc"
main_window=$MAIN_WINDOW

keys() {
    xdotool windowactivate --sync "$main_window" key "$@"
    sleep 0.3
}

tables() { wait_clipboard text/tab-separated-values; }

# Before the category step the sheet's commands are greyed: the clipboard stays as it is.
set_clipboard before
keys ctrl+shift+c
[ "$(xclip -o -selection clipboard)" = before ] || fail "copied before the organisational row was charged"

answer_steps "$main_window"   # 10 kW, standardized rate, 0,4 kV, up to 15 kW
add_overhead_line "$main_window" 1 100
add_overhead_line "$main_window" 1 50

clear_clipboard
keys ctrl+shift+c
tsv=$(tables)
case "$tsv" in
    *$'\t18566.1\t3713.22\t22279.32'*) ;;
    *) fail "the copied tables lack the second measure:
$tsv" ;;
esac

# The report's context menu, then away from it: the second measure taken back.
xdotool mousemove --window "$main_window" 800 470 click 3
wait_popup open
screenshot report-menu
xdotool key Escape
wait_popup closed
keys ctrl+z
clear_clipboard
keys ctrl+shift+c
expected="№	Мероприятие	Объем	без НДС, руб.	НДС, руб.	с НДС, руб.
1	Строительство воздушной линии по существующим опорам. Тип: изолированный стальной провод сечением до 50 мм2.  Ставка руб/км: 371322.03	100 м	37132.2	7426.44	44558.64

Итого	без НДС, руб.	НДС, руб.	с НДС, руб.
Стоимость организационных мероприятий, не включающих в себя расходы на строительство объектов электросетевого хозяйства	463.7	92.74	556.44
Стоимость мероприятий, связанных со строительством \"последней мили\", выполняемых сетевой организацией	37132.2	7426.44	44558.64
Ориентировочная стоимость технологического присоединения	37595.9	7519.18	45115.08"
[ "$(tables)" = "$expected" ] || fail "after Ctrl+Z the copied tables differ:
$(tables)"

# Save as PDF: the dialog proposes the name; a path typed over it is where the file goes.
pdf=$E2E_DIR/sheet.pdf
save_pdf "$main_window" "$pdf"
text=$(pdftotext -enc UTF-8 "$pdf" - | tr -s ' \n' '  ')
for figure in 463.7 92.74 556.44 37132.2 7426.44 44558.64 37595.9 7519.18 45115.08 \
    "Уровень напряжения: 0,4 кВ" "Дата и время расчета:"; do
    case "$text" in *"$figure"*) ;; *) fail "the PDF lacks '$figure'" ;; esac
done
pdffonts "$pdf" | tail -n +3 | awk '$(NF-4) != "yes" { bad = 1 } END { exit bad }' || fail "a font is not embedded"

keys ctrl+p
printer=$(wait_window '^Печать расчета$')
sleep 0.5
screenshot print-dialog
xdotool windowactivate --sync "$printer" key Escape
wait_no_window '^Печать расчета$'
kill -0 "$LAUNCHED_PID" || fail "tpcalc ended"
# The program writes no file but the one asked for: no settings of the dialogs either.
left=$(find "$HOME" -type f -not -path "$HOME/.cache/openbox/*")
[ -z "$left" ] || fail "files written unasked: $left"
echo "PASS: calculation sheet copied, saved as PDF, printed; a measure taken back"
