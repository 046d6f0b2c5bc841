#!/usr/bin/env bash
# Takes a picture of the main window after a collection, under Xvfb and Wine,
# for docs/window.png.
# usage: scripts/screenshot.sh   (builds build/windows first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" --preset windows >/dev/null
cmake --build "$root/build/windows" -j "$(nproc)" --target velmora velmora_test_driver >/dev/null
build=$root/build/windows
export VELMORA_EXE=$build/velmora.exe VELMORA_DRIVER_EXE=$build/velmora_test_driver.exe
source "$root/tests/windows/wine_window.sh"
source "$root/tests/windows/wine_report.sh"

start_prefix winxp
install_wine_fonts
# Wine draws the frame itself, the same on every desktop; openbox only
# places the window.
{ xp_registry; cat <<'REG'
[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Decorated"="N"
REG
} | set_registry
start_interactive
drive click Button1
drive wait-enabled Button1 30000
window=$(xdotool search --onlyvisible --name '^Сведения' | head -n1)
# Painting has ended when two pictures in a row are the same.
grab() { import -window "$window" rgb:- | md5sum; }
last=$(grab)
for _ in $(seq 50); do
  now=$(grab)
  [ "$now" != "$last" ] || break
  last=$now
done
mkdir -p "$root/docs"
import -window "$window" "$root/docs/window.png"
close_and_expect_exit
echo "wrote $root/docs/window.png"
