#!/usr/bin/env bash
# Builds everything and runs every test: the portable logic natively (plain
# and under AddressSanitizer/UndefinedBehaviorSanitizer), a bounded fuzzing
# run, and the Windows program under Wine. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake --preset windows >/dev/null
cmake --build build/windows -j "$jobs"

cmake --preset sanitize >/dev/null
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize -L native --output-on-failure -j "$jobs"

# Bounded fuzzing of the parsers and formatters.
bash scripts/fuzz.sh 60

cmake --preset native >/dev/null
cmake --build build/native -j "$jobs"
ctest --test-dir build/native --output-on-failure -j "$jobs"
