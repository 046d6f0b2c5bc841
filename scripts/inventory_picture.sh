#!/usr/bin/env bash
# Draws docs/inventory.png: the page velmora-inventory makes from a folder of
# sample reports, some of them stale, as headless Chromium shows it.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/native-only"
cmake -S "$root" --preset native-only >/dev/null
cmake --build "$build" -j "$(nproc)" --target velmora-inventory velmora-inventory-samples >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/share"
"$build/inventory/samples/velmora-inventory-samples" "$work/share" 12
# A fixed day, so that the picture does not change with the date it is drawn.
"$build/inventory/velmora-inventory" --as-of 2027-01-10 --stale 240 --html "$work/inventory.html" "$work/share" >/dev/null

sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)  # the sandbox refuses to start as root
mkdir -p "$root/docs"
chromium --headless --disable-gpu "${sandbox[@]}" --disable-background-networking \
  --disable-component-update --disable-sync --no-first-run --user-data-dir="$work/profile" \
  --hide-scrollbars --window-size=2140,720 --screenshot="$root/docs/inventory.png" \
  "file://$work/inventory.html" 2>/dev/null
echo "wrote $root/docs/inventory.png"
