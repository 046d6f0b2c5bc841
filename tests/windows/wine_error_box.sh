#!/usr/bin/env bash
# A failure in a collection: a "ProductName" stored as raw bytes ends phase 1
# with the error box, owned by the application window; the buttons stay
# disabled and the window stays open.
source "$(dirname "$0")/wine_window.sh"

start_prefix winxp
set_registry <<'REG'
[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion]
"ProductName"=hex:57,69,6e
REG
start_interactive

# Posted: the click runs until the box is closed. No full stop is added, as
# the message ends in a quote. The icon is MB_ICONERROR's, which the driver
# can only see is there.
drive post-click Button1
expect_error_box "phase 1" "Invalid data type for 'ProductName'"
closed=$(now_ms)
if drive box 1000 >/dev/null; then fail "error box still open after OK"; else pass "error box closes on OK"; fi

# Past the time the phase-2 timer would have run: nothing goes on after the failure.
wait_past $((closed + PHASE2_DELAY_MS))
controls=$(drive controls)
check_equal "buttons stay disabled" "$(states_of <<<"$controls")" "disabled disabled disabled"
check_equal "clock field keeps its text" "$(text_of StaticText5 <<<"$controls")" "??????"
check_equal "window still shown" "$(drive window | awk -F'\t' '$1 == "visible" { print $2 }')" "yes"

close_and_expect_exit "the window can still be closed"
