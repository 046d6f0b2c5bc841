#!/usr/bin/env bash
# The Windows build of velmora-inventory asked to write an output named like
# a device (NUL, CON.csv, E:\NUL.csv, lpt1.html, COM¹ with a blank and an
# extension, aux. with a trailing dot), each of --csv, --html and --changes:
# a usage error with exit status 2 and its message, and no file of that name
# nor any other made. A name that only resembles one (null.csv) is written.
# Needs VELMORA_INVENTORY_EXE (the Windows tool) and VELMORA_INVENTORY_SAMPLES
# (the native sample writer).
source "$(dirname "$0")/wine_prefix.sh"
: "${VELMORA_INVENTORY_EXE:?}" "${VELMORA_INVENTORY_SAMPLES:?}"

start_prefix winxp
cp "$VELMORA_INVENTORY_EXE" "$DRIVE_C/velmora/velmora-inventory.exe"
mkdir -p "$WORK/share" "$WORK/out"
ln -s "$WORK/share" "$WINEPREFIX/dosdevices/s:"
ln -s "$WORK/out" "$WINEPREFIX/dosdevices/e:"
"$VELMORA_INVENTORY_SAMPLES" "$WORK/share" 1
# Relative names land in the current folder, which is the outputs' folder.
cd "$WORK/out"

run() { timeout 60 wine 'C:\velmora\velmora-inventory.exe' --lang en "$@" 'S:\' >"$WORK/stdout" 2>"$WORK/stderr"; }

# option|name|the device it names
CASES=(
  '--csv|NUL|NUL'
  '--csv|CON.csv|CON'
  '--csv|E:\NUL.csv|NUL'
  '--html|lpt1.html|LPT1'
  '--html|E:\prn.x.html|PRN'
  '--changes|Com¹ .csv|COM¹'
  '--changes|aux.|AUX'
)
for row in "${CASES[@]}"; do
  IFS='|' read -r option name device <<<"$row"
  rc=0
  run "$option" "$name" || rc=$?
  check_equal "$name: exit status" "$rc" 2
  check_equal "$name: message" "$(tr -d '\r' <"$WORK/stderr")" \
    "velmora-inventory: $option: \"$name\" means the device $device in Windows, not a file
Try 'velmora-inventory --help'."
  check_equal "$name: nothing made" "$(ls -A "$WORK/out")" ""
  rm -f -- "$WORK/out"/* "$WORK/out"/.[!.]*
done

rc=0
run --csv null.csv --html 'E:\nul-report.html' || rc=$?
check_equal "names like a device's: exit status" "$rc" 0
check_equal "names like a device's: written" "$(LC_ALL=C ls -A "$WORK/out" | tr "\n" " ")" "nul-report.html null.csv "
