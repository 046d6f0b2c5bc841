# Shared by the Wine tests (source it): a throw-away 32-bit Wine prefix on a
# display of its own with a window manager, the program and the test driver
# copied into it, the window's controls, the expected report, and the
# clean-up of everything started here.
# Needs VELMORA_EXE and VELMORA_DRIVER_EXE; VELMORA_PYTHON names the Python
# found at configure time.
set -euo pipefail

: "${VELMORA_EXE:?}" "${VELMORA_DRIVER_EXE:?}"
PYTHON=${VELMORA_PYTHON:-python3}
PROGRAM='C:\velmora\velmora.exe'
WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmora-wine.XXXXXX")
export WINEPREFIX=$WORK/prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The server's socket folder and every other temporary file go with WORK.
mkdir "$WORK/tmp"
export TMPDIR=$WORK/tmp
# Wine takes the ANSI code page from the locale: ru_RU gives 1251.
export LC_ALL=ru_RU.UTF-8
DRIVE_C=$WINEPREFIX/drive_c
XVFB_PID=
DISPLAY_NUMBER=
DISPLAY_LOCK=
WM_PID=
PROGRAM_PID=
FAILURES=0
# Exit code of a test that can't run here; ctest reports it as skipped.
SKIP=77
CLEANUP_STEPS=()

# STEP (a command) runs at the end before anything else is stopped, even
# when the test failed; the last one added runs first.
on_cleanup() { CLEANUP_STEPS=("$*" "${CLEANUP_STEPS[@]}"); }

# Runs every step whatever failed before it: set -e is off in here.
cleanup() {
  local rc=$? step
  set +e
  trap - EXIT
  for step in "${CLEANUP_STEPS[@]}"; do eval "$step"; done
  if [ -n "$PROGRAM_PID" ]; then kill "$PROGRAM_PID" 2>/dev/null; fi
  # The server first: Wine's X11 connections then end before the display.
  timeout 30 wineserver -k 2>/dev/null
  stop_display
  if findmnt -rn -o TARGET | awk -v w="$WORK/" 'index($0, w) == 1 { found = 1 } END { exit !found }'; then
    echo "FAIL: still mounted below $WORK; left in place" >&2
    rc=1
  else
    rm -rf "$WORK"
  fi
  if [ "$rc" -eq 0 ] && [ "$FAILURES" -gt 0 ]; then rc=1; fi
  exit "$rc"
}
trap cleanup EXIT
stop_pid() { if [ -n "$1" ]; then kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; fi; return 0; }

skip() { echo "SKIP: $*"; exit "$SKIP"; }
# Tests that mount file systems of their own.
require_root() { [ "$(id -u)" -eq 0 ] || skip "needs root to mount file systems of its own"; }

fail() { echo "FAIL: $*" >&2; FAILURES=$((FAILURES + 1)); }
pass() { echo "ok: $*"; }
check_equal() {  # WHAT ACTUAL EXPECTED
  if [ "$2" == "$3" ]; then pass "$1"; else fail "$1: got [$2], expected [$3]"; fi
}

# Xvfb with openbox on it: without a window manager Wine waits 2 s for every
# window it hides or destroys. A display that doesn't come up or that openbox
# can't open is given up for a fresh one, a few times, saying what Xvfb and
# openbox logged.
start_display() {
  local attempt first=0
  for attempt in 1 2 3; do
    if start_xvfb "$first"; then
      HOME=$WORK XDG_CONFIG_HOME=$WORK/config XDG_CACHE_HOME=$WORK/cache openbox >"$WORK/openbox.log" 2>&1 &
      WM_PID=$!
      if wait_for 60 window_manager_running; then return 0; fi
      echo "openbox did not start on $DISPLAY (attempt $attempt of 3):" >&2
      sed 's/^/  /' "$WORK/openbox.log" >&2
    else
      echo "Xvfb did not start on :$DISPLAY_NUMBER (attempt $attempt of 3)" >&2
    fi
    echo "Xvfb logged:" >&2
    sed 's/^/  /' "$WORK/xvfb.log" >&2
    first=$((DISPLAY_NUMBER + 1))
    stop_display
  done
  exit 1
}
window_manager_running() {
  kill -0 "$WM_PID" 2>/dev/null && kill -0 "$XVFB_PID" 2>/dev/null || return 2
  [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *'window id'* ]]
}

