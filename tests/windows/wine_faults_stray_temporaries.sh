#!/usr/bin/env bash
# Files that killed runs left under every temporary name the unattended run
# could take (on 9x process ids and tick counts come again after a restart,
# and so do the names): the run still writes its whole report and exits with
# code 0, and every such file stays as it was, since one may be a live run's.
# The driver starts the program held and tells its process id, so that the
# files are made for each of its tick counts before it runs.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"

start_prefix winxp
set_registry <<<"$(xp_registry)"
reports=$DRIVE_C/reports
mkdir -p "$reports"

timeout 120 wine 'C:\velmora\driver.exe' run-held 60000 'C:\go' "\"$PROGRAM\" C:\\reports\\inv.txt" \
  >"$WORK/driver.out" 2>"$WORK/driver.err" &
driver=$!
on_cleanup "stop_pid $driver"
pid_told() { grep -q '^pid' "$WORK/driver.out"; }
if ! wait_until 60 pid_told; then
  fail "the driver told no process id: $(cat "$WORK/driver.err")"
  exit 1
fi
pid=$(awk -F'\t' '$1 == "pid" { print $2 }' "$WORK/driver.out" | tr -d '\r')
"$PYTHON" - "$reports" "$pid" <<'EOF_PY'
import os, sys
folder, pid = sys.argv[1], int(sys.argv[2])
for tick in range(65536):
    with open(os.path.join(folder, "~%04x%04x" % (pid & 0xFFFF, tick)), "wb") as f:
        f.write(b"part of a killed run's report\r\n")
EOF_PY
touch "$DRIVE_C/go"
rc=0
wait "$driver" || rc=$?
check_equal "the run exits, with code 0" "$(grep -v '^pid' "$WORK/driver.out" | tr -d '\r')" "$(printf 'exit\t0')"
check_report "the report" "$reports/PC7_inv.txt" < <(report_lines PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK")
left=$("$PYTHON" - "$reports" "$pid" <<'EOF_PY'
import os, sys
folder, pid = sys.argv[1], int(sys.argv[2])
kept = 0
for tick in range(65536):
    try:
        with open(os.path.join(folder, "~%04x%04x" % (pid & 0xFFFF, tick)), "rb") as f:
            kept += f.read() == b"part of a killed run's report\r\n"
    except FileNotFoundError:
        pass
print(kept, len(os.listdir(folder)))
EOF_PY
)
check_equal "every killed run's file kept as it was, nothing else beside the report" "$left" "65536 65537"
