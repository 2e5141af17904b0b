#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package, made by CPack from the build in BUILD_DIR into a
# temporary directory (as `cmake --build build --target package` makes it):
# its name, its files, its control fields; unpacked with dpkg-deb -x: its
# stripped programs, linked against the system's C++ library and bound at
# start, print the project's version and their help and make the example's
# bulletin; the licence is Debian's machine-readable copyright file (and no
# second licence file); the bash and zsh completions, the manual pages
# (logtaly.cfg(5) among them), the README and NEWS gzipped, the changelog
# with this version on top, the systemd units as vendor units, disabled (no
# maintainer script, nothing in /etc); lintian -I -E --pedantic reports no
# tag but those listed below. COMPILER is CMake's compiler id (GNU by
# default). Exit status 77 (skipped) without dpkg-deb.
#
#   debian_package.sh SOURCE_DIR BUILD_DIR CPACK [COMPILER]
set -euo pipefail
source_dir=$1
build_dir=$2
cpack=$3
compiler=${4:-GNU}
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
./usr/lib/systemd/system/logtaly.service
./usr/lib/systemd/system/logtaly.timer
./usr/lib/systemd/system/logtaly@.service
./usr/lib/systemd/system/logtaly@.timer
./usr/share/bash-completion/completions/logtaly
./usr/share/bash-completion/completions/logtaly-view
./usr/share/doc/logtaly/NEWS.gz
./usr/share/doc/logtaly/README.md.gz
./usr/share/doc/logtaly/changelog.gz
./usr/share/doc/logtaly/copyright
./usr/share/doc/logtaly/examples/ACTIVITY.LOG
./usr/share/doc/logtaly/examples/LOGTALY.CFG
./usr/share/doc/logtaly/examples/crontab
./usr/share/man/man1/logtaly-view.1.gz
./usr/share/man/man1/logtaly.1.gz
./usr/share/man/man5/logtaly.cfg.5.gz
./usr/share/zsh/vendor-completions/_logtaly
LIST
)
[ "$listed" = "$expected" ] || { diff <(echo "$expected") <(echo "$listed"); fail "dpkg-deb -c"; }
echo "ok: dpkg-deb -c lists the programs, the units, the completions, the manual pages and the documents"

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
  grep -q 'FLAGS_1.*NOW' <<<"$dynamic" || fail "$program is not bound at start (-z now)"
  readelf -lW "$binary" | grep -q GNU_RELRO || fail "$program has no RELRO segment"
  if [ "$static_runtime" = no ]; then
    grep -q 'NEEDED.*libstdc++\.so' <<<"$dynamic" || fail "$program carries its own C++ library"
  fi
done
for page in man1/logtaly.1 man1/logtaly-view.1 man5/logtaly.cfg.5; do
  title=$(gzip -dc "$root/usr/share/man/$page.gz" | head -n 1)
  grep -q " $version\"" <<<"$title" || fail "$page names no version $version: $title"
done
gzip -dc "$root/usr/share/man/man1/logtaly.1.gz" | grep -qx '\.BR logtaly\.cfg (5),' ||
  fail "logtaly.1 does not name logtaly.cfg(5) in SEE ALSO"
echo "ok: stripped, bound at start, on the system's C++ library, manual pages of version $version"

[ "$("$root/usr/bin/logtaly" --version | sed -n 1p)" = "logtaly $version" ] || fail "logtaly --version"
help=$("$root/usr/bin/logtaly" --help) || fail "logtaly --help"
grep -q '^Usage: logtaly' <<<"$help" || fail "logtaly --help: $help"
"$root/usr/bin/logtaly-view" --help >/dev/null || fail "logtaly-view --help"
doc=$root/usr/share/doc/logtaly
changelog=$(gzip -dc "$doc/changelog.gz")
grep -q "^logtaly ($version) " <<<"${changelog%%$'\n'*}" || fail "changelog: ${changelog%%$'\n'*}"
# The documents, gzipped as the sources have them.
cmp <(gzip -dc "$doc/README.md.gz") "$source_dir/README.md" || fail "README.md.gz is not README.md"
cmp <(gzip -dc "$doc/NEWS.gz") "$source_dir/NEWS.md" || fail "NEWS.gz is not NEWS.md"
grep -q "^## $version " "$source_dir/NEWS.md" || fail "NEWS.md has no section for $version"
# The licence: MIT, in Debian's machine-readable form.
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$doc/copyright" || fail "copyright is not in the machine-readable format"
grep -qx 'License: Expat' "$doc/copyright" || fail "copyright names no Expat (MIT) licence"
echo "ok: the changelog, README.md.gz, NEWS.gz and the copyright"

# The completions as the sources have them; the units as the sources have
# them, the program where the package puts it, and nothing that enables them.
for file in bash-completion/completions/logtaly bash-completion/completions/logtaly-view; do
  cmp "$root/usr/share/$file" "$source_dir/completion/bash/${file##*/}" || fail "$file"
done
cmp "$root/usr/share/zsh/vendor-completions/_logtaly" "$source_dir/completion/zsh/_logtaly" ||
  fail "the zsh completion"
for unit in logtaly.service logtaly.timer logtaly@.service logtaly@.timer; do
  cmp "$root/usr/lib/systemd/system/$unit" "$source_dir/systemd/$unit" || fail "the unit $unit"
done
control=$(dpkg-deb -I "$deb")
! grep -qE '^ +[0-9]+ bytes, +[0-9]+ lines +\*? *(postinst|prerm|postrm|preinst)' <<<"$control" ||
  { echo "$control"; fail "the package has maintainer scripts: the units must stay disabled"; }
[ ! -e "$root/etc" ] || fail "the package installs into /etc"
echo "ok: the completions, and the systemd units in /usr/lib/systemd/system, disabled"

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

# lintian at its strictest. The tags the project cannot mend, each with its
# reason:
# - spelling-error-in-binary mor more [usr/bin/logtaly-view]: no text of the
#   program; four bytes of an instruction that stores "-- more --" a part
#   at a time read as " mor".
# - hardening-no-fortify-functions, in a build by clang only: the programs
#   are compiled with _FORTIFY_SOURCE there too, but clang imports none of
#   glibc's checked functions (__snprintf_chk, __realpath_chk) that g++'s
#   build calls, and lintian looks for those.
accepted='^I: logtaly: spelling-error-in-binary mor more \[usr/bin/logtaly-view\]$'
if [ "$compiler" = Clang ]; then
  accepted+='|^I: logtaly: hardening-no-fortify-functions \[usr/bin/logtaly(-view)?\]$'
fi
if command -v lintian >/dev/null 2>&1; then
  out=$(lintian -I -E --pedantic --fail-on error,warning "$deb" 2>&1) || { echo "$out"; fail "lintian"; }
  tags=$(grep -E '^[EWIPXO]: ' <<<"$out" || true)
  left=$(grep -vE "$accepted" <<<"$tags" || true)
  [ -z "$left" ] || { echo "$out"; fail "lintian -I -E --pedantic: tags to mend"; }
  echo "ok: lintian -I -E --pedantic: no tag but the accepted ones"
  [ -z "$tags" ] || echo "$tags"
else
  echo "lintian is not installed: not run"
fi
