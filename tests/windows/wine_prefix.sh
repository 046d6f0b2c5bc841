# Shared by the Wine tests and scripts (source it): a 32-bit Wine prefix,
# thrown away at the end unless VELMORA_WINE_PREFIX names one to keep, on a
# display of its own with a window manager; the program and the test driver
# copied into it; the checks' words (pass, fail, skip); waits; and the
# clean-up of everything started here, in steps that no failure skips.
# start_prefix needs VELMORA_EXE and VELMORA_DRIVER_EXE; VELMORA_PYTHON names
# the Python found at configure time.
set -euo pipefail
# Sourced once, whichever library sources it first.
[ -z "${VELMORA_WINE_PREFIX_SOURCED:-}" ] || return 0
VELMORA_WINE_PREFIX_SOURCED=yes

PYTHON=${VELMORA_PYTHON:-python3}
PROGRAM='C:\velmora\velmora.exe'
WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmora-wine.XXXXXX")
export WINEPREFIX=${VELMORA_WINE_PREFIX:-$WORK/prefix} WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The server's socket folder and every other temporary file go with WORK.
mkdir "$WORK/tmp"
export TMPDIR=$WORK/tmp
# Wine takes the ANSI code page from the locale: ru_RU gives 1251. Quietly: a
# shell that started before the locale was made can't take it itself, Wine can.
export LC_ALL=ru_RU.UTF-8 2>/dev/null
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
# in a network namespace of its own (the no-network and SMB share tests)
# sees none of the others' sockets: two could share a number, and with it
# the socket file and the compiled keymap. So each display is claimed here
# with the X servers' own lock file, a live process id in /tmp/.X<n>-lock,
# atomically.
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
  : "${VELMORA_EXE:?}" "${VELMORA_DRIVER_EXE:?}"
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
