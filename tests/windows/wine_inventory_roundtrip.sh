#!/usr/bin/env bash
# Reports written by the real program on two computers read back into the
# inventory table: one computer with a registry frequency, one rated by the
# timed loop with a Cyrillic name. The first computer reports again a month
# later into another dated folder, now without the registry frequency: one
# row for it, with two reports and the change of its clock.
# Needs VELMORA_INVENTORY, the native velmora-inventory.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"
: "${VELMORA_INVENTORY:?}"

start_prefix winxp
mkdir -p "$DRIVE_C/share/2026-11" "$DRIVE_C/share/2026-12"
{ xp_registry; cat <<'REG'
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="PC7"
REG
} | set_registry
run_unattended 'C:\share\2026-11\inv.txt' || fail "first run: exit code $?"
{ xp_registry; cat <<'REG'
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="ПК-8"

[HKEY_LOCAL_MACHINE\Hardware\Description\System\CentralProcessor\0]
"~MHz"=-
REG
} | set_registry
run_unattended 'C:\share\2026-11\inv.txt' || fail "second run: exit code $?"
{ xp_registry; cat <<'REG'
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="PC7"

[HKEY_LOCAL_MACHINE\Hardware\Description\System\CentralProcessor\0]
"~MHz"=-
REG
} | set_registry
run_unattended 'C:\share\2026-12\inv.txt' || fail "third run: exit code $?"

rc=0
"$VELMORA_INVENTORY" --lang en -r --csv "$WORK/inventory.csv" --html "$WORK/inventory.html" "$DRIVE_C/share" 2>"$WORK/stderr" || rc=$?
check_equal "inventory exit code" "$rc" 0
check_equal "inventory warnings" "$(cat "$WORK/stderr" | grep -v 'reports read' || true)" ""

expected_memory=$(memory_megabytes)
"$PYTHON" - "$WORK/inventory.csv" "$expected_memory" <<'PY' && pass "table rows" || fail "table rows"
import csv, re, sys
rows = list(csv.DictReader(open(sys.argv[1], encoding="utf-8-sig", newline="")))
by_name = {row["Computer"]: row for row in rows}
assert sorted(by_name) == ["PC7", "ПК-8"], by_name.keys()
for name, folder, reports in (("PC7", "2026-12", "2"), ("ПК-8", "2026-11", "1")):
    row = by_name[name]
    assert row["OS"] == "Microsoft Windows XP версия 5.1", row
    assert row["Clock is an estimate"] == "yes", row
    assert int(row["Clock MHz"]) > 0, row
    assert row["Memory MB"] == sys.argv[2], row
    assert row["File"] == folder + "/" + name + "_inv.txt", row
    assert float(row["Disk GB"]) > 0, row
    assert row["Reports"] == reports, row
    assert re.fullmatch(r"\d{4}-\d\d-\d\d( \d\d:\d\d:\d\d)?", row["Report date"]), row
pc7 = by_name["PC7"]
# The second report's clock is the timed loop's estimate, which moves with
# the load: against the registry's 2400 it is no change.
assert pc7["Changed"] == "", pc7
assert pc7["First seen"] <= pc7["Report date"], pc7
assert by_name["ПК-8"]["Changed"] == "", by_name["ПК-8"]
PY
grep -q 'ПК-8' "$WORK/inventory.html" && pass "page names both computers" || fail "page lacks ПК-8"
