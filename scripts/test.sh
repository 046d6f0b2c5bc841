#!/usr/bin/env bash
# Builds everything and runs every test: the portable logic natively (plain
# and under AddressSanitizer/UndefinedBehaviorSanitizer), a bounded fuzzing
# run, and the Windows program under Wine. Installs what is missing first.
# Needs root for that, and for the tests that mount file systems of their own
# (skipped otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$jobs"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

# Bounded fuzzing of the parsers and formatters.
bash scripts/fuzz.sh 60

cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"
