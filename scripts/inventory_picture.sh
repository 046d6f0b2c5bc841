#!/usr/bin/env bash
# Draws docs/inventory.png: the page velmora-inventory makes, in Russian,
# from three rounds of sample reports, some of the computers stale, as
# headless Chromium shows it with one computer's history panel open.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/native-only"
cmake -S "$root" --preset native-only >/dev/null
cmake --build "$build" -j "$(nproc)" --target velmora-inventory velmora-inventory-samples >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/share"
"$build/inventory/samples/velmora-inventory-samples" "$work/share" 36 12
# A fixed day, so that the picture does not change with the date it is drawn.
"$build/inventory/velmora-inventory" --lang ru --as-of 2027-01-10 --stale 240 --html "$work/inventory.html" -r \
  "$work/share" >/dev/null

# The click that opens the panel: a script of its own after the page's,
# let in by the hash that the page's policy is given for it.
python3 - "$work/inventory.html" <<'PY'
import base64, hashlib, sys
driver = """
document.addEventListener('DOMContentLoaded', function () {
  document.querySelectorAll('#inventory td.computer').forEach(function (cell) {
    if (cell.textContent === 'PC00003') cell.click();
  });
});
"""
digest = base64.b64encode(hashlib.sha256(driver.encode()).digest()).decode()
page = open(sys.argv[1], encoding="utf-8").read()
page = page.replace("script-src ", "script-src 'sha256-" + digest + "' ", 1)
at = page.rindex("</body>")
page = page[:at] + "<script>" + driver + "</script>\n" + page[at:]
open(sys.argv[1], "w", encoding="utf-8").write(page)
PY

sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)  # the sandbox refuses to start as root
mkdir -p "$root/docs"
chromium --headless --disable-gpu "${sandbox[@]}" --disable-background-networking \
  --disable-component-update --disable-sync --no-first-run --user-data-dir="$work/profile" \
  --hide-scrollbars --window-size=1366,900 --virtual-time-budget=3000 --screenshot="$root/docs/inventory.png" \
  "file://$work/inventory.html" 2>/dev/null
echo "wrote $root/docs/inventory.png"
