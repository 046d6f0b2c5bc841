#!/usr/bin/env bash
# The main window as the system sees it: every control against the layout
# table, the frame and its owner, minimising, the About box, and the version
# block and icons of the program file.
source "$(dirname "$0")/wine_window.sh"

start_prefix winxp
start_interactive

# name, class, left, top, width, height, style flags, text: in creation order,
# which is also the order of the keyboard focus.
STATIC_TEXT='CHILD VISIBLE SS_CENTER SS_NOPREFIX SS_SUNKEN EX_STATICEDGE'
LABEL='CHILD VISIBLE SS_LEFTNOWORDWRAP'
expected_controls=$(cat <<EOF_TABLE
Bevel1	Static	5	45	364	124	CHILD VISIBLE SS_OWNERDRAW	
Label1	Static	17	102	22	13	$LABEL	CPU
Label2	Static	13	145	72	13	$LABEL	Частота (МГц)
Label3	Static	147	145	24	13	$LABEL	RAM
Label4	Static	249	145	29	13	$LABEL	HDDs
Label5	Static	221	53	43	13	$LABEL	IP-адрес
Label6	Static	17	54	58	13	$LABEL	Компьютер
Label7	Static	19	77	15	13	$LABEL	OC
Label8	Static	220	146	15	13	$LABEL	Мб
Label9	Static	334	146	15	13	$LABEL	Мб
Button1	Button	5	8	106	31	CHILD VISIBLE TABSTOP BS_DEFPUSHBUTTON	Собрать сведения
StaticText2	Static	41	76	320	18	$STATIC_TEXT	
StaticText3	Static	267	52	94	18	$STATIC_TEXT	
StaticText4	Static	41	98	320	34	$STATIC_TEXT	
StaticText5	Static	89	143	50	18	$STATIC_TEXT	
StaticText6	Static	175	143	42	17	$STATIC_TEXT	
StaticText7	Static	282	143	48	18	$STATIC_TEXT	
Button2	Button	113	8	195	31	CHILD VISIBLE TABSTOP BS_PUSHBUTTON	Сохранить в файле  C:\\SystemData.txt
Button3	Button	310	8	57	30	CHILD VISIBLE TABSTOP BS_PUSHBUTTON	О...
StaticText1	Static	84	52	129	21	$STATIC_TEXT	
EOF_TABLE
)
actual_controls=$(drive controls)
if [ "$actual_controls" == "$expected_controls" ]; then
  pass "controls: kind, place, style and text of all 20"
else
  fail "controls differ (- expected, + on screen):"
  diff <(echo "$expected_controls") <(echo "$actual_controls") >&2 || true
fi

window=$(drive window)
value() { awk -F'\t' -v key="$1" '$1 == key { sub(/^[^\t]*\t/, ""); print }' <<<"$window"; }
check_equal "window class" "$(value class)" "TForm1"
check_equal "window caption" "$(value title)" "Сведения (мой сайт - www.velmora.example)"
check_equal "client area" "$(value client)" $'372\t172'
# A single fixed border with system menu and minimise box: no sizing frame, no maximise box.
check_equal "window frame" "$(value flags)" "VISIBLE BORDER DLGFRAME SYSMENU MINIMIZEBOX EX_WINDOWEDGE"
read -r dx dy <<<"$(value offcentre)"
if [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]; then pass "centred on the screen"; else fail "off centre by $dx, $dy"; fi
# The taskbar button: an unowned visible window, no tool window, titled with the application title.
check_equal "owner window" "$(value owner)" $'TApplication\tСбор данных\tvisible\tVISIBLE BORDER DLGFRAME SYSMENU MINIMIZEBOX EX_WINDOWEDGE'
check_equal "owner window has no owner" "$(value owner.owner)" "none"

window_shows() { [ "$(drive window | awk -F'\t' -v key="$1" '$1 == key { print $2 }')" == "$2" ]; }  # KEY VALUE
wait_for_window() { wait_until 10 window_shows "$@"; }
drive minimize
wait_for_window owner.minimized yes && pass "minimising minimises the taskbar window" || fail "not minimised"
wait_for_window visible no && pass "minimising hides the main window" || fail "main window still shown"
drive restore
wait_for_window visible yes && pass "restoring shows the main window again" || fail "main window not restored"

drive post-click Button3
box=$(drive box 10000) || fail "no About box"
# The OK button's caption is the system's own.
check_equal "About box" "$(sed 's/^button\t.*/button\tОК/' <<<"$box")" "$(about_box ОК)"
check_equal "About box has one button" "$(grep -c '^button' <<<"$box")" 1
drive box-ok
if drive box 1000 >/dev/null; then fail "About box still open after OK"; else pass "About box closes on OK"; fi

close_and_expect_exit

check_equal "version block" "$(drive version "$PROGRAM")" "$(cat <<'EOF_VERSION'
fixed.file	2.3.0.0
fixed.product	2.3.0.0
translation	0419	1251
string	CompanyName	Velmora, www.velmora.example
string	FileDescription	
string	FileVersion	2.3.0.0
string	InternalName	
string	LegalCopyright	Copyright (C) 2026 Velmora, www.velmora.example
string	LegalTrademarks	
string	OriginalFilename	
string	ProductName	Velmora
string	ProductVersion	2.3
string	Comments	Velmora: computer summary, www.velmora.example
EOF_VERSION
)"
# The program's icon first, with both sizes; then the window's. 16 colours each.
check_equal "icons" "$(drive icons "$PROGRAM")" $'group\t1\t32x32/16\t16x16/16\ngroup\t2\t32x32/16'
