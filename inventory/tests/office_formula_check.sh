#!/usr/bin/env bash
# Reports whose values and file names hold formulas after any separator,
# made into every CSV form (",", the Russian ";", a tab, Windows-1251) and
# opened by LibreOffice with each separator:
# no cell becomes a formula. A raw formula in a control file proves that the
# check would see one.
# Usage: office_formula_check.sh VELMORA_INVENTORY VELMORA_INVENTORY_SAMPLES SOFFICE
set -euo pipefail
inventory=$1 samples=$2 soffice=$3
work=$(mktemp -d /tmp/velmora-office.XXXXXX)
soffice_pid=
cleanup() {
  if [ -n "$soffice_pid" ]; then kill "$soffice_pid" 2>/dev/null || true; wait "$soffice_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0

mkdir -p "$work/share"
"$samples" "$work/share" 2
# Line 3 is the computer, 4 the OS, 6 the processor (Windows-1251).
python3 - "$work/share/PC00001_inv.txt" "$work/share/PC00002_inv.txt" <<'PY'
import sys
for path, values in ((sys.argv[1], {2: "Компьютер: PC1,=2+2", 3: 'ОС       : XP;"=3+3"', 5: "Процессор: Intel;=1+1"}),
                     (sys.argv[2], {2: "Компьютер: -PC2", 5: "Процессор: AMD,  @SUM(A1);+9"})):
    lines = open(path, "rb").read().decode("cp1251").split("\r\n")
    for index, text in values.items():
        lines[index] = text
    open(path, "wb").write("\r\n".join(lines).encode("cp1251"))
PY
mv "$work/share/PC00002_inv.txt" "$work/share/x;=4+4,@A1.txt"

"$inventory" --lang en --csv "$work/utf8.csv" "$work/share" >/dev/null
"$inventory" --lang en --cp1251 --csv "$work/cp1251.csv" "$work/share" >/dev/null
"$inventory" --lang ru --csv "$work/ru.csv" "$work/share" >/dev/null
"$inventory" --lang en --separator tab --csv "$work/tab.csv" "$work/share" >/dev/null
printf 'control,=1+1;=2+2\t=3+3\r\n' >"$work/control.csv"

# SEPARATOR CHARSET FILE...: each file converted to flat XML in out-SEPARATOR-CHARSET.
convert() {
  local separator=$1 charset=$2
  shift 2
  timeout 300 "$soffice" -env:UserInstallation="file://$work/profile" --headless \
    --infilter="CSV:$separator,34,$charset,1" --convert-to fods --outdir "$work/out-$separator-$charset" "$@" \
    >"$work/soffice.log" 2>&1 &
  soffice_pid=$!
  wait "$soffice_pid" || { echo "FAIL: soffice: $(cat "$work/soffice.log")" >&2; exit 1; }
  soffice_pid=
}
formulas() { grep -o 'table:formula="[^"]*"' "$1" || true; }

for separator in 44 59 9; do
  convert "$separator" 76 "$work/utf8.csv" "$work/ru.csv" "$work/tab.csv" "$work/control.csv"
  convert "$separator" 34 "$work/cp1251.csv"
  for sheet in "$work"/out-$separator-76/{utf8,ru,tab}.fods "$work/out-$separator-34/cp1251.fods"; do
    found=$(formulas "$sheet")
    if [ -z "$found" ] && grep -q 'Intel' "$sheet"; then
      echo "ok: no formula in $(basename "$sheet") split on $separator"
    else
      echo "FAIL: $(basename "$sheet") split on $separator: ${found:-no table}" >&2
      failures=$((failures + 1))
    fi
  done
  if [ -n "$(formulas "$work/out-$separator-76/control.fods")" ]; then
    echo "ok: the control's formula is seen when split on $separator"
  else
    echo "FAIL: the control's formula went unseen when split on $separator" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
