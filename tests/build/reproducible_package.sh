#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two builds of the package from the same commit, in folders of different
# names and depths, one after the other (so at other times), with
# SOURCE_DATE_EPOCH not set: the two .deb files
# are the same bytes, and every file in them carries the commit's date. The
# same package made again from sources without their git history carries
# the date of the changelog's newest entry, and with SOURCE_DATE_EPOCH set,
# that date. The builds are the README's source build (RelWithDebInfo, the
# tests off), on 6 jobs. Exit status 77 (skipped) without dpkg-deb or git.
#
#   reproducible_package.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
command -v dpkg-deb >/dev/null 2>&1 || { echo "dpkg-deb is not installed"; exit 77; }
command -v git >/dev/null 2>&1 || { echo "git is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH
export CMAKE_BUILD_PARALLEL_LEVEL=6

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A commit of its own in each copy, with the same date: 2001-02-03 04:05:06 UTC.
commit_date=981173106
copies=("$work/one/logtaly" "$work/a second place/deeper/logtaly")
for copy in "${copies[@]}"; do
  mkdir -p "$copy"
  (cd "$source_dir" && tar --exclude='./build*' --exclude=./out --exclude=./.git \
    --exclude=./bench/out -cf - .) | (cd "$copy" && tar -xf -)
  (cd "$copy" && git init -q && git add -A &&
    GIT_AUTHOR_DATE="@$commit_date +0000" GIT_COMMITTER_DATE="@$commit_date +0000" \
      git -c user.name=Test -c user.email=test@example.org commit -qm "one commit") ||
    fail "a commit in $copy"
done

# package COPY: the README's build and its package, in COPY/build,
# under the usual umask (CPack gives the archive's members the modes of its
# temporary files, so another umask gives other bytes in their headers).
package() {
  (
    umask 022
    cd "$1"
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOGTALY_TESTS=OFF >../configure.log 2>&1 ||
      { cat ../configure.log; exit 1; }
    cmake --build build --target package >../package.log 2>&1 || { tail -30 ../package.log; exit 1; }
  ) || fail "the package in $1"
}
package "${copies[0]}"
package "${copies[1]}"
first=("${copies[0]}"/build/logtaly_*.deb)
second=("${copies[1]}"/build/logtaly_*.deb)
{ [ -f "${first[0]}" ] && [ -f "${second[0]}" ]; } || fail "no package"
if ! cmp "${first[0]}" "${second[0]}"; then
  # Say what differs: the members, then the files.
  for copy in "${copies[@]}"; do
    mkdir -p "$copy/unpacked"
    dpkg-deb -R "$copy"/build/logtaly_*.deb "$copy/unpacked"
  done
  diff -r "${copies[0]}/unpacked" "${copies[1]}/unpacked" || true
  fail "two builds of one commit in different folders give different packages"
fi
echo "ok: two builds in different folders, at different times, give the same bytes"

# dates DEB: the dates of the archive's first member (its header's date
# field, in seconds) and of every file of the control and data parts, as
# seconds, one a line.
dates() {
  dd if="$1" bs=1 skip=24 count=12 status=none | tr -d ' '
  echo
  { dpkg-deb --ctrl-tarfile "$1" | tar -tv --full-time; dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time; } |
    awk '{print $4 " " $5}' | while read -r line; do date -u -d "$line" +%s; done
}
[ "$(dates "${first[0]}" | sort -u)" = "$commit_date" ] ||
  { dates "${first[0]}" | sort | uniq -c; fail "the files do not carry the commit's date"; }
echo "ok: every file of the package carries the last commit's date"

# Without the history: the changelog's date. With SOURCE_DATE_EPOCH: that one.
copy=${copies[0]}
rm -rf "$copy/.git"
changelog_date=$(sed -n 's/^ -- .*>  //p' "$copy/build/packaging/changelog" | head -n 1)
expected=$(date -u -d "$changelog_date" +%s)
cpack --config "$copy/build/CPackConfig.cmake" -B "$work/no-history" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack without the git history"; }
[ "$(dates "$work"/no-history/logtaly_*.deb | sort -u)" = "$expected" ] ||
  fail "without the git history the files do not carry the changelog's date ($changelog_date)"
echo "ok: without the git history, the changelog's date"
SOURCE_DATE_EPOCH=1234567890 cpack --config "$copy/build/CPackConfig.cmake" -B "$work/given" \
  >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack with SOURCE_DATE_EPOCH"; }
[ "$(dates "$work"/given/logtaly_*.deb | sort -u)" = 1234567890 ] ||
  fail "SOURCE_DATE_EPOCH=1234567890 is not the files' date"
echo "ok: with SOURCE_DATE_EPOCH set, its date"
