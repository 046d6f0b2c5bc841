#!/usr/bin/env bash
# The tool as an administrator builds it, with cmake and g++ alone: the
# tests off, and GoogleTest, Google Benchmark and Python hidden from CMake
# as if they were not installed. It builds and tells its version.
# Usage: build_alone_check.sh CMAKE SOURCE_DIR
set -euo pipefail
cmake=$1 source=$2
source "$(dirname "$0")/checks.sh" alone

if "$cmake" -S "$source" -B "$work/build" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON >"$work/configure.log" 2>&1; then
  pass "configured without the test libraries"
else
  fail "configure: $(tail -n 20 "$work/configure.log")"
  exit 1
fi
if "$cmake" --build "$work/build" -j 4 --target velmora-inventory >"$work/build.log" 2>&1; then
  pass "built"
else
  fail "build: $(tail -n 20 "$work/build.log")"
  exit 1
fi
check_equal "it runs" "$("$work/build/inventory/velmora-inventory" --version | head -n1)" \
  "velmora-inventory $(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")"
[ "$failures" -eq 0 ]
