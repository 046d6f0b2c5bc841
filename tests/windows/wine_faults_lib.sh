# Shared by the fault tests (source it after nothing else): the program's
# controls by number, an XP registry to start each case from, unattended runs
# that stop in the error box, and file systems mounted for a test alone.
source "$(dirname "${BASH_SOURCE[0]}")/wine_lib.sh"

# The driver counts the controls in creation order.
LABEL2=3 LABEL9=10 BUTTON1=11 BUTTON2=18 BUTTON3=19
STATICTEXT1=20 STATICTEXT2=12 STATICTEXT3=13 STATICTEXT4=14 STATICTEXT5=15 STATICTEXT6=16 STATICTEXT7=17

MOUNTS=()
# Before wine_lib's clean-up removes the folders.
unmount_all() {
  local dir
  for dir in "${MOUNTS[@]}"; do
    umount "$dir" 2>/dev/null || umount -l "$dir" 2>/dev/null
  done
  return 0
}
on_cleanup unmount_all

mount_tmpfs() {  # DIR OPTIONS
  require_root
  mkdir -p "$1"
  mount -t tmpfs -o "$2" tmpfs "$1"
  MOUNTS+=("$1")
}


# The seven value fields, computer name first, one a line.
value_fields() {
  drive controls | awk -F'\t' -v list="$STATICTEXT1 $STATICTEXT2 $STATICTEXT3 $STATICTEXT4 $STATICTEXT5 $STATICTEXT6 $STATICTEXT7" '
    BEGIN { n = split(list, wanted, " ") }
    { text[$1] = $8 }
    END { for (i = 1; i <= n; i++) print text[wanted[i]] }'
}
button_states() {
  drive controls | awk -F'\t' -v list="$BUTTON1 $BUTTON2 $BUTTON3" '
    BEGIN { n = split(list, wanted, " ") }
    { state[$1] = ($7 ~ /DISABLED/) ? "disabled" : "enabled" }
    END { for (i = 1; i <= n; i++) printf "%s%s", state[wanted[i]], (i < n ? " " : "\n") }'
}

# The program in the background with these arguments, bounded like the rest.
start_unattended() {
  timeout 120 wine "$PROGRAM" "$@" >/dev/null 2>&1 &
  PROGRAM_PID=$!
}

# A run that failed: the error box with TEXT, closed here.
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
  drive close || true
  local rc=0
  wait_for_exit || rc=$?
  check_equal "$1: closing the window ends the program with code 0" "$rc" 0
}
