#!/usr/bin/env bash
# The interactive run: nothing starts by itself; Button1 (or Enter) collects
# in two phases with the buttons disabled in between; Button2 writes
# C:\SystemData.txt, replacing it each time.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"

start_prefix winxp
xp_registry | set_registry
head -c 4000 /dev/zero | tr '\0' 'x' >"$DRIVE_C/SystemData.txt"

start_interactive
# Past the time both timers would have run: the interactive run waits for the user.
wait_past $((WINDOW_SHOWN + PHASE1_DELAY_MS + PHASE2_DELAY_MS))
controls=$(drive controls)
for n in $VALUE_FIELDS; do
  check_equal "field $n empty before any collection" "$(text_of "$n" <<<"$controls")" ""
done
check_equal "buttons enabled before any collection" "$(states_of <<<"$controls")" "enabled enabled enabled"

# Between the phases: read while the program is held right after phase 1.
between=$(drive click-and-look Button1)
check_equal "clock field between the phases" "$(text_of StaticText5 <<<"$between")" "??????"
check_equal "buttons between the phases" "$(states_of <<<"$between")" "disabled disabled disabled"
check_equal "computer name after phase 1" "$(text_of StaticText1 <<<"$between")" "PC7"

drive wait-enabled Button1 30000 || fail "phase 2 did not end"
after=$(drive controls)
check_equal "buttons after phase 2" "$(states_of <<<"$after")" "enabled enabled enabled"
check_equal "clock from the registry" "$(text_of StaticText5 <<<"$after")" "2400"
check_equal "clock caption keeps its text" "$(text_of Label2 <<<"$after")" "Частота (МГц)"
check_equal "disk unit" "$(text_of Label9 <<<"$after")" "$(disk_total | sed 's/^[0-9,E]*//')"

drive click Button2
check_report "first save replaces the earlier C:\\SystemData.txt" "$DRIVE_C/SystemData.txt" \
  < <(report_lines PC7 "$XP_SYSTEM" "$XP_PROCESSOR" "$XP_CLOCK")

# Without a registry clock the second collection estimates it; Enter starts it.
set_registry <<'REG'
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="PC8"

[HKEY_LOCAL_MACHINE\Hardware\Description\System\CentralProcessor\0]
"~MHz"=-
REG
drive enter
wait_for_field StaticText1 PC8 || fail "Enter did not start a collection"
drive wait-enabled Button1 30000 || fail "phase 2 of the second collection did not end"
after=$(drive controls)
estimate=$(text_of StaticText5 <<<"$after")
if [[ "$estimate" =~ ^([0-9]+|~0\ !)$ ]]; then pass "estimate [$estimate]"; else fail "estimate is [$estimate]"; fi
check_equal "clock caption after an estimate" "$(text_of Label2 <<<"$after")" "PR (~МГц)"

drive click Button2
check_report "second save replaces the first" "$DRIVE_C/SystemData.txt" \
  < <(report_lines PC8 "$XP_SYSTEM" "$XP_PROCESSOR" "$(rating_line "$estimate")")

close_and_expect_exit