# Xvfb on the first free display number from FIRST on, its output in
# xvfb.log. -noreset: a server whose last client leaves resets, and drops a
# client that was connecting meanwhile (openbox, while the probe comes and
# goes).
start_xvfb() {  # FIRST
  local number=$1
  while claim_display "$number"; do
    Xvfb ":$DISPLAY_NUMBER" -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp \
      3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if wait_for 30 xvfb_reported; then
      export DISPLAY=:$DISPLAY_NUMBER
      return 0
    fi
    grep -q -e 'server already running' -e 'already active for display' "$WORK/xvfb.log" || return 1
    # Held by a server that takes no lock.
    number=$((DISPLAY_NUMBER + 1))
    stop_display
  done
  echo "no free display number" >&2
  exit 1
}
xvfb_reported() {
  [ -s "$WORK/display" ] && return 0
  kill -0 "$XVFB_PID" 2>/dev/null || return 2
  return 1
}
# A server that reports its number through -displayfd takes no lock, and one
# in a network namespace of its own (the no-network test) sees none of the
# others' sockets: two could share a number, and with it the socket file and
# the compiled keymap. So each display is claimed here with the X servers'
# own lock file, a live process id in /tmp/.X<n>-lock, atomically.
claim_display() {  # FIRST
  local n
  for ((n = $1; n < 1000; n++)); do
    [ ! -e "/tmp/.X11-unix/X$n" ] || continue
    if (set -C; printf '%10d\n' $$ >"/tmp/.X$n-lock") 2>/dev/null; then
      DISPLAY_NUMBER=$n DISPLAY_LOCK=/tmp/.X$n-lock
      return 0
    fi
  done
  return 1
}
stop_display() {
  stop_pid "$WM_PID"
  stop_pid "$XVFB_PID"
  WM_PID= XVFB_PID=
  if [ -n "$DISPLAY_LOCK" ]; then rm -f "$DISPLAY_LOCK"; fi
  DISPLAY_LOCK=
}

# VERSION: winxp (NT layout) or win98. The server stays up to the end, so
# that the volatile HARDWARE and ComputerName values set here last.
start_prefix() {
  start_display
  mkdir -p "$WINEPREFIX"
  wineserver -p
  timeout 180 wineboot -i >/dev/null 2>&1 || { echo "wineboot failed or did not end (code $?)" >&2; exit 1; }
  timeout 60 wine winecfg -v "$1" >/dev/null 2>&1 || { echo "winecfg -v $1 failed or did not end (code $?)" >&2; exit 1; }
  mkdir -p "$DRIVE_C/velmora"
  cp "$VELMORA_EXE" "$DRIVE_C/velmora/velmora.exe"
  cp "$VELMORA_DRIVER_EXE" "$DRIVE_C/velmora/driver.exe"
}

# Wine's own MS Sans Serif, where the system has it, for a true picture.
install_wine_fonts() {
  local font
  for font in /usr/share/wine/fonts/sserif*.fon /usr/share/wine/fonts/marlett.ttf /usr/share/wine/fonts/tahoma*.ttf; do
    [ -e "$font" ] && cp "$font" "$DRIVE_C/windows/Fonts/"
  done
  return 0
}

# Imports registry text (REGEDIT4 form, UTF-8 here) read from standard
# input, written in CODE_PAGE, the system's ANSI code page (default cp1251).
set_registry() {  # [CODE_PAGE]
  { echo REGEDIT4; echo; cat; } | iconv -f utf-8 -t "${1:-cp1251}" | sed 's/$/\r/' >"$DRIVE_C/values.reg"
  timeout 60 wine regedit /S 'C:\values.reg' >/dev/null 2>&1 || { echo "regedit failed or did not end (code $?)" >&2; exit 1; }
  rm "$DRIVE_C/values.reg"
}

