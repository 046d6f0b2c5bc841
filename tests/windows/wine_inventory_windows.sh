#!/usr/bin/env bash
# The Windows build of velmora-inventory as a Windows administrator meets
# it, in the folder that holds the last table: /? and -? print the help and
# write nothing; options after a slash work; an empty share leaves the last
# table and ends in 4; run from C:\windows\system32, as an elevated cmd.exe
# starts, it writes no unnamed file there and ends in 2; a memory module
# gone since a day ends in 3 with the computer's line.
# Needs VELMORA_INVENTORY_EXE (the Windows tool) and VELMORA_INVENTORY_SAMPLES.
source "$(dirname "$0")/wine_prefix.sh"
: "${VELMORA_INVENTORY_EXE:?}" "${VELMORA_INVENTORY_SAMPLES:?}"

start_prefix winxp
cp "$VELMORA_INVENTORY_EXE" "$DRIVE_C/velmora/velmora-inventory.exe"
mkdir -p "$DRIVE_C/share/2026-11" "$DRIVE_C/share/2026-12" "$DRIVE_C/empty" "$DRIVE_C/tables"
"$VELMORA_INVENTORY_SAMPLES" "$DRIVE_C/share/2026-11" 2
"$VELMORA_INVENTORY_SAMPLES" "$DRIVE_C/share/2026-12" 2
# The December report of PC00001 with half its memory, a month later.
"$PYTHON" - "$DRIVE_C/share/2026-11/PC00001_inv.txt" "$DRIVE_C/share/2026-12/PC00001_inv.txt" <<'PY'
import re, sys
lines = open(sys.argv[1], "rb").read().decode("cp1251").split("\r\n")
lines[0] = "Данные на 03.12.2026 9:00:00"
lines[7] = re.sub(r"\d+", lambda m: str(int(m.group()) // 2), lines[7])
open(sys.argv[2], "wb").write("\r\n".join(lines).encode("cp1251"))
PY
printf 'the last table' >"$DRIVE_C/tables/inventory.csv"
printf 'the last page' >"$DRIVE_C/tables/inventory.html"
last_outputs() { cat "$DRIVE_C/tables/inventory.csv" "$DRIVE_C/tables/inventory.html"; }

# FOLDER ARGUMENTS...: the tool run in FOLDER by cmd.exe, as a user types it.
run_in() {
  local folder=$1
  shift
  rc=0
  timeout 60 wine cmd /c "cd /d $folder && C:\\velmora\\velmora-inventory.exe $*" >"$WORK/stdout" 2>"$WORK/stderr" || rc=$?
  tr -d '\r' <"$WORK/stdout" >"$WORK/out"
  tr -d '\r' <"$WORK/stderr" >"$WORK/err"
}

for help in '/?' '-?' '--lang en /?' '-rh'; do
  run_in 'C:\tables' "$help C:\\share"
  check_equal "$help: exit status" "$rc" 0
  grep -q -e '^Usage: velmora-inventory' -e '^Использование: velmora-inventory' "$WORK/out" &&
    pass "$help: the help" || fail "$help: no help: $(head -c 300 "$WORK/out")"
  check_equal "$help: the last table kept" "$(last_outputs)" "the last tablethe last page"
done

run_in 'C:\tables' '/LANG:en /csv:C:\tables\slash.csv /R C:\share'
check_equal "slash options: exit status" "$rc" 0
check_equal "slash options: summary" "$(cat "$WORK/out")" "4 reports read, 0 skipped"
[ -s "$DRIVE_C/tables/slash.csv" ] && pass "slash options: the CSV named" || fail "slash options: no CSV"

run_in 'C:\tables' '--lang en C:\empty'
check_equal "empty share: exit status" "$rc" 4
check_equal "empty share: why" "$(cat "$WORK/err")" "velmora-inventory: C:\\empty: the folder is empty (is the share there?)
velmora-inventory: no report read: nothing written, the files there were left as they were"
check_equal "empty share: the last table kept" "$(last_outputs)" "the last tablethe last page"

run_in 'C:\windows\system32' '--lang en C:\share'
check_equal "system folder: exit status" "$rc" 2
grep -qi 'the current folder C:\\windows\\system32 is the system' "$WORK/err" && pass "system folder: said" ||
  fail "system folder: $(cat "$WORK/err")"
[ ! -e "$DRIVE_C/windows/system32/inventory.csv" ] && [ ! -e "$DRIVE_C/windows/system32/inventory.html" ] &&
  pass "system folder: nothing written there" || fail "system folder: a table written there"

run_in 'C:\tables' '--lang en --decreases-since 2026-12-01 C:\share'
check_equal "decrease: exit status" "$rc" 3
memory=$(sed -n 8p "$DRIVE_C/share/2026-11/PC00001_inv.txt" | tr -dc '0-9')
check_equal "decrease: the line" "$(head -n 1 "$WORK/out")" \
  "$(printf 'PC00001\tmemory\t%s\t%s\t2026-12-03 09:00:00' "$memory" "$((memory / 2))")"
[ "$(last_outputs)" != "the last tablethe last page" ] && pass "decrease: the table written as usual" ||
  fail "decrease: the table not written"
