#!/usr/bin/env bash
# A failure in a collection: a "ProductName" stored as raw bytes ends phase 1
# with the error box, owned by the application window; the buttons stay
# disabled and the window stays open.
source "$(dirname "$0")/wine_lib.sh"

BUTTON1=11 STATICTEXT5=15 BUTTON2=18 BUTTON3=19

start_prefix winxp
set_registry <<'REG'
[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion]
"ProductName"=hex:57,69,6e
REG
start_interactive

# Posted: the click runs until the box is closed. No full stop is added, as
# the message ends in a quote. The icon is MB_ICONERROR's, which the driver
# can only see is there.
drive post-click $BUTTON1
box=$(drive box 10000) || fail "no error box"
check_equal "error box" "$box" "$(cat <<'EOF_BOX'
title	Сбор данных
owner	TApplication	Сбор данных
button	ОК
line	Invalid data type for 'ProductName'
icon	shown
EOF_BOX
)"
drive box-ok
if drive box 1000 >/dev/null; then fail "error box still open after OK"; else pass "error box closes on OK"; fi

# Longer than the phase-2 timer: nothing goes on after the failure.
sleep 1.5
controls=$(drive controls)
state() { awk -F'\t' -v n="$1" '$1 == n { print ($7 ~ /DISABLED/) ? "disabled" : "enabled" }' <<<"$controls"; }
check_equal "buttons stay disabled" "$(state $BUTTON1) $(state $BUTTON2) $(state $BUTTON3)" "disabled disabled disabled"
check_equal "clock field keeps its text" "$(awk -F'\t' -v n=$STATICTEXT5 '$1 == n { print $8 }' <<<"$controls")" "??????"
check_equal "window still shown" "$(drive window | awk -F'\t' '$1 == "visible" { print $2 }')" "yes"

drive close
rc=0
wait_for_exit || rc=$?
check_equal "the window can still be closed, ending the program with code 0" "$rc" 0
