#!/usr/bin/env bash
# The interactive run: nothing starts by itself; Button1 (or Enter) collects
# in two phases with the buttons disabled in between; Button2 writes
# C:\SystemData.txt, replacing it each time.
source "$(dirname "$0")/wine_lib.sh"

# The driver counts the controls in creation order.
LABEL2=3 LABEL9=10 BUTTON1=11 STATICTEXT5=15 BUTTON2=18 BUTTON3=19 STATICTEXT1=20
VALUE_FIELDS="12 13 14 15 16 17 20"

start_prefix winxp
xp_registry | set_registry
head -c 4000 /dev/zero | tr '\0' 'x' >"$DRIVE_C/SystemData.txt"

expected_report() {  # COMPUTER CLOCK_LINE
  cat <<EOF_REPORT
---------------------------------
Компьютер: $1
ОС       : Microsoft Windows XP версия 5.1
IP-адрес : $(ip_address)
Процессор: Intel Intel(R) Pentium(R) 4 CPU 2.40GHz x86 Family 15 Model 2 Stepping 7
$2
Память   : $(memory_megabytes) Мб
HDDs     : $(disk_total)
--------------------------------
EOF_REPORT
}
enabled_state() {  # "enabled" or "disabled" for each of the three buttons, from 'controls' lines
  awk -F'\t' -v list="$BUTTON1 $BUTTON2 $BUTTON3" '
    BEGIN { n = split(list, wanted, " ") }
    { state[$1] = ($7 ~ /DISABLED/) ? "disabled" : "enabled" }
    END { for (i = 1; i <= n; i++) printf "%s%s", state[wanted[i]], (i < n ? " " : "\n") }'
}
field() { awk -F'\t' -v n="$1" '$1 == n { print $8 }'; }
field_shows() { [ "$(control_field "$1" 8)" == "$2" ]; }  # NUMBER TEXT
wait_for_field() { wait_until 30 field_shows "$@"; }

start_interactive
# Longer than both timers: the interactive run waits for the user.
sleep 2
controls=$(drive controls)
for n in $VALUE_FIELDS; do
  check_equal "field $n empty before any collection" "$(field "$n" <<<"$controls")" ""
done
check_equal "buttons enabled before any collection" "$(enabled_state <<<"$controls")" "enabled enabled enabled"

# Between the phases: read while the program is held right after phase 1.
between=$(drive click-and-look $BUTTON1)
check_equal "clock field between the phases" "$(field $STATICTEXT5 <<<"$between")" "??????"
check_equal "buttons between the phases" "$(enabled_state <<<"$between")" "disabled disabled disabled"
check_equal "computer name after phase 1" "$(field $STATICTEXT1 <<<"$between")" "PC7"

drive wait-enabled $BUTTON1 30000 || fail "phase 2 did not end"
after=$(drive controls)
check_equal "buttons after phase 2" "$(enabled_state <<<"$after")" "enabled enabled enabled"
check_equal "clock from the registry" "$(field $STATICTEXT5 <<<"$after")" "2400"
check_equal "clock caption keeps its text" "$(field $LABEL2 <<<"$after")" "Частота (МГц)"
check_equal "disk unit" "$(field $LABEL9 <<<"$after")" "$(disk_total | sed 's/^[0-9,E]*//')"

drive click $BUTTON2
check_report "first save replaces the earlier C:\\SystemData.txt" "$DRIVE_C/SystemData.txt" \
  < <(expected_report PC7 'Частота  : 2400 МГц')

# Without a registry clock the second collection estimates it; Enter starts it.
set_registry <<'REG'
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="PC8"

[HKEY_LOCAL_MACHINE\Hardware\Description\System\CentralProcessor\0]
"~MHz"=-
REG
drive enter
wait_for_field $STATICTEXT1 PC8 || fail "Enter did not start a collection"
drive wait-enabled $BUTTON1 30000 || fail "phase 2 of the second collection did not end"
after=$(drive controls)
estimate=$(field $STATICTEXT5 <<<"$after")
if [[ "$estimate" =~ ^([0-9]+|~0\ !)$ ]]; then pass "estimate [$estimate]"; else fail "estimate is [$estimate]"; fi
check_equal "clock caption after an estimate" "$(field $LABEL2 <<<"$after")" "PR (~МГц)"

drive click $BUTTON2
check_report "second save replaces the first" "$DRIVE_C/SystemData.txt" \
  < <(expected_report PC8 "PR (~)   : $estimate ~МГц")

drive close
rc=0
wait_for_exit || rc=$?
check_equal "closing the window ends the program with code 0" "$rc" 0
