#!/usr/bin/env bash
# The logon script of the zip, its two folders set as an administrator sets
# them, run by cmd.exe under the short date format of one locale: it makes
# the month's folder and the real program leaves its report there. First
# through WMIC, then without it, so that the month comes from %DATE% as
# that format writes it.
# usage: wine_logon_script.sh ru|us|iso|short   (needs VELMORA_LOGON_SCRIPT)
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"
: "${VELMORA_LOGON_SCRIPT:?}"

# sShortDate as the locale writes it, sDate its separator, iDate its order
# (0 month/day/year, 1 day/month/year, 2 year/month/day).
case "$1" in
ru) short='dd.MM.yyyy' separator='.' order=1 ;;
# Windows NT to XP wrote the US date after its day's name.
us) short='ddd MM/dd/yyyy' separator='/' order=0 ;;
iso) short='yyyy-MM-dd' separator='-' order=2 ;;
# A two-digit year.
short) short='d.M.yy' separator='.' order=1 ;;
*) echo "usage: $0 ru|us|iso|short" >&2; exit 2 ;;
esac

"$PYTHON" - "$VELMORA_LOGON_SCRIPT" <<'PY' && pass "ASCII with CR LF after every line" || fail "the script's bytes"
import sys
data = open(sys.argv[1], "rb").read()
assert data.endswith(b"\r\n") and data.count(b"\n") == data.count(b"\r\n"), "a line end without CR"
assert max(data) < 0x80, "a byte outside ASCII"
PY

start_prefix winxp
xp_registry | set_registry
set_registry <<REG
[HKEY_CURRENT_USER\Control Panel\International]
"sShortDate"="$short"
"sDate"="$separator"
"iDate"="$order"
REG
mkdir -p "$DRIVE_C/reports"
sed 's/^set VELMORA=.*/set VELMORA=C:\\velmora\r/; s/^set REPORTS=.*/set REPORTS=C:\\reports\r/' \
  "$VELMORA_LOGON_SCRIPT" >"$DRIVE_C/velmora/logon.bat"

# The month as this machine's clock has it around the run: a run at the
# turn of a month may take either.
month_now() { date +%Y-%m; }
run_script() {  # WHAT
  local what=$1 before after rc=0
  rm -rf "$DRIVE_C/reports"/*
  before=$(month_now)
  timeout 120 wine cmd /c 'C:\velmora\logon.bat' >"$WORK/logon.out" 2>&1 || rc=$?
  after=$(month_now)
  check_equal "$what: the script's exit code" "$rc" 0
  local made
  made=$(cd "$DRIVE_C/reports" && find . -name '*_inv.txt' | sort | tr '\n' ' ')
  if [ "$made" == "./$before/PC7_inv.txt " ] || [ "$made" == "./$after/PC7_inv.txt " ]; then
    pass "$what: the report in the month's folder $before"
  else
    fail "$what: reports [$made], expected ./$before/PC7_inv.txt; the script said: $(tr -d '\r' <"$WORK/logon.out")"
  fi
}
# What %DATE% gives here, so that a failure shows the format it was.
timeout 60 wine cmd /c 'echo %DATE%' >"$WORK/date.out" 2>&1 || true
echo "%DATE% is $(tr -d '\r' <"$WORK/date.out")"
run_script "through WMIC ($short)"
# A system without WMIC, as Windows 2000 and XP Home are.
wmic=$DRIVE_C/windows/system32/wbem/wmic.exe
[ -e "$wmic" ] || fail "no WMIC to take away at $wmic"
mv "$wmic" "$WORK/wmic.exe"
[ "$(timeout 60 wine cmd /c 'wmic os get LocalDateTime' 2>/dev/null | tr -d '\0\r' | grep -c '^[0-9]')" -eq 0 ] ||
  fail "WMIC still answers"
run_script "from %DATE% ($short)"
