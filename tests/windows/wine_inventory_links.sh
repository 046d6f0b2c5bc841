#!/usr/bin/env bash
# The Windows build of velmora-inventory under -r over a share with a link
# loop and a second link to a folder already read: every report is read
# once, the walk ends, and its messages reach a redirected standard error
# in UTF-8 with Cyrillic names whole. The prefix runs in Russian (LC_ALL),
# so without --lang the tool speaks Russian, as the user's interface
# language asks; with --lang en English.
# Needs VELMORA_INVENTORY_EXE (the Windows tool) and VELMORA_INVENTORY_SAMPLES
# (the native sample writer).
source "$(dirname "$0")/wine_prefix.sh"
: "${VELMORA_INVENTORY_EXE:?}" "${VELMORA_INVENTORY_SAMPLES:?}"

start_prefix winxp
cp "$VELMORA_INVENTORY_EXE" "$DRIVE_C/velmora/velmora-inventory.exe"
share=$DRIVE_C/share
mkdir -p "$share/a" "$share/b"
"$VELMORA_INVENTORY_SAMPLES" "$share/a" 2
mv "$share/a/PC00002_inv.txt" "$share/b/"
printf 'not a report\r\n' >"$share/b/Отчёт.txt"
ln -s .. "$share/a/loop"
ln -s "$share/a" "$share/b/again"

rc=0
timeout 120 wine 'C:\velmora\velmora-inventory.exe' --lang en --all -r --csv 'C:\out.csv' --html 'C:\out.html' \
  'C:\share' >"$WORK/stdout" 2>"$WORK/stderr" || rc=$?
check_equal "exit status" "$rc" 1
check_equal "summary" "$(tr -d '\r' <"$WORK/stdout")" "2 reports read, 1 skipped"
check_equal "message in UTF-8" "$(tr -d '\r' <"$WORK/stderr")" \
  'velmora-inventory: C:\share\b\Отчёт.txt: skipped: not a report'
rows=$(tail -n +2 "$DRIVE_C/out.csv" | tr -d '\r' | awk -F, '{print $1 " " $NF}' | sort | tr '\n' ';')
check_equal "each report once" "$rows" "PC00001 a\\PC00001_inv.txt;PC00002 b\\PC00002_inv.txt;"

rc=0
timeout 120 wine 'C:\velmora\velmora-inventory.exe' -r --csv 'C:\ru.csv' 'C:\share' >"$WORK/stdout" 2>"$WORK/stderr" ||
  rc=$?
check_equal "exit status in Russian" "$rc" 1
check_equal "summary in Russian" "$(tr -d '\r' <"$WORK/stdout")" "прочитано 2 отчёта, пропущено: 1"
check_equal "message in Russian" "$(tr -d '\r' <"$WORK/stderr")" \
  'velmora-inventory: C:\share\b\Отчёт.txt: пропущен: не отчёт'
check_equal "Russian headings" "$(head -n 1 "$DRIVE_C/ru.csv" | sed 's/^\xEF\xBB\xBF//' | cut -d';' -f1)" "Компьютер"
