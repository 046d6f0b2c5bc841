#!/usr/bin/env bash
# The Windows build of velmora-inventory over a share that a hostile user
# filled, through a drive letter and through the share's UNC name: files
# named like devices (COM1.txt, AUX.txt, "COM1 .txt", NUL.txt, nul.x.txt,
# CON.txt) are read as the reports they are, without waiting on a port or
# the console, and a pipe is skipped without waiting on it; a temporary left
# by a killed run is removed; one output under two spellings that differ in
# letter case is a usage error with nothing written. Every run has a time
# limit, so that a hang fails the test.
# Needs VELMORA_INVENTORY_EXE (the Windows tool) and VELMORA_INVENTORY_SAMPLES
# (the native sample writer).
source "$(dirname "$0")/wine_prefix.sh"
: "${VELMORA_INVENTORY_EXE:?}" "${VELMORA_INVENTORY_SAMPLES:?}"

start_prefix winxp
cp "$VELMORA_INVENTORY_EXE" "$DRIVE_C/velmora/velmora-inventory.exe"
share=$WORK/share
mkdir -p "$share" "$WORK/samples" "$WORK/out"
ln -s "$share" "$WINEPREFIX/dosdevices/s:"
ln -s "$WORK/out" "$WINEPREFIX/dosdevices/t:"
# The same share as \\server\share too, as Wine maps UNC paths.
mkdir -p "$WINEPREFIX/dosdevices/unc/server"
ln -s "$share" "$WINEPREFIX/dosdevices/unc/server/share"
"$VELMORA_INVENTORY_SAMPLES" "$WORK/samples" 6
names=(COM1.txt AUX.txt 'COM1 .txt' NUL.txt nul.x.txt CON.txt)
for i in "${!names[@]}"; do
  cp "$WORK/samples/PC0000$((i + 1))_inv.txt" "$share/${names[$i]}"
done
mkfifo "$share/zz.txt"  # a pipe: skipped at once
dead=.velmora-inventory-00000000000000d1.tmp
printf 'half a table' >"$WORK/out/$dead"

# In English, which the messages below are; the prefix runs in Russian.
run() { timeout 60 wine 'C:\velmora\velmora-inventory.exe' --lang en "$@" >"$WORK/stdout" 2>"$WORK/stderr"; }

rc=0
run --csv 'T:\table.csv' --html 'T:\table.html' 'S:\' || rc=$?
check_equal "exit status" "$rc" 1
check_equal "summary" "$(tr -d '\r' <"$WORK/stdout")" "6 reports read, 1 skipped"
check_equal "messages" "$(tr -d '\r' <"$WORK/stderr")" 'velmora-inventory: S:\zz.txt: skipped: not a regular file'
files=$(tail -n +2 "$WORK/out/table.csv" | tr -d '\r' | awk -F, '{print $1 "=" $NF}' | sort | tr '\n' ';')
check_equal "each device-named file read as the file it is" "$files" \
  "PC00001=COM1.txt;PC00002=AUX.txt;PC00003=COM1 .txt;PC00004=NUL.txt;PC00005=nul.x.txt;PC00006=CON.txt;"
check_equal "the dead run's temporary removed" "$(ls -A "$WORK/out" | tr '\n' ' ')" "table.csv table.html "

rc=0
run --csv 'T:\table.csv' '\\server\share' || rc=$?
check_equal "from the share's UNC name: exit status" "$rc" 1
files=$(tail -n +2 "$WORK/out/table.csv" | tr -d '\r' | awk -F, '{print $1 "=" $NF}' | sort | tr '\n' ';')
check_equal "from the share's UNC name: each device-named file read" "$files" \
  "PC00001=COM1.txt;PC00002=AUX.txt;PC00003=COM1 .txt;PC00004=NUL.txt;PC00005=nul.x.txt;PC00006=CON.txt;"

rm "$WORK/out"/*
rc=0
run --csv 'T:\Same.csv' --html 't:\SAME.CSV' 'S:\' || rc=$?
check_equal "two spellings: exit status" "$rc" 2
check_equal "two spellings: message" "$(tr -d '\r' <"$WORK/stderr" | head -n1)" \
  "velmora-inventory: --csv and --html name the same file"
check_equal "two spellings: nothing written" "$(ls -A "$WORK/out")" ""
