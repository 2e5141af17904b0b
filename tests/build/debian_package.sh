#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package, made by CPack from the build in BUILD_DIR into a
# temporary directory (as `cmake --build build --target package` makes it):
# its name, its files, its control fields; unpacked with dpkg-deb -x, its
# stripped programs, linked against the system's C++ library, print the
# project's version and their help and make the example's bulletin; lintian
# reports no error and no warning. Exit status 77 (skipped) without dpkg-deb.
set -euo pipefail
source_dir=$1
build_dir=$2
cpack=$3
command -v dpkg-deb >/dev/null 2>&1 || { echo "dpkg-deb is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

version=$(sed -n 's/^project(logtaly VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
architecture=$(dpkg --print-architecture)

"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/out/logtaly_${version}_${architecture}.deb
[ -f "$deb" ] || { ls "$work/out"; fail "no logtaly_${version}_${architecture}.deb"; }

# The files, and nothing else.
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | LC_ALL=C sort)
expected=$(LC_ALL=C sort <<'LIST'
./usr/bin/logtaly
./usr/bin/logtaly-view
./usr/share/doc/logtaly/README.md
./usr/share/doc/logtaly/changelog.gz
./usr/share/doc/logtaly/copyright
./usr/share/doc/logtaly/examples/ACTIVITY.LOG
./usr/share/doc/logtaly/examples/LOGTALY.CFG
./usr/share/doc/logtaly/examples/crontab
./usr/share/doc/logtaly/examples/logtaly.service
./usr/share/doc/logtaly/examples/logtaly.timer
./usr/share/man/man1/logtaly-view.1.gz
./usr/share/man/man1/logtaly.1.gz
LIST
)
[ "$listed" = "$expected" ] || { diff <(echo "$expected") <(echo "$listed"); fail "dpkg-deb -c"; }
echo "ok: dpkg-deb -c lists the programs, the manual pages and the documents"

[ "$(dpkg-deb -f "$deb" Package)" = logtaly ] || fail "Package"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$architecture" ] || fail "Architecture"
# Computed by dpkg-shlibdeps: the C library and, unless the build links the
# C++ runtime in (LOGTALY_STATIC, off by default), the C++ library.
static_runtime=no
grep -q '^LOGTALY_STATIC:BOOL=ON$' "$build_dir/CMakeCache.txt" && static_runtime=yes
depends=$(dpkg-deb -f "$deb" Depends)
case $static_runtime,$depends in
  no,*libc6*libstdc++6* | yes,*libc6*) ;;
  *) fail "Depends: $depends" ;;
esac

root=$work/root
dpkg-deb -x "$deb" "$root"
for program in logtaly logtaly-view; do
  binary=$root/usr/bin/$program
  sections=$(readelf -S "$binary")
  ! grep -q '\.symtab\|\.debug_' <<<"$sections" || fail "$program is not stripped"
  dynamic=$(readelf -d "$binary")
  if [ "$static_runtime" = no ]; then
    grep -q 'NEEDED.*libstdc++\.so' <<<"$dynamic" || fail "$program carries its own C++ library"
  fi
  page=$(gzip -dc "$root/usr/share/man/man1/$program.1.gz")
  page=${page%%$'\n'*}
  grep -q " $version\"" <<<"$page" || fail "$program.1 names no version $version: $page"
done
echo "ok: stripped, on the system's C++ library, manual pages of version $version"

[ "$("$root/usr/bin/logtaly" --version | sed -n 1p)" = "logtaly $version" ] || fail "logtaly --version"
help=$("$root/usr/bin/logtaly" --help) || fail "logtaly --help"
grep -q '^Usage: logtaly' <<<"$help" || fail "logtaly --help: $help"
"$root/usr/bin/logtaly-view" --help >/dev/null || fail "logtaly-view --help"
changelog=$(gzip -dc "$root/usr/share/doc/logtaly/changelog.gz")
grep -q "^logtaly ($version)" <<<"${changelog%%$'\n'*}" || fail "changelog"

# The example, as the README's quick start runs it.
example=$work/example
mkdir "$example"
cp "$root/usr/share/doc/logtaly/examples/LOGTALY.CFG" \
   "$root/usr/share/doc/logtaly/examples/ACTIVITY.LOG" "$example/"
(cd "$example" && "$root/usr/bin/logtaly" -q) || fail "the example run"
[ -s "$example/TODAY.BUL" ] || fail "no TODAY.BUL"
grep -q 'SAMPLE USER' "$example/TODAY.BUL" || fail "TODAY.BUL lacks the example's caller"
shown=$("$root/usr/bin/logtaly-view" "$example/TODAY.BUL") || fail "logtaly-view"
grep -q 'SAMPLE USER' <<<"$shown" || fail "logtaly-view does not show the example's caller"
echo "ok: the unpacked logtaly makes the example's bulletin"

if command -v lintian >/dev/null 2>&1; then
  out=$(lintian --fail-on error,warning "$deb" 2>&1) || { echo "$out"; fail "lintian"; }
  ! grep -q '^[EW]: ' <<<"$out" || { echo "$out"; fail "lintian"; }
  echo "ok: lintian (no error, no warning)"
  [ -z "$out" ] || echo "$out"
else
  echo "lintian is not installed: not run"
fi