# Runs COMMAND every tenth of a second until it succeeds, for at most SECONDS.
wait_until() {  # SECONDS COMMAND...
  local until=$(($(date +%s%N) + $1 * 1000000000))
  until "${@:2}"; do
    [ "$(date +%s%N)" -lt "$until" ] || return 1
    sleep 0.1
  done
}

# The same, but giving up at once when COMMAND returns 2: it never will.
wait_for() {  # SECONDS COMMAND...
  local until=$(($(date +%s%N) + $1 * 1000000000)) rc
  while :; do
    rc=0
    "${@:2}" || rc=$?
    [ "$rc" -ne 0 ] || return 0
    [ "$rc" -ne 2 ] && [ "$(date +%s%N)" -lt "$until" ] || return 1
    sleep 0.1
  done
}

# Now, in milliseconds, for due times.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Waits until the time DUE (from now_ms) has passed, and a quarter second
# more for a timer due then to have had its turn.
wait_past() {  # DUE
  local left=$(($1 + 250 - $(now_ms)))
  if [ "$left" -gt 0 ]; then sleep "$((left / 1000)).$(printf '%03d' $((left % 1000)))"; fi
  return 0
}
# The program's timers: phase 1 of an unattended run starts 1000 ms after the
# window is shown, phase 2 500 ms after phase 1.
PHASE1_DELAY_MS=1000 PHASE2_DELAY_MS=500

# The program and the driver, each bounded so that a hang fails the test.
run_unattended() { timeout 60 wine "$PROGRAM" "$@" >/dev/null 2>&1; }
# The program in the background with these arguments.
start_unattended() {
  timeout 120 wine "$PROGRAM" "$@" >/dev/null 2>&1 &
  PROGRAM_PID=$!
}
# WINDOW_SHOWN is the time the window was first seen.
start_interactive() {
  timeout 300 wine "$PROGRAM" >/dev/null 2>&1 &
  PROGRAM_PID=$!
  drive wait-window 30000 || { echo "the window did not appear" >&2; exit 1; }
  WINDOW_SHOWN=$(now_ms)
}
# Its lines come with CR LF, the C runtime's text mode.
drive() {
  local rc=0
  timeout 60 wine 'C:\velmora\driver.exe' "$@" | tr -d '\r' | iconv -f cp1251 -t utf-8 || rc=$?
  if [ "$rc" -eq 124 ]; then echo "the driver did not end within 60 s: drive $*" >&2; fi
  return "$rc"
}
wait_for_exit() {  # the program's exit code, or 124 when it did not end in time
  local rc=0
  wait "$PROGRAM_PID" || rc=$?
  PROGRAM_PID=
  return "$rc"
}
# Closes the main window: the program must end with code 0.
close_and_expect_exit() {  # WHAT
  drive close || true
  local rc=0
  wait_for_exit || rc=$?
  check_equal "${1:+$1: }closing the window ends the program with code 0" "$rc" 0
}

# The window's controls go by their names (Button1, StaticText4, ...): the
# driver finds each one by its id in the program's own table of controls.
# The seven value fields in the order of the report: computer, system,
# address, processor, clock, memory, disks.
VALUE_FIELDS="StaticText1 StaticText2 StaticText3 StaticText4 StaticText5 StaticText6 StaticText7"
BUTTONS="Button1 Button2 Button3"

