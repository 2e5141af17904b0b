#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/check-format, which CI runs, fails on a file clang-format would change
# and names only that file; --fix formats it, and the check then passes.
# Exit status 77 (skipped) where clang-format is missing.
set -euo pipefail
source_dir=$1
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cp "$source_dir/.clang-format" "$work/"
mkdir -p "$work/src/base"
printf '// SPDX-License-Identifier: MIT\nint twice(int n) { return 2 * n; }\n' >"$work/src/base/good.cc"
printf '// SPDX-License-Identifier: MIT\nint   thrice( int n ){return 3*n;}\n' >"$work/src/base/bad.h"

status=0
output=$("$source_dir/tools/check-format" "$work" 2>&1) || status=$?
echo "$output"
[ "$status" -eq 1 ] || fail "exit status $status on an unformatted file, not 1"
grep -qx 'not formatted: ./src/base/bad.h' <<<"$output" || fail "the unformatted file not named"
! grep -q 'good.cc' <<<"$output" || fail "a formatted file named"

"$source_dir/tools/check-format" --fix "$work" >/dev/null
output=$("$source_dir/tools/check-format" "$work") || fail "still failing after --fix: $output"
grep -q 'int thrice(int n) { return 3 \* n; }' "$work/src/base/bad.h" || fail "--fix did not format"
echo "ok: check-format fails on an unformatted file and passes once it is formatted"
