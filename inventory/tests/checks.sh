# Shared by the inventory's script tests (source it with the test's NAME): a
# work folder of the test's own, removed at the end whatever failed, and the
# checks' words.
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-$1.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
check_equal() { if [ "$2" == "$3" ]; then pass "$1"; else fail "$1: got [$2], expected [$3]"; fi; }
