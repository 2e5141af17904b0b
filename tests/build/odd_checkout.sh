#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The scripts of the checkout, run from a copy whose path holds a blank and an
# & (and with TMPDIR there too, so every temporary folder the scripts make has
# them): the README's commands (readme_commands.sh: the quick start with
# CMake's default generator, examples/run, the package, the install and its
# uninstall, into a prefix with a blank), the package's test on that build,
# the systemd units' test on its program, and bench/view-run --reps 1 on a
# build-bench folder configured before with "Unix Makefiles", started from
# another directory.
#
#   odd_checkout.sh SOURCE_DIR CPACK
set -euo pipefail
source_dir=$1
cpack=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

odd="$work/a checkout & more"
copy=$odd/logtaly
mkdir -p "$copy" "$odd/tmp"
(cd "$source_dir" && tar --exclude='./build*' --exclude=./out --exclude=./.git \
  --exclude=./bench/out -cf - .) | (cd "$copy" && tar -xf -)
export TMPDIR=$odd/tmp
echo "the copy: $copy"

bash "$copy/tests/build/readme_commands.sh" "$copy" "$odd/install prefix" ||
  fail "the README's commands"

status=0
bash "$copy/tests/build/debian_package.sh" "$copy" "$copy/build" "$cpack" || status=$?
case $status in
  0) ;;
  77) echo "the package's test is skipped here" ;;
  *) fail "the package's test" ;;
esac

status=0
bash "$copy/tests/build/systemd_units.sh" "$copy" "$copy/build/logtaly" || status=$?
case $status in
  0) ;;
  77) echo "the systemd units' test is skipped here" ;;
  *) fail "the systemd units' test" ;;
esac

# A folder the benchmark's script did not configure itself: it must keep its
# generator, whatever the script would choose.
cmake -S "$copy" -B "$copy/build-bench" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
  -DLOGTALY_TESTS=OFF -DLOGTALY_BENCH=ON >"$work/bench-configure.log" 2>&1 ||
  { cat "$work/bench-configure.log"; fail "configuring build-bench with Unix Makefiles"; }
out=$(cd / && CMAKE_BUILD_PARALLEL_LEVEL=6 "$copy/bench/view-run" --reps 1 2>&1) ||
  { echo "$out"; fail "bench/view-run --reps 1"; }
echo "$out"
grep -q '^logtaly-view --html MAX\.BUL ' <<<"$out" || fail "bench/view-run timed no MAX.BUL"
grep -q '^logtaly-view --html TODAY\.BUL ' <<<"$out" || fail "bench/view-run timed no TODAY.BUL"
echo "ok: bench/view-run --reps 1 on a build-bench of Unix Makefiles"
