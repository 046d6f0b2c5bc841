#!/usr/bin/env bash
# cpack -G DEB into a folder of its own, the package read back with
# dpkg-deb: its name, version and architecture, exactly the tool, its
# manual pages, copyright and changelog under /usr, and a Depends line that
# names the package of every library the tool loads (found here through ldd
# and dpkg -S, not by the packaging tools). The tool unpacked from it runs
# and tells the package's version. Lintian finds no error or warning.
# Usage: package_check.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 version=$3
source "$(dirname "$0")/checks.sh" package

(cd "$work" && "$cpack" -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log") ||
  { cat "$work/cpack.log" >&2; exit 1; }
packages=("$work"/out/*.deb)
check_equal "one package" "${#packages[@]}" 1
deb=${packages[0]}
architecture=$(dpkg --print-architecture)
check_equal "file name" "$(basename "$deb")" "velmora-inventory_${version}_$architecture.deb"
check_equal "package" "$(dpkg-deb -f "$deb" Package)" velmora-inventory
check_equal "version" "$(dpkg-deb -f "$deb" Version)" "$version"
check_equal "architecture" "$(dpkg-deb -f "$deb" Architecture)" "$architecture"
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb -I failed"
check_equal "files" "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort | tr '\n' ';')" \
  "-rw-r--r-- ./usr/share/doc/velmora-inventory/changelog.gz;-rw-r--r-- ./usr/share/doc/velmora-inventory/copyright;\
-rw-r--r-- ./usr/share/man/man1/velmora-inventory.1.gz;-rw-r--r-- ./usr/share/man/ru/man1/velmora-inventory.1.gz;\
-rwxr-xr-x ./usr/bin/velmora-inventory;"
# Errors and warnings alone: the informational tags are advice.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(grep -v 'root privileges' "$work/lintian.log")"
grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian found the tags above"
pass "lintian finds no error or warning"

dpkg-deb -x "$deb" "$work/root"
tool=$work/root/usr/bin/velmora-inventory
check_equal "unpacked tool runs" "$("$tool" --version 2>&1)" "velmora-inventory $version
Copyright (C) 2026 Velmora"
# Which package holds each library the tool loads; /lib and /usr/lib are
# one folder here, and dpkg knows each file under one of them.
owner() {  # PATH
  local path=$1 found
  for candidate in "$path" "${path#/usr}" "/usr$path"; do
    if found=$(dpkg -S "$candidate" 2>/dev/null); then echo "${found%%:*}"; return; fi
  done
  echo "nobody:$path"
}
expected=$(ldd "$tool" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }' | while read -r path; do owner "$path"; done | sort -u | tr '\n' ' ')
depends=$(dpkg-deb -f "$deb" Depends)
named=$(echo "$depends" | tr ',' '\n' | sed -E 's/^ +//; s/[ (].*//' | sort -u | tr '\n' ' ')
check_equal "Depends names the libraries' packages ($depends)" "$named" "$expected"
echo "$depends" | tr ',' '\n' | grep -qvE '\(>= [0-9]' && fail "a dependency without its lowest version: $depends"
[ "$failures" -eq 0 ]