# Readers of the driver's 'controls' lines (tab-separated: name, class,
# place, size, style flags, text) on standard input.
text_of() { awk -F'\t' -v n="$1" '$1 == n { print $8 }'; }  # NAME
fields_of() {  # the value fields' texts, one a line
  awk -F'\t' -v list="$VALUE_FIELDS" '
    BEGIN { n = split(list, wanted, " ") }
    { text[$1] = $8 }
    END { for (i = 1; i <= n; i++) print text[wanted[i]] }'
}
states_of() {  # "enabled" or "disabled" for each button, on one line
  awk -F'\t' -v list="$BUTTONS" '
    BEGIN { n = split(list, wanted, " ") }
    { state[$1] = ($7 ~ /DISABLED/) ? "disabled" : "enabled" }
    END { for (i = 1; i <= n; i++) printf "%s%s", state[wanted[i]], (i < n ? " " : "\n") }'
}
# The same, read from the window now.
control_field() { drive controls | awk -F'\t' -v n="$1" -v c="$2" '$1 == n { print $c }'; }  # NAME COLUMN
value_fields() { drive controls | fields_of; }
button_states() { drive controls | states_of; }
field_shows() { [ "$(control_field "$1" 8)" == "$2" ]; }  # NAME TEXT
wait_for_field() { wait_until 30 field_shows "$@"; }  # NAME TEXT

# The error box of a failed run with TEXT, closed here.
expect_error_box() {  # WHAT TEXT
  local box
  drive wait-window 30000 || { fail "$1: no window"; return; }
  box=$(drive box 20000) || { fail "$1: no error box"; return; }
  check_equal "$1: error box" "$box" "$(printf 'title\tСбор данных\nowner\tTApplication\tСбор данных\nbutton\tОК\nline\t%s\nicon\tshown' "$2")"
  drive box-ok || true
}
# After the error box: the window still open with its buttons disabled;
# closing it ends the program with code 0.
expect_left_open() {  # WHAT
  if drive wait-gone 0; then fail "$1: the window closed"; fi
  check_equal "$1: buttons stay disabled" "$(button_states)" "disabled disabled disabled"
  close_and_expect_exit "$1"
}

# What the machine reports, the way the report writes it.
memory_megabytes() {
  "$PYTHON" -c 'import sys
kb = int(next(l.split()[1] for l in open("/proc/meminfo") if l.startswith("MemTotal:")))
print(round(kb * 1024 / 1046528))'
}
# The disks from C: on; the prefix has no D:, so C: alone.
disk_total() { disk_figure "$("$PYTHON" -c 'import os, sys; s = os.statvfs(sys.argv[1]); print(s.f_blocks * s.f_frsize)' "$DRIVE_C")"; }
# BYTES as the report writes a disk total: decimal units; three significant
# digits, halves away from zero on the figure as a person reads it; from
# 1000 on the scientific form 1,23E3; a decimal comma.
disk_figure() {  # BYTES
  "$PYTHON" - "$1" <<'EOF_PY'
import sys
from decimal import Decimal, ROUND_HALF_UP
total = int(sys.argv[1])
def three_digits(value):
    exact = Decimal(repr(value))
    rounded = exact.quantize(Decimal(1).scaleb(exact.adjusted() - 2), rounding=ROUND_HALF_UP).normalize()
    digits = "".join(map(str, rounded.as_tuple().digits))
    first = rounded.adjusted()  # power of ten of the first digit
    if first >= 3:
        rest = digits[1:].rstrip("0")
        return digits[0] + ("," + rest if rest else "") + "E" + str(first)
    return format(rounded, "f").replace(".", ",")
if total > 10**9:
    print(three_digits(total / 1e9) + "Гб")
elif total > 10**6:
    print(three_digits(total / 1e6) + "Мб")
else:
    print("Мб")
EOF_PY
}
# Wine answers the lookup of the host's own name with its interfaces'
# addresses, loopback left out.
ip_address() {
  local address
  address=$(hostname -I 2>/dev/null | tr ' ' '\n' | grep -m1 -E '^[0-9]+(\.[0-9]+){3}$' || true)
  echo "${address:-нет TCP/IP}"
}

