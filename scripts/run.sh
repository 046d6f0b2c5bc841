#!/usr/bin/env bash
# Builds velmora.exe and runs it under Wine: first unattended with a report
# template (writing the per-computer report), then, when a display is there,
# interactively in its window. Installs what is missing first.
#   scripts/run.sh [TEMPLATE]   TEMPLATE defaults to C:\velmora\inv.txt
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build build/windows -j "$(nproc)"

export WINEPREFIX="${WINEPREFIX:-$PWD/build/wine-run}" WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=ru_RU.UTF-8
template="${1:-C:\\velmora\\inv.txt}"
exe="$PWD/build/windows/velmora.exe"

own_display=""
if [ -z "${DISPLAY:-}" ]; then
  # No display: the unattended run still needs one for its window.
  Xvfb :97 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  own_display=$!
  export DISPLAY=:97
  sleep 1
fi
trap '[ -n "$own_display" ] && kill "$own_display" 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT

[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1
drive_c="$WINEPREFIX/drive_c"
case "$template" in
  C:\\*|c:\\*) mkdir -p "$drive_c/$(dirname "$(echo "${template:3}" | tr '\\' '/')")" ;;
esac

echo "Unattended run: velmora.exe \"$template\""
rc=0
timeout 120 wine "$exe" "$template" || rc=$?
echo "exit code $rc; the report:"
find "$drive_c" -maxdepth 3 -name "*_$(basename "$(echo "$template" | tr '\\' '/')")" -print0 |
  while IFS= read -r -d '' report; do
    echo "== $report"
    iconv -f CP1251 -t UTF-8 "$report"
  done

if [ -z "$own_display" ]; then
  echo "Interactive run in a window (close it to finish)"
  wine "$exe"
fi
