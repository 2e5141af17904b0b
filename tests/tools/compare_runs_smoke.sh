#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tools/compare-runs, which every change of structure relies on, on a few
# cases: two copies of the same build compare equal, and a wrapper that
# changes one byte of standard output, one byte of the bulletin or the exit
# status is reported, in every case it touches, as a difference of that kind.
# Exit status 77 (skipped) where faketime, which the tool needs, is missing.
set -euo pipefail
source_dir=$1
binary=$(realpath "$2")
command -v faketime >/dev/null 2>&1 || { echo "faketime is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
cases=10
cp "$binary" "$work/old"
cp "$binary" "$work/same"

# compare NEW: the tool's output in $work/out, its exit status in $status.
compare() {
  status=0
  "$source_dir/tools/compare-runs" "$work/old" "$1" --runs 7 --editor-runs 3 --seed 11 \
    --jobs 2 >"$work/out" 2>&1 || status=$?
}

compare "$work/same"
[ "$status" -eq 0 ] || { cat "$work/out"; fail "two copies of one build: exit status $status"; }
grep -q "^cases run: $cases, cases with differences: 0, tool errors: 0," "$work/out" ||
  { cat "$work/out"; fail "two copies of one build differ"; }

# wrapper NAME COMMANDS: the build run by a script that then does COMMANDS.
wrapper() {
  # shellcheck disable=SC2016 # "$@" and $status are the wrapper's own.
  printf '#!/bin/sh\n"%s" "$@"\nstatus=$?\n%s\nexit $status\n' "$binary" "$2" >"$work/$1"
  chmod +x "$work/$1"
}
wrapper stdout "printf '!'"
wrapper bulletin "for f in *.BUL */*.BUL; do [ -f \"\$f\" ] && printf X | dd of=\"\$f\" bs=1 count=1 conv=notrunc 2>/dev/null; done; true"
wrapper status "status=42"

# NAME, the difference it makes, how many cases at least show it.
while IFS='|' read -r name difference least; do
  compare "$work/$name"
  [ "$status" -eq 1 ] || { cat "$work/out"; fail "$name: exit status $status, not 1"; }
  found=$(grep -c -- "$difference" "$work/out" || true)
  [ "$found" -ge "$least" ] ||
    { cat "$work/out"; fail "$name: '$difference' in $found cases, not at least $least"; }
  grep -q "tool errors: 0," "$work/out" || { cat "$work/out"; fail "$name: tool errors"; }
  echo "ok: $name: reported in $found cases"
done <<END
stdout|^  stdout: first difference|$cases
bulletin|^  file [A-Z/]*\.BUL: first difference|1
status|^  exit status: old 0, new 42|1
END

# A kept case's inputs are made in a folder of their own even when the case
# has nothing but a link (no CFG file, no log, the bulletin at /dev/full):
# keeping such a case was a tool error, and its difference was not reported.
python3 - "$source_dir/tools" "$work/kept/input" <<'EOF' || fail "a case of one link is not kept"
import os, sys
sys.path.insert(0, sys.argv[1])
from compare_runs.case import Case
from compare_runs.running import materialise
case = Case("report-0", "report", [], b"", "2000-01-01 00:00:00", {}, [], {}, [],
            {"FULL.BUL": "/dev/full"})
materialise(case, sys.argv[2])
assert os.readlink(os.path.join(sys.argv[2], "FULL.BUL")) == "/dev/full"
EOF
echo "ok: a case of one link is kept"
