#!/usr/bin/env bash
# Takes a picture of the main window after a collection, under Xvfb and Wine,
# for docs/window.png.
# usage: scripts/screenshot.sh [WINDOWS_BUILD_DIR]   (default build/windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/windows}" && pwd)
export VELMORA_EXE=$build/velmora.exe VELMORA_DRIVER_EXE=$build/velmora_test_driver.exe
source "$root/tests/windows/wine_lib.sh"

start_prefix winxp
install_wine_fonts
# No window manager runs on the display: Wine draws the frame itself.
{ xp_registry; cat <<'REG'
[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"
REG
} | set_registry
start_interactive
drive click 11
drive wait-enabled 11 30000
# Let the last texts paint.
sleep 1
window=$(xdotool search --onlyvisible --name '^Сведения' | head -n1)
mkdir -p "$root/docs"
import -window "$window" "$root/docs/window.png"
drive close
wait_for_exit || true
echo "wrote $root/docs/window.png"
