#!/usr/bin/env bash
# Builds velmora.exe and runs it under Wine: first unattended with a report
# template, printing the per-computer report that this run wrote; then, when
# a display is there, interactively in its window. Installs what is missing
# first (as root). Ends with the unattended run's exit code, or 1 when it
# wrote no report and none was there.
#   scripts/run.sh [TEMPLATE]   TEMPLATE defaults to C:\velmora\inv.txt;
#                               quote it: scripts/run.sh 'C:\reports\inv.txt'
set -euo pipefail
cd "$(dirname "$0")/.."

template="${1:-C:\\velmora\\inv.txt}"
if [[ "$template" != *\\* ]]; then
  echo "run.sh: the template \"$template\" has no backslash; the shell takes them out unless it is quoted:" >&2
  echo "  scripts/run.sh 'C:\\reports\\inv.txt'" >&2
  exit 2
fi

bash scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"

# The prefix is kept between runs; the display, the window manager and the
# server are the Wine tests' own, and go at the end.
export VELMORA_WINE_PREFIX="${WINEPREFIX:-$PWD/build/wine-run}"
source tests/windows/wine_prefix.sh
exe="$PWD/build/windows/velmora.exe"

own_display=
if [ -z "${DISPLAY:-}" ]; then
  # No display: the unattended run still needs one for its window.
  own_display=yes
  start_display
fi

if [ ! -d "$DRIVE_C" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  timeout 180 wineboot -i >/dev/null 2>&1
  timeout 60 wineserver -w
  install_wine_fonts
fi

# The template's folder inside the prefix, where it is on drive C:.
folder=
case "$template" in
  [Cc]:\\*)
    path=$(tr '\\' '/' <<<"${template:3}")
    folder="$DRIVE_C/$(dirname "$path")"
    mkdir -p "$folder"
    ;;
esac
name=$(basename "$(tr '\\' '/' <<<"$template")")
reports() { [ -z "$folder" ] || find "$folder" -maxdepth 1 -type f -name "*_$name" | sort; }
before=$(reports)

echo "Unattended run: velmora.exe \"$template\""
rc=0
timeout 120 wine "$exe" "$template" >/dev/null 2>&1 || rc=$?
echo "exit code $rc"
if [ -z "$folder" ]; then
  echo "The template is not on drive C: of the prefix; look for *_$name there."
else
  written=$(comm -13 <(echo "$before") <(reports) | sed '/^$/d')
  if [ -n "$written" ]; then
    while IFS= read -r report; do
      echo "The report this run wrote, $report:"
      iconv -f CP1251 -t UTF-8 "$report"
    done <<<"$written"
  elif [ -n "$before" ]; then
    echo "A report for this computer already existed, so nothing was written (a report is never overwritten):"
    echo "$before"
    echo "Remove it, or give another template, to write a new one."
  else
    echo "No report was written."
    [ "$rc" -ne 0 ] || rc=1
  fi
fi

if [ -z "$own_display" ]; then
  echo "Interactive run in a window: press «Собрать сведения», then close the window (its × button or Alt+F4) to finish."
  wine "$exe" >/dev/null 2>&1 || true
fi
exit "$rc"
