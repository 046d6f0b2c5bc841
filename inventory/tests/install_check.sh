#!/usr/bin/env bash
# cmake --install into a folder of its own: the tool in bin, its manual
# pages in English and Russian, compressed, and its copyright and changelog,
# nothing else. The installed tool runs, and each page renders without a
# warning, names the tool's version, has the sections an administrator
# looks for, and documents every option and exit status that the tool's
# own --help in its language lists.
# Usage: install_check.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
source "$(dirname "$0")/checks.sh" install

"$cmake" --install "$build" --prefix "$work/root" >"$work/install.log"
check_equal "installed files" "$(cd "$work/root" && find . ! -type d | sort | tr '\n' ' ')" \
  "./bin/velmora-inventory ./share/doc/velmora-inventory/changelog.gz ./share/doc/velmora-inventory/copyright \
./share/man/man1/velmora-inventory.1.gz ./share/man/ru/man1/velmora-inventory.1.gz "
tool=$work/root/bin/velmora-inventory
[ -x "$tool" ] || { echo "FAIL: nothing to check" >&2; exit 1; }
export LC_ALL=C.UTF-8
version=$("$tool" --version | head -n1)

# PAGE LANGUAGE SECTION...: the page held to the help in LANGUAGE.
check_page() {
  local page=$1 language=$2 name
  shift 2
  [ -f "$page" ] || { fail "no page $page"; return; }
  check_equal "$language page's version" "$(zcat "$page" | grep -m1 '^\.TH' | cut -d'"' -f2)" "$version"
  "$tool" --lang "$language" --help >"$work/help"
  zcat "$page" | groff -k -man -Tutf8 -ww -z 2>"$work/warnings" || fail "groff failed on the $language page"
  check_equal "groff warnings on the $language page" "$(cat "$work/warnings")" ""
  # Wide enough that no tag or line is broken.
  MANWIDTH=200 man -P cat -l "$page" >"$work/rendered" 2>"$work/man.log" ||
    fail "man -l failed on the $language page: $(cat "$work/man.log")"
  for name in "$@"; do
    grep -qx "$name" "$work/rendered" && pass "$language section $name" || fail "no section $name in the $language page"
  done
  # The options of --help: the indented lines that begin with a dash, every
  # name before the description (-h, -?, --help).
  local options
  options=$(grep -E '^  +-' "$work/help" | sed -E 's/^ +//; s/  .*//' |
    grep -oE '(^|[ ,])--?[A-Za-z0-9?][a-z0-9-]*' | tr -d ' ,')
  [ -n "$options" ] || fail "no option found in the $language --help"
  section "$1" >"$work/options"
  for option in $options; do
    # A tag line of the section: indented once, the option among its names.
    if grep -qE "^ {7}([^ ].*, )?${option//\?/\\?}( |,|$)" "$work/options"; then
      pass "$language option $option"
    else
      fail "$language option $option not in $1"
    fi
  done
  # The statuses of --help's closing text ("Exit status: 0 ..., 1 ..."),
  # each a tag of the exit status section.
  local statuses status
  statuses=$(sed -n '/^\(Exit status\|Код выхода\):/,$p' "$work/help" | tr '\n' ' ' | grep -oE '(: |, )[0-9]+ ' | tr -dc '0-9\n')
  [ -n "$statuses" ] || fail "no exit status found in the $language --help"
  section "$2" >"$work/statuses"
  for status in $statuses; do
    grep -qE "^ {7}$status( |$)" "$work/statuses" && pass "$language exit status $status" ||
      fail "$language exit status $status not in $2"
  done
}
section() {  # NAME: the rendered lines of that section, up to the next heading
  awk -v name="$1" '/^[^ ]/ { inside = ($0 == name); next } inside' "$work/rendered"
}

check_page "$work/root/share/man/man1/velmora-inventory.1.gz" en \
  OPTIONS "EXIT STATUS" NAME SYNOPSIS DESCRIPTION COLUMNS ENVIRONMENT FILES EXAMPLES BUGS
check_page "$work/root/share/man/ru/man1/velmora-inventory.1.gz" ru \
  ПАРАМЕТРЫ "КОД ВЫХОДА" ИМЯ СИНТАКСИС ОПИСАНИЕ СТОЛБЦЫ ОКРУЖЕНИЕ ФАЙЛЫ ПРИМЕРЫ ОШИБКИ
[ "$failures" -eq 0 ]
