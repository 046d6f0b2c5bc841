#!/usr/bin/env bash
# Reports written by the real program on two computers read back into the
# inventory table: one computer with a registry frequency, one rated by the
# timed loop with a Cyrillic name.
# Needs VELMORA_INVENTORY, the native velmora-inventory.
source "$(dirname "$0")/wine_lib.sh"
: "${VELMORA_INVENTORY:?}"

start_prefix winxp
mkdir -p "$DRIVE_C/share"
{ xp_registry; cat <<'REG'
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="PC7"
REG
} | set_registry
run_unattended 'C:\share\inv.txt' || fail "first run: exit code $?"
{ xp_registry; cat <<'REG'
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="ПК-8"

[HKEY_LOCAL_MACHINE\Hardware\Description\System\CentralProcessor\0]
"~MHz"=-
REG
} | set_registry
run_unattended 'C:\share\inv.txt' || fail "second run: exit code $?"

rc=0
"$VELMORA_INVENTORY" --csv "$WORK/inventory.csv" --html "$WORK/inventory.html" "$DRIVE_C/share" 2>"$WORK/stderr" || rc=$?
check_equal "inventory exit code" "$rc" 0
check_equal "inventory warnings" "$(cat "$WORK/stderr" | grep -v 'report(s) read' || true)" ""

expected_memory=$(memory_megabytes)
"$PYTHON" - "$WORK/inventory.csv" "$expected_memory" <<'PY' && pass "table rows" || fail "table rows"
import csv, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8-sig", newline="")))
by_name = {row["Computer"]: row for row in rows}
assert sorted(by_name) == ["PC7", "ПК-8"], by_name.keys()
for name, rating in (("PC7", "no"), ("ПК-8", "yes")):
    row = by_name[name]
    assert row["OS"] == "Microsoft Windows XP версия 5.1", row
    assert row["Clock is rating"] == rating, row
    assert row["Memory MB"] == sys.argv[2], row
    assert row["File"] == name + "_inv.txt", row
    assert float(row["Disk GB"]) > 0, row
assert by_name["PC7"]["Clock MHz"] == "2400", by_name["PC7"]
assert int(by_name["ПК-8"]["Clock MHz"]) > 0, by_name["ПК-8"]
PY
grep -q 'ПК-8' "$WORK/inventory.html" && pass "page names both computers" || fail "page lacks ПК-8"