# Compares a report with the expected lines 2 to 10 (UTF-8, from standard
# input) byte for byte in Windows-1251 with CR LF; line 1 holds the time of
# writing and is matched as a date and time.
check_report() {  # WHAT FILE
  local what=$1 file=$2
  if [ ! -f "$file" ]; then fail "$what: no report at $file"; return; fi
  { printf 'x\r\n'; sed 's/$/\r/'; } | iconv -f utf-8 -t cp1251 >"$WORK/expected"
  local first
  first=$(head -n1 "$file" | iconv -f cp1251 -t utf-8)
  if [[ "$first" =~ ^Данные\ на\ [0-9]{2}\.[0-9]{2}\.[0-9]{4}(\ [0-9]{1,2}:[0-9]{2}:[0-9]{2})?$'\r'$ ]]; then
    pass "$what: line 1"
  else
    fail "$what: line 1 is [$first]"
  fi
  if cmp -s <(tail -n +2 "$file") <(tail -n +2 "$WORK/expected"); then
    pass "$what: lines 2 to 10"
  else
    fail "$what: lines 2 to 10 differ (- expected, + written):"
    diff <(tail -n +2 "$WORK/expected" | od -An -tx1 -w16) <(tail -n +2 "$file" | od -An -tx1 -w16) >&2 || true
    diff <(tail -n +2 "$WORK/expected" | iconv -f cp1251) <(tail -n +2 "$file" | iconv -f cp1251) >&2 || true
  fi
}

INTEL_P4='Intel(R) Pentium(R) 4 CPU 2.40GHz'
P4_IDENTIFIER='x86 Family 15 Model 2 Stepping 7'
# An XP whose every probed value is plain text (REGEDIT4 lines for
# set_registry); cases add lines that change one value.
xp_registry() {
  cat <<REG
[-HKEY_LOCAL_MACHINE\Enum\Root\*PNP0C01\0000]

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="PC7"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion]
"ProductName"=-
"VersionNumber"=-

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion]
"ProductName"="Microsoft Windows XP"
"VersionNumber"=-
"CurrentVersion"="5.1"
; Windows XP has no numbers of the later systems.
"CurrentMajorVersionNumber"=-
"CurrentMinorVersionNumber"=-

[HKEY_LOCAL_MACHINE\Hardware\Description\System\CentralProcessor\0]
"VendorIdentifier"="GenuineIntel"
"ProcessorNameString"="$INTEL_P4"
"Identifier"="$P4_IDENTIFIER"
"MMXIdentifier"=-
"~MHz"=dword:00000960
REG
}

# Lines 2 to 10 of a report (UTF-8), for check_report.
report_lines() {  # COMPUTER SYSTEM PROCESSOR CLOCK_LINE [IP]
  cat <<EOF_REPORT
---------------------------------
Компьютер: $1
ОС       : $2
IP-адрес : ${5:-$(ip_address)}
Процессор: $3
$4
Память   : $(memory_megabytes) Мб
HDDs     : $(disk_total)
--------------------------------
EOF_REPORT
}
# The clock line from the registry's frequency, and from the timed loop.
clock_line() { echo "Частота  : $1 МГц"; }  # MHZ
rating_line() { echo "PR (~)   : $1 ~МГц"; }  # RATING
XP_SYSTEM='Microsoft Windows XP версия 5.1'
XP_PROCESSOR="Intel $INTEL_P4 $P4_IDENTIFIER"
XP_CLOCK=$(clock_line 2400)

# The About box as the driver reads it, its OK button's caption (the
# system's own) given as BUTTON.
about_box() {  # BUTTON
  cat <<EOF_BOX
title	Сбор сведений о компьютере
owner	TForm1	Сведения (мой сайт - www.velmora.example)
button	$1
line	Velmora v.2.3 для Win9X/ME/NT/XP
line	
line	   Разработка: команда Velmora, 2026
line	    support@velmora.example
line	
line	Прочтите ReadMe.txt для справки
line	
line	А также посетите сайт www.velmora.example
icon	none
EOF_BOX
}
