#!/usr/bin/env bash
# cmake --install into a folder of its own: the tool in bin and its manual
# page in share/man/man1, nothing else. The installed tool runs, and the
# page renders without a warning, names the tool's version, and documents
# every option and exit status that the tool's own --help lists.
# Usage: install_check.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
source "$(dirname "$0")/checks.sh" install

"$cmake" --install "$build" --prefix "$work/root" >"$work/install.log"
check_equal "installed files" "$(cd "$work/root" && find . ! -type d | sort | tr '\n' ' ')" \
  "./bin/velmora-inventory ./share/man/man1/velmora-inventory.1 "
tool=$work/root/bin/velmora-inventory
page=$work/root/share/man/man1/velmora-inventory.1
[ -x "$tool" ] && [ -f "$page" ] || { echo "FAIL: nothing to check" >&2; exit 1; }

# The page is in English: so is the help it is held to.
export LC_ALL=C.UTF-8
version=$("$tool" --version)
check_equal "page's version" "$(grep -m1 '^\.TH' "$page" | cut -d'"' -f2)" "$version"
"$tool" --help >"$work/help"

groff -man -Tutf8 -ww -z "$page" 2>"$work/warnings" || fail "groff failed on the page"
check_equal "groff warnings" "$(cat "$work/warnings")" ""
# Wide enough that no tag or line is broken.
MANWIDTH=200 man -P cat -l "$page" >"$work/rendered" 2>"$work/man.log" || fail "man -l failed: $(cat "$work/man.log")"
section() {  # NAME: the rendered lines of that section
  awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' "$work/rendered"
}
for name in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES; do
  grep -qx "$name" "$work/rendered" && pass "section $name" || fail "no section $name"
done

# The options of --help: the indented lines that begin with a dash, every
# name before the description (-r, --recursive).
options=$(grep -E '^  +-' "$work/help" | sed -E 's/^ +//; s/  .*//' | grep -oE '(^|[ ,])--?[a-z0-9][a-z0-9-]*' | tr -d ' ,')
[ -n "$options" ] || fail "no option found in --help"
section OPTIONS >"$work/options"
for option in $options; do
  # A tag line of the section: indented once, the option among its names.
  if grep -qE "^ {7}([^ ].*, )?$option( |,|$)" "$work/options"; then pass "option $option"; else fail "option $option not in OPTIONS"; fi
done
# The statuses of --help's "Exit status: 0 ..., 1 ..., 2 ..." text.
statuses=$(sed -n '/^Exit status:/,$p' "$work/help" | tr '\n' ' ' | grep -oE '(: |, )[0-9]+ ' | tr -dc '0-9\n')
[ -n "$statuses" ] || fail "no exit status found in --help"
section "EXIT STATUS" >"$work/statuses"
for status in $statuses; do
  grep -qE "^ {7}$status( |$)" "$work/statuses" && pass "exit status $status" || fail "exit status $status not in EXIT STATUS"
done
[ "$failures" -eq 0 ]
