#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The systemd units in systemd/: logtaly.service and logtaly.timer for one
# bulletin, the templates logtaly@.service and logtaly@.timer whose instance
# names a CFG file. With the program pointed at the built one (the units name
# /usr/bin/logtaly, where the package puts it), for the plain units and for an
# instance of the templates:
# - systemd-analyze verify accepts them without a word;
# - systemd-analyze security --offline=yes rates the services OK or better;
# - the services are oneshot quiet runs for yesterday in the BBS's directory,
#   as its user, with the state directory /var/lib/logtaly as TMPDIR; the
#   template's service is the plain one with the instance as the CFG file;
#   the timers start them daily, after midnight, and make up missed runs;
# - where strace is installed, every system call the program makes in a
#   report run (a new bulletin, a replaced one, an append) is one the
#   services' SystemCallFilter= lets through.
# Exit status 77 (skipped) where systemd-analyze is missing.
#
#   systemd_units.sh SOURCE_DIR PROGRAM [check|no-check]
#
# no-check leaves the system calls out (a program built with the sanitizers
# makes calls of their runtime).
set -euo pipefail
source_dir=$1
binary=$2
calls=${3:-check}
command -v systemd-analyze >/dev/null 2>&1 || { echo "systemd-analyze is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

units=$source_dir/systemd
service=$units/logtaly.service
template=$units/logtaly@.service
grep -qx 'ExecStart=/usr/bin/logtaly -q --yesterday' "$service" || fail "ExecStart of logtaly.service"
grep -qx 'ExecStart=/usr/bin/logtaly -q --yesterday -- "%I"' "$template" ||
  fail "ExecStart of logtaly@.service"
for unit in "$service" "$template"; do
  name=${unit##*/}
  grep -qx 'Type=oneshot' "$unit" || fail "Type=oneshot in $name"
  grep -q '^WorkingDirectory=/' "$unit" || fail "WorkingDirectory= in $name"
  grep -q '^User=' "$unit" || fail "User= in $name"
  grep -qx 'StateDirectory=logtaly' "$unit" || fail "StateDirectory=logtaly in $name"
  grep -qx 'Environment=TMPDIR=%S/logtaly' "$unit" || fail "TMPDIR in the state directory in $name"
  ! grep -q '^\[Install\]' "$unit" || fail "$name has an [Install] section: its timer starts it"
done
# The template's settings are the plain service's, but for its description
# and its program's arguments.
settings() { grep -v -e '^#' -e '^$' -e '^Description=' -e '^ExecStart=' "$1"; }
diff <(settings "$service") <(settings "$template") ||
  fail "logtaly@.service differs from logtaly.service in more than the instance"

for timer in "$units/logtaly.timer" "$units/logtaly@.timer"; do
  name=${timer##*/}
  grep -qx 'Persistent=true' "$timer" || fail "Persistent=true in $name"
  grep -qx 'WantedBy=timers.target' "$timer" || fail "WantedBy=timers.target in $name"
  # Every day, within the first hour after midnight.
  calendar=$(sed -n 's/^OnCalendar=//p' "$timer")
  elapses=$(systemd-analyze calendar --iterations=2 "$calendar")
  next=$(sed -n 's/.*Next elapse: *[A-Za-z]* \([0-9-]*\) \([0-9:]*\).*/\1 \2/p' <<<"$elapses")
  following=$(sed -n 's/.*Iter\. #2: *[A-Za-z]* \([0-9-]*\) \([0-9:]*\).*/\1 \2/p' <<<"$elapses")
  { [ -n "$next" ] && [ -n "$following" ]; } || fail "no next elapse for OnCalendar=$calendar in $name"
  [ "$(date -d "$next" +%H)" = 00 ] || fail "OnCalendar=$calendar in $name is not after midnight"
  [ $(($(date -d "$following" +%s) - $(date -d "$next" +%s))) -le 90000 ] ||
    fail "OnCalendar=$calendar in $name is not daily"
done
echo "ok: oneshot quiet runs for yesterday, TMPDIR in the state directory, daily timers"

# The built program's path as the command word of ExecStart=: in double
# quotes, with the % of systemd's specifiers doubled, so a path with blanks,
# &, | or $ stays one word. (systemd refuses a program path that holds a
# quote or a backslash.)
unit_word() {
  printf '"%s"' "${1//%/%%}"
}
command_word=$(unit_word "$binary")
# point_at_build UNIT COPY: the unit with its program the built one.
point_at_build() {
  local line
  while IFS= read -r line; do
    case $line in
      ExecStart=/usr/bin/logtaly\ *) line="ExecStart=$command_word ${line#ExecStart=/usr/bin/logtaly }" ;;
    esac
    printf '%s\n' "$line"
  done <"$1" >"$2"
}
point_at_build "$service" "$work/logtaly.service"
cp "$units/logtaly.timer" "$work/logtaly.timer"
# An instance for a CFG file whose name holds a "-" and a blank.
instance=$(systemd-escape 'NIGHT-OWL 2.CFG')
point_at_build "$template" "$work/logtaly@$instance.service"
cp "$units/logtaly@.timer" "$work/logtaly@$instance.timer"
cd "$work"
for pair in "logtaly.service logtaly.timer" "logtaly@$instance.service logtaly@$instance.timer"; do
  read -r unit timer <<<"$pair"
  out=$(systemd-analyze verify --man=no "./$unit" "./$timer" 2>&1) ||
    { echo "$out"; fail "systemd-analyze verify $unit $timer"; }
  [ -z "$out" ] || { echo "$out"; fail "systemd-analyze verify $unit $timer said something"; }
  echo "ok: systemd-analyze verify accepts $unit and $timer"

  # The overall rating: PERFECT, SAFE or OK (an exposure under 5.0).
  out=$(systemd-analyze security --offline=yes "./$unit" 2>&1) || { echo "$out"; fail "security $unit"; }
  overall=$(grep 'Overall exposure level' <<<"$out") || { echo "$out"; fail "no rating for $unit"; }
  rating=$(sed -n 's/.*: \([0-9.]*\) \([A-Z]*\).*/\1 \2/p' <<<"$overall")
  case ${rating#* } in
    PERFECT | SAFE | OK) echo "ok: systemd-analyze security --offline=yes rates $unit $rating" ;;
    *) echo "$out"; fail "$unit is rated $rating" ;;
  esac
done

if [ "$calls" = no-check ]; then
  echo "the system calls are not checked for this build"
  exit 0
fi
if ! command -v strace >/dev/null 2>&1; then
  echo "strace is not installed: the system calls are not checked"
  exit 0
fi
# The calls SystemCallFilter= lets through: its allow list (groups expanded),
# less the groups it takes away again.
expand() {  # a call or @group: prints the calls, one a line
  case $1 in
    @*)
      systemd-analyze syscall-filter --no-pager "$1" | sed -n 's/^    \([@a-z0-9_-]*\)$/\1/p' |
        while read -r member; do expand "$member"; done
      ;;
    *) echo "$1" ;;
  esac
}
allowed=() denied=()
while read -r value; do
  case $value in
    '~'*) read -ra names <<<"${value#\~}"; denied+=("${names[@]}") ;;
    *) read -ra names <<<"$value"; allowed+=("${names[@]}") ;;
  esac
