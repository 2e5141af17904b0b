#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package, made by CPack from the build in BUILD_DIR into a
# temporary directory (as `cmake --build build --target package` makes it):
# its name, its files, its control fields; unpacked with dpkg-deb -x: its
# stripped programs, linked against the system's C++ library and bound at
# start, print the project's version and their help and make the example's
# bulletin with the README's quick start; the README names its Depends and,
# before its Building from source part, no file of the sources; the licence
# is Debian's machine-readable copyright file (and no second licence file);
# the bash and zsh completions, the manual pages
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

# The example, as the README's quick start runs it on the installed package:
# its first block of commands, read from the README, with the package's
# /usr/share/doc/logtaly where it is unpacked, the unpacked programs first
# on PATH, and a home of its own.
example_lines=$(awk '/^## /{in_section = ($0 == "## Quick start")}
  in_section && /^    [^ ]/ {print substr($0, 5); seen = 1; next}
  in_section && seen && /^[^ ]/ {exit}' "$source_dir/README.md")
grep -q '^cp /usr/share/doc/logtaly/examples/' <<<"$example_lines" ||
  { echo "$example_lines"; fail "the quick start copies no example from /usr/share/doc/logtaly"; }
quoted_doc=$(printf '%q' "$root/usr/share/doc/logtaly")
example_script="set -e"
while IFS= read -r line; do
  example_script+=$'\n'"${line//\/usr\/share\/doc\/logtaly/"$quoted_doc"}"
done <<<"$example_lines"
home=$work/home
mkdir "$home"
shown=$(cd "$home" && HOME=$home PATH="$root/usr/bin:$PATH" bash -c "$example_script" 2>&1) ||
  { echo "$example_script"; echo "$shown"; fail "the quick start's example"; }
example=$(find "$home" -name TODAY.BUL -printf '%h\n' | head -n 1)
[ -n "$example" ] || { echo "$example_script"; fail "the quick start's example left no TODAY.BUL"; }
grep -q 'SAMPLE USER' "$example/TODAY.BUL" || fail "TODAY.BUL lacks the example's caller"
[ -s "$example/TODAY.RIP" ] || fail "the quick start's example left no TODAY.RIP"
shown=$("$root/usr/bin/logtaly-view" "$example/TODAY.BUL") || fail "logtaly-view"
grep -q 'SAMPLE USER' <<<"$shown" || fail "logtaly-view does not show the example's caller"
echo "ok: the README's quick start makes and shows the example's bulletin with the package"

# The dependencies the README names are the package's Depends, computed by
# dpkg-shlibdeps (with LOGTALY_STATIC only the C library is left).
# shellcheck disable=SC2016 # the backquotes are the README's, not the shell's
named=$(awk -v RS= '{gsub(/\n/, " ")} /the Debian package depends on/' "$source_dir/README.md" |
  grep -o '`lib[^`]*`' | tr -d '`' | LC_ALL=C sort)
[ -n "$named" ] || fail "the README names no dependency of the package"
wanted=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | LC_ALL=C sort)
if [ "$static_runtime" = no ]; then
  [ "$named" = "$wanted" ] ||
    { diff <(echo "$named") <(echo "$wanted"); fail "the README's dependencies are not Depends: $depends"; }
else
  [ -z "$(LC_ALL=C comm -13 <(echo "$named") <(echo "$wanted"))" ] ||
    fail "Depends has a package the README does not name: $depends"
fi
echo "ok: the README names the package's Depends: $depends"

# The README the package installs is read where the sources are not: before
# its last part, "Building from source", it names nothing that only the
# source tree has (a script or tool of the tree, a manual page read with
# man -l, a picture or other file of docs/, a link to a file of the tree).
readme=$(gzip -dc "$doc/README.md.gz")
[ "$(grep '^## ' <<<"$readme" | tail -n 1)" = "## Building from source" ] ||
  fail "the README's last part is not \"Building from source\""
source_only=$(awk '/^## Building from source$/ {exit} {print FNR ": " $0}' <<<"$readme" |
  grep -E '(^|[^/[:alnum:]_.-])(examples/run|tools/|bench/|fuzz/|tests/|src/|man/|docs/)|man -l|\]\([^#)]' ||
  true)
[ -z "$source_only" ] ||
  { echo "$source_only"; fail "the installed README names files of the sources outside Building from source"; }
echo "ok: the installed README names files of the sources only in Building from source"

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
