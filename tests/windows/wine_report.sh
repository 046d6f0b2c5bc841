# Shared by the Wine tests that check a report (source it): what this
# machine's report must say, from rules of the tests' own, and a registry of
# an XP whose every probed value is known.
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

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

# Everything written anywhere on C: but the program and the Windows folders,
# one path (./...) a line.
written_on_c() { (cd "$DRIVE_C" && find . -type f ! -path './velmora/*' ! -path './windows/*' ! -path './users/*' \
  ! -path './ProgramData/*' ! -path './Program Files*' | sort); }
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
