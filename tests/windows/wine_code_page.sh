#!/usr/bin/env bash
# The window on a Western system (code page 1252): every text, read back as
# Unicode, is the Russian one; a value mixing the system's text and the
# program's shows both right; the report keeps the bytes as they came; the
# About box and the error box read right too.
# With VELMORA_SCREENSHOT=FILE.png it also saves a picture of the window.
source "$(dirname "$0")/wine_window.sh"
source "$(dirname "$0")/wine_report.sh"
export LC_ALL=en_US.UTF-8

# The driver's texts as the windows hold them, in UTF-8.
drive_utf8() { timeout 60 wine 'C:\velmora\driver.exe' --utf8 "$@" | tr -d '\r'; }
texts_of() { awk -F'\t' '{ print $1 "\t" $8 }'; }

start_prefix winxp
install_wine_fonts
# "É" is a letter of 1252 whose byte is "Й" in 1251.
set_registry cp1252 <<'REG'
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\ComputerName\ComputerName]
"ComputerName"="PC7"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion]
"ProductName"="Microsoft Windows XP Édition"
"VersionNumber"=-
"CurrentVersion"="5.1"
"CurrentMajorVersionNumber"=-
"CurrentMinorVersionNumber"=-
REG
start_interactive

check_equal "control texts" "$(drive_utf8 controls | texts_of)" "$(cat <<'EOF_TEXTS'
Bevel1	
Label1	CPU
Label2	Частота (МГц)
Label3	RAM
Label4	HDDs
Label5	IP-адрес
Label6	Компьютер
Label7	OC
Label8	Мб
Label9	Мб
Button1	Собрать сведения
StaticText2	
StaticText3	
StaticText4	
StaticText5	
StaticText6	
StaticText7	
Button2	Сохранить в файле  C:\SystemData.txt
Button3	О...
StaticText1	
EOF_TEXTS
)"
window=$(drive_utf8 window)
check_equal "window caption" "$(awk -F'\t' '$1 == "title" { print $2 }' <<<"$window")" \
  "Сведения (мой сайт - www.velmora.example)"
check_equal "taskbar window title" "$(awk -F'\t' '$1 == "owner" { print $3 }' <<<"$window")" "Сбор данных"

drive click Button1
drive wait-enabled Button1 30000 || fail "the collection did not end"
after=$(drive_utf8 controls)
check_equal "system field: the system's text and the program's" "$(text_of StaticText2 <<<"$after")" \
  "Microsoft Windows XP Édition версия 5.1"
check_equal "address field" "$(text_of StaticText3 <<<"$after")" "$(ip_address)"
check_equal "disk unit" "$(text_of Label9 <<<"$after")" "$(disk_total | sed 's/^[0-9,E]*//')"
check_equal "clock caption" "$(text_of Label2 <<<"$after")" "Частота (МГц)"
if [ -n "${VELMORA_SCREENSHOT:-}" ]; then import -display "$DISPLAY" -window root "$VELMORA_SCREENSHOT"; fi

# The report: the program's texts in 1251, the system's values in its 1252.
drive click Button2
report=$DRIVE_C/SystemData.txt
if [ -f "$report" ]; then
  expected=$("$PYTHON" - "$after" <<'EOF_PY'
import sys
fields = {line.split("\t")[0]: line.split("\t")[7] for line in sys.argv[1].splitlines()}
program = lambda text: text.encode("cp1251")
system = lambda text: text.encode("cp1252")
lines = [
    b"-" * 33,
    program("Компьютер: ") + system(fields["StaticText1"]),
    program("ОС       : ") + system("Microsoft Windows XP Édition") + program(" версия ") + system("5.1"),
    program("IP-адрес : ") + program(fields["StaticText3"]) if fields["StaticText3"] == "нет TCP/IP" else program("IP-адрес : ") + system(fields["StaticText3"]),
    program("Процессор: ") + system(fields["StaticText4"]),
    program("Частота  : ") + system(fields["StaticText5"]) + program(" МГц"),
    program("Память   : ") + system(fields["StaticText6"]) + program(" Мб"),
    program("HDDs     : ") + system(fields["StaticText7"]) + program(fields["Label9"]),
    b"-" * 32,
]
sys.stdout.write(b"".join(line + b"\r\n" for line in lines).hex())
EOF_PY
)
  check_equal "report lines 2 to 10, byte for byte" "$(tail -n +2 "$report" | od -An -tx1 -v | tr -d ' \n')" "$expected"
else
  fail "no report at $report"
fi

drive_utf8 post-click Button3
box=$(drive_utf8 box 10000) || fail "no About box"
check_equal "About box" "$(sed 's/^button\t.*/button\tOK/' <<<"$box")" "$(about_box OK)"
drive box-ok
close_and_expect_exit "interactive run"

# The error box: a path from the command line, in the system's code page,
# under the program's Russian title. The folder does not exist.
start_unattended 'C:\Données\inv.txt'
drive wait-window 30000 || fail "the window of the unattended run did not appear"
box=$(drive_utf8 box 30000) || fail "no error box"
check_equal "error box" "$(sed 's/^button\t.*/button\tOK/' <<<"$box")" "$(cat <<'EOF_BOX'
title	Сбор данных
owner	TApplication	Сбор данных
button	OK
line	Cannot create file C:\Données\PC7_inv.txt.
icon	shown
EOF_BOX
)"
drive box-ok
close_and_expect_exit "unattended run after the error box"
