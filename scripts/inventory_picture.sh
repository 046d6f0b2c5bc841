#!/usr/bin/env bash
# Draws docs/inventory.png: the page velmora-inventory makes from a folder of
# sample reports, as headless Chromium shows it.
# Usage: scripts/inventory_picture.sh [BUILD_FOLDER]   (default build/native-inv)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/native-inv}"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j8 --target velmora-inventory velmora-inventory-samples >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/share"
"$build/inventory/samples/velmora-inventory-samples" "$work/share" 12
"$build/inventory/velmora-inventory" --html "$work/inventory.html" "$work/share" >/dev/null

sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)  # the sandbox refuses to start as root
mkdir -p "$root/docs"
chromium --headless --disable-gpu "${sandbox[@]}" --disable-background-networking \
  --disable-component-update --disable-sync --no-first-run --user-data-dir="$work/profile" \
  --hide-scrollbars --window-size=1600,760 --screenshot="$root/docs/inventory.png" \
  "file://$work/inventory.html" 2>/dev/null
echo "wrote $root/docs/inventory.png"
