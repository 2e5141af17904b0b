#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The commands of the README's "Building from source" in the order a new
# user runs them, in a copy of the sources: the configure and build (with
# CMake's default generator, as typed), examples/run on that build
# directory, the package, the stripped install (twice, as an upgrade does)
# and its uninstall by the manifest and the record of the folders the
# install made. The commands are read from the README, so the test follows
# what it says.
#
#   readme_commands.sh COPY PREFIX
#
# COPY is a copy of the sources without a build directory, where the
# commands run and leave their build; PREFIX the install's prefix, which
# must not exist yet: the test puts there a folder of another program and
# an empty folder, as /usr/local has them, and the uninstall must leave the
# prefix as it was, no folder more and none less. Either may hold blanks and
# shell characters.
set -euo pipefail
copy=$1
prefix=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The indented command lines of the README's Building from source part.
commands=$(awk '/^## /{in_section = ($0 == "## Building from source")} in_section && /^    [a-z]/' \
  "$copy/README.md" | sed 's/^    //; s/ *#.*$//')
line_of() {
  grep -m 1 -e "$1" <<<"$commands" || fail "Building from source has no line with: $1"
}

# Six jobs on a shared machine, where the README's --parallel takes every core.
export CMAKE_BUILD_PARALLEL_LEVEL=6

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
cd "$copy"

configure=$(line_of '^cmake -S \. -B build ')
build=$(line_of '^cmake --build build --parallel --target logtaly logtaly-view$')
package=$(line_of '^cmake --build build --target package$')
install=$(line_of '^sudo cmake --install build --strip$')
uninstall=$(line_of "^sudo xargs -d '\\\\n' rm -- < build/install_manifest.txt\$")
remove_folders=$(line_of \
  "^sudo xargs -d '\\\\n' rmdir --ignore-fail-on-non-empty -- < build/install_folders.txt\$")
line_of '^examples/run$' >/dev/null
line_of '^tools/run-tests$' >/dev/null

eval "$configure" >"$log/configure.log" 2>&1 || { cat "$log/configure.log"; fail "$configure"; }
grep -q '^CMAKE_GENERATOR:INTERNAL=Unix Makefiles$' build/CMakeCache.txt ||
  fail "the quick start did not configure CMake's default generator"
eval "$build" >"$log/build.log" 2>&1 || { tail -30 "$log/build.log"; fail "$build"; }
echo "ok: $configure; $build"

examples/run >"$log/example.log" 2>&1 || { cat "$log/example.log"; fail "examples/run"; }
[ -s out/example/TODAY.BUL ] || fail "examples/run left no TODAY.BUL"
echo "ok: examples/run on the quick start's build directory"

eval "$package" >"$log/package.log" 2>&1 || { tail -30 "$log/package.log"; fail "$package"; }
ls build/logtaly_*_*.deb >/dev/null || fail "no package in build/"
echo "ok: $package"

# What the prefix holds before: another program's file in bin/, and an
# empty share/man (Debian makes /usr/local/share/man so).
[ ! -e "$prefix" ] || fail "the prefix $prefix exists already"
mkdir -p "$prefix/bin" "$prefix/share/man"
touch "$prefix/bin/other-program"
before=$(cd "$prefix" && find . | LC_ALL=C sort)
# The prefix goes into the command quoted, so eval keeps it one word. The
# second install finds every folder made: the record must still list them.
for round in first second; do
  eval "${install#sudo } --prefix \"\$prefix\"" >/dev/null || fail "$install --prefix $prefix ($round)"
done
[ -x "$prefix/bin/logtaly" ] || fail "nothing installed"
sections=$(readelf -S "$prefix/bin/logtaly")
! grep -q '\.symtab' <<<"$sections" || fail "the installed logtaly is not stripped"
eval "${uninstall#sudo }" || fail "$uninstall"
eval "${remove_folders#sudo }" || fail "$remove_folders"
after=$(cd "$prefix" && find . | LC_ALL=C sort)
[ "$after" = "$before" ] ||
  { diff <(echo "$before") <(echo "$after"); fail "the uninstall left the prefix otherwise"; }
echo "ok: the stripped install, twice, and its uninstall: the prefix as it was"
