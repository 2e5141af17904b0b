#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program from clean directories as a sysop without GoogleTest
# would: with the tests switched off (everything CMake builds by default, which
# must be the programs and nothing test-only), and with GoogleTest hidden from
# CMake; then installs the first build into a temporary prefix and lists what
# landed. With GoogleTest at hand, the tests are also configured with zlib
# hidden: the picture-reading tests are left out with a word, the other view
# tests stay. On 6 jobs.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
generator=()
command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)

# The one version: project(logtaly VERSION ...) in CMakeLists.txt.
version=$(sed -n 's/^project(logtaly VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || { echo "FAIL: no project version in CMakeLists.txt" >&2; exit 1; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

configure() {
  local name=$1
  shift
  cmake -S "$source_dir" -B "$work/$name" "${generator[@]}" "$@" >"$work/$name.log" 2>&1 ||
    { cat "$work/$name.log"; fail "configure ($name)"; }
}

# build_and_check NAME TARGETS CMAKE_ARGS...: TARGETS "all" for the default.
build_and_check() {
  local name=$1 targets=$2
  shift 2
  configure "$name" "$@"
  local target_args=() names=()
  if [ "$targets" != all ]; then
    read -ra names <<<"$targets"
    target_args=(--target "${names[@]}")
  fi
  cmake --build "$work/$name" -j 6 "${target_args[@]}" >"$work/$name-build.log" 2>&1 ||
    { tail -40 "$work/$name-build.log"; fail "build ($name)"; }
  [ "$("$work/$name/logtaly" --version | sed -n 1p)" = "logtaly $version" ] || fail "logtaly --version ($name)"
  "$work/$name/logtaly-view" --help >/dev/null || fail "logtaly-view --help ($name)"
  [ ! -e "$work/$name/tests" ] || fail "tests configured ($name)"
  echo "ok: $name: the program configured and built on its own"
}

build_and_check tests-off all -DLOGTALY_TESTS=OFF
grep -q "LOGTALY_TESTS=OFF: tests are off" "$work/tests-off.log" || fail "no word that tests are off"
test_only=$(cd "$work/tests-off" &&
  find . -path ./CMakeFiles -prune -o \( -name '*doubles*' -o -name 'logtaly_genlog' -o \
    -name 'logtaly_benchmarks' -o -name '*_fuzzer' \) -print)
[ -z "$test_only" ] || fail "test-only files built with the tests off: $test_only"
echo "ok: tests-off: nothing test-only built"

build_and_check gtest-hidden "logtaly logtaly-view" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
grep -q "GoogleTest not found: tests are off" "$work/gtest-hidden.log" ||
  { cat "$work/gtest-hidden.log"; fail "no word that GoogleTest is missing"; }

configure zlib-hidden -DCMAKE_DISABLE_FIND_PACKAGE_ZLIB=ON
if ! grep -q "GoogleTest not found" "$work/zlib-hidden.log"; then
  grep -q "zlib not found: the viewer's picture-reading tests are off" "$work/zlib-hidden.log" ||
    { cat "$work/zlib-hidden.log"; fail "no word that zlib is missing"; }
  # The view and system tests' objects, as the build rules of Ninja or Make
  # name them.
  rules=$(cat "$work/zlib-hidden/build.ninja" \
    "$work/zlib-hidden/tests/CMakeFiles/view_tests.dir/build.make" \
    "$work/zlib-hidden/tests/CMakeFiles/system_tests.dir/build.make" 2>/dev/null || true)
  ! grep -qE '(view|system)_tests\.dir/((system/view_(ansilove|browser)|view/rip_picture)_test|support/png_image)\.cc\.o' \
    <<<"$rules" || fail "picture tests built without zlib"
  grep -q 'view_tests\.dir/view/view_program_test\.cc\.o' <<<"$rules" ||
    fail "the other view tests are missing without zlib"
  echo "ok: zlib-hidden: the picture tests are off, the other view tests stay"
fi

cmake --install "$work/tests-off" --prefix "$work/prefix" >/dev/null
installed=$(cd "$work/prefix" && find . -type f | LC_ALL=C sort)
echo "cmake --install lists:"
echo "$installed"
expected=$(LC_ALL=C sort <<'LIST'
./bin/logtaly
./bin/logtaly-view
./lib/systemd/system/logtaly.service
./lib/systemd/system/logtaly.timer
./lib/systemd/system/logtaly@.service
./lib/systemd/system/logtaly@.timer
./share/bash-completion/completions/logtaly
./share/bash-completion/completions/logtaly-view
./share/doc/logtaly/LICENSE
./share/doc/logtaly/NEWS.gz
./share/doc/logtaly/README.md.gz
./share/doc/logtaly/changelog.gz
./share/doc/logtaly/examples/ACTIVITY.LOG
./share/doc/logtaly/examples/LOGTALY.CFG
./share/doc/logtaly/examples/crontab
./share/man/man1/logtaly-view.1.gz
./share/man/man1/logtaly.1.gz
./share/man/man5/logtaly.cfg.5.gz
./share/zsh/site-functions/_logtaly
LIST
)
[ "$installed" = "$expected" ] || fail "installed files"
[ -x "$work/prefix/bin/logtaly" ] || fail "bin/logtaly is not executable"
# A source install has the licence as LICENSE (the package has Debian's
# copyright file instead), and units that name its own program.
cmp "$work/prefix/share/doc/logtaly/LICENSE" "$source_dir/LICENSE" || fail "LICENSE"
for unit in logtaly.service logtaly@.service; do
  grep -q "^ExecStart=\"$work/prefix/bin/logtaly\" -q --yesterday" \
    "$work/prefix/lib/systemd/system/$unit" || fail "ExecStart= of the installed $unit"
done
# The installed pages are the source pages with the version in their title.
for page in man1/logtaly.1 man1/logtaly-view.1 man5/logtaly.cfg.5; do
  source_page=$source_dir/man/${page#*/}
  expected=$(sed '1s/^\(\.TH [^ ]* [0-9]* [^ ]* "[A-Za-z-]*\)[^"]*"/\1 '"$version"'"/' "$source_page")
  [ "$(gzip -dc "$work/prefix/share/man/$page.gz")" = "$expected" ] ||
    fail "the installed manual page $page differs"
  source_title=$(sed -n 1p "$source_page")
  ! grep -q " $version\"" <<<"$source_title" || fail "$page names a version of its own"
  installed_title=$(gzip -dc "$work/prefix/share/man/$page.gz" | sed -n 1p)
  grep -q " $version\"" <<<"$installed_title" || fail "the installed $page lacks the version"
done
echo "ok: installed"
