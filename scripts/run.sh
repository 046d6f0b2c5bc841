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

export WINEPREFIX="${WINEPREFIX:-$PWD/build/wine-run}" WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine takes its ANSI code page from the locale: ru_RU gives 1251. Given to
# Wine alone, as this shell started before install-deps.sh could make it.
in_russian() { env LC_ALL=ru_RU.UTF-8 "$@"; }
exe="$PWD/build/windows/velmora.exe"

xvfb= wm= display_file=
stop() {
  # The server first: Wine's X11 connections then end before the display.
  timeout 30 wineserver -k 2>/dev/null || true
  local pid
  for pid in $wm $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -z "$display_file" ] || rm -f "$display_file"
}
trap stop EXIT

own_display=
if [ -z "${DISPLAY:-}" ]; then
  # No display: the unattended run still needs one for its window. A free
  # number, and openbox on it, as on a desktop.
  own_display=yes
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  [ -s "$display_file" ] || { echo "run.sh: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$display_file")
  openbox >/dev/null 2>&1 &
  wm=$!
fi

drive_c="$WINEPREFIX/drive_c"
if [ ! -d "$drive_c" ]; then
  echo "Making the Wine prefix $WINEPREFIX"
  in_russian wineboot -i >/dev/null 2>&1
  in_russian wineserver -w
  # Wine's own MS Sans Serif, the font the window asks for.
  cp /usr/share/wine/fonts/sserif*.fon /usr/share/wine/fonts/marlett.ttf /usr/share/wine/fonts/tahoma*.ttf "$drive_c/windows/Fonts/"
fi

# The template's folder inside the prefix, where it is on drive C:.
folder=
case "$template" in
  [Cc]:\\*)
    path=$(tr '\\' '/' <<<"${template:3}")
    folder="$drive_c/$(dirname "$path")"
    mkdir -p "$folder"
    ;;
esac
name=$(basename "$(tr '\\' '/' <<<"$template")")
reports() { [ -z "$folder" ] || find "$folder" -maxdepth 1 -type f -name "*_$name" | sort; }
before=$(reports)

echo "Unattended run: velmora.exe \"$template\""
rc=0
in_russian timeout 120 wine "$exe" "$template" >/dev/null 2>&1 || rc=$?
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
  in_russian wine "$exe" >/dev/null 2>&1 || true
fi
exit "$rc"
