# Shared by the Wine tests that run the program (source it): starting and
# ending it, and its window, error box and About box as the test driver reads
# them.
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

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