done < <(sed -n 's/^SystemCallFilter=//p' "$service")
[ ${#allowed[@]} -gt 0 ] || fail "no SystemCallFilter= allow list in logtaly.service"
allowed_calls=$(for name in "${allowed[@]}"; do expand "$name"; done | sort -u)
denied_calls=$(for name in "${denied[@]}"; do expand "$name"; done | sort -u)
let_through=$(comm -23 <(echo "$allowed_calls") <(echo "$denied_calls"))

mkdir bbs
cp "$source_dir/examples/LOGTALY.CFG" "$source_dir/examples/ACTIVITY.LOG" bbs/
# The example's CFG file with the bulletin appended to (line 6).
sed '6s/^N/Y/' bbs/LOGTALY.CFG >bbs/APPEND.CFG
for run in "LOGTALY.CFG" "LOGTALY.CFG" "APPEND.CFG"; do
  (cd bbs && strace -f -qq -o ../trace -- "$binary" -q --yesterday "$run") ||
    fail "logtaly -q --yesterday $run under strace"
  sed -n 's/^[0-9]* *\([a-z0-9_]*\)(.*/\1/p' trace >>calls
done
used=$(sort -u calls)
[ -n "$used" ] || fail "strace recorded no system call"
blocked=$(comm -23 <(echo "$used") <(echo "$let_through"))
[ -z "$blocked" ] || fail "system calls the services' SystemCallFilter= blocks: $blocked"
echo "ok: the $(wc -l <<<"$used") system calls of a report run all pass SystemCallFilter="
