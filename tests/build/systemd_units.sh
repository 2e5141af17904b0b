#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The example systemd units in examples/systemd: systemd-analyze verify
# accepts them without a word, with the service's program pointed at the
# built one (the units name /usr/bin/logtaly, where the package puts it).
# The service is a oneshot quiet run for yesterday in the BBS's directory;
# the timer starts it daily, after midnight, and makes up missed runs.
# Exit status 77 (skipped) where systemd-analyze is missing.
set -euo pipefail
source_dir=$1
binary=$2
command -v systemd-analyze >/dev/null 2>&1 || { echo "systemd-analyze is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

units=$source_dir/examples/systemd
grep -qx 'ExecStart=/usr/bin/logtaly -q --yesterday' "$units/logtaly.service" || fail "ExecStart"
grep -qx 'Type=oneshot' "$units/logtaly.service" || fail "Type=oneshot"
grep -q '^WorkingDirectory=/' "$units/logtaly.service" || fail "WorkingDirectory="
grep -q '^User=' "$units/logtaly.service" || fail "User="
grep -qx 'Persistent=true' "$units/logtaly.timer" || fail "Persistent=true"
# Every day, within the first hour after midnight.
calendar=$(sed -n 's/^OnCalendar=//p' "$units/logtaly.timer")
next=$(systemd-analyze calendar --iterations=2 "$calendar" | sed -n 's/.*Next elapse: *[A-Za-z]* \([0-9-]*\) \([0-9:]*\).*/\1 \2/p')
[ -n "$next" ] || fail "no next elapse for OnCalendar=$calendar"
case $(date -d "$next" +%H) in 00) ;; *) fail "OnCalendar=$calendar is not after midnight" ;; esac
following=$(systemd-analyze calendar --iterations=2 "$calendar" | sed -n 's/.*Iter\. #2: *[A-Za-z]* \([0-9-]*\) \([0-9:]*\).*/\1 \2/p')
[ $(( $(date -d "$following" +%s) - $(date -d "$next" +%s) )) -le 90000 ] || fail "not daily"

# The built program's path as the command word of ExecStart=: in double
# quotes, with the % of systemd's specifiers doubled, so a path with blanks,
# &, | or $ stays one word. (systemd refuses a program path that holds a
# quote or a backslash.)
unit_word() {
  printf '"%s"' "${1//%/%%}"
}
command_word=$(unit_word "$binary")
while IFS= read -r line; do
  case $line in
    ExecStart=/usr/bin/logtaly\ *) line="ExecStart=$command_word ${line#ExecStart=/usr/bin/logtaly }" ;;
  esac
  printf '%s\n' "$line"
done <"$units/logtaly.service" >"$work/logtaly.service"
cp "$units/logtaly.timer" "$work/logtaly.timer"
out=$(systemd-analyze verify --man=no "$work/logtaly.service" "$work/logtaly.timer" 2>&1) ||
  { echo "$out"; fail "systemd-analyze verify"; }
[ -z "$out" ] || { echo "$out"; fail "systemd-analyze verify said something"; }
echo "ok: systemd-analyze verify accepts logtaly.service and logtaly.timer"
