#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bash completion of completion/bash/, sourced into a bash that has no
# bash-completion, and asked what it offers as bash asks it (COMP_WORDS,
# COMP_CWORD): for logtaly, the options its --help lists, today's and
# yesterday's dates after --date (and --date=), no option once the command
# text has begun or after --, the switches and the CFG files in any case
# (and folders) but no other file; for logtaly-view, its options, nothing
# after --title, the bulletins and RIP files (and folders), or every file
# where there are none. The zsh completion is checked for its syntax where
# zsh is installed.
#
#   completion.sh SOURCE_DIR LOGTALY LOGTALY_VIEW
set -euo pipefail
source_dir=$1
logtaly=$2
logtaly_view=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The options of a --help, by the option column of its lines.
help_options() {
  "$1" --help | sed -n 's/^[[:space:]]\{1,\}\(-[^[:space:]].*\)$/\1/p' | sed 's/  .*//' |
    grep -oE -- '(^|[ ,])--?[[:alnum:]][-[:alnum:]]*' | tr -d ' ,' | sort -u
}

# offers PROGRAM_FILE WORD... : what the completion offers for the last WORD
# (the word being completed, "" for a new one), one a line, sorted; run in a
# fresh bash from the work folder, so the files there are the candidates.
offers() {
  local file=$1
  shift
  (cd "$work/files" && bash --norc --noprofile -c '
    set -u
    source "$1"
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    function=$(complete -p "$1" | sed -n "s/.*-F \([^ ]*\) .*/\1/p")
    "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
    printf "%s\n" "${COMPREPLY[@]}"' completion "$file" "$@") | sed '/^$/d' | LC_ALL=C sort
}

# expect WHAT ACTUAL EXPECTED: the two lists agree.
expect() {
  [ "$2" = "$3" ] || { diff <(echo "$3") <(echo "$2") || true; fail "$1"; }
  echo "ok: $1"
}

completion=$source_dir/completion/bash
[ -f "$completion/logtaly" ] || fail "no bash completion for logtaly"
[ -f "$completion/logtaly-view" ] || fail "no bash completion for logtaly-view"
# The completion runs the program by the command's first word.
mkdir -p "$work/bin" "$work/files"
ln -s "$logtaly" "$work/bin/logtaly"
ln -s "$logtaly_view" "$work/bin/logtaly-view"
export PATH="$work/bin:$PATH"

cd "$work/files"
touch A.CFG b.cfg Night.Cfg "my night.cfg" notes.txt TODAY.BUL today.rip ART.ANS
mkdir configs
cd "$work"

options=$(help_options logtaly)
grep -qx -- '--date' <<<"$options" || fail "logtaly --help lists no --date: $options"
expect "logtaly - offers the options of logtaly --help" "$(offers "$completion/logtaly" logtaly -)" \
  "$options"
expect "logtaly -q --ye offers --yesterday: options go on after options" "$(offers "$completion/logtaly" logtaly -q --ye)" \
  "--yesterday"
today=$(date +%F)
yesterday=$(date -d yesterday +%F)
days=$(printf '%s\n' "$today" "$yesterday" | LC_ALL=C sort)
expect "logtaly --date offers today and yesterday" \
  "$(offers "$completion/logtaly" logtaly --date '')" "$days"
expect "logtaly --date= offers them too" "$(offers "$completion/logtaly" logtaly --date =)" "$days"
expect "logtaly --date=YYYY- completes the day" \
  "$(offers "$completion/logtaly" logtaly --date = "${yesterday:0:5}")" \
  "$(grep "^${yesterday:0:5}" <<<"$days")"
cfg_files=$(printf '%s\n' /C /N /O A.CFG b.cfg Night.Cfg "my night.cfg" configs | LC_ALL=C sort)
expect "logtaly offers the switches, the CFG files in any case and folders" \
  "$(offers "$completion/logtaly" logtaly '')" "$cfg_files"
expect "logtaly -q --date DAY offers the command text" \
  "$(offers "$completion/logtaly" logtaly -q --date "$today" '')" "$cfg_files"
expect "logtaly --date=DAY offers the command text" \
  "$(offers "$completion/logtaly" logtaly --date = "$today" '')" "$cfg_files"
# Folders of the root that begin with /c are offered too, as for any word.
expect "logtaly /c offers /C and the folders that begin so" \
  "$(offers "$completion/logtaly" logtaly /c)" \
  "$({ echo /C; compgen -d -- /c || true; } | LC_ALL=C sort)"
expect "logtaly /C offers /N and the CFG files" "$(offers "$completion/logtaly" logtaly /C '')" \
  "$cfg_files"
expect "logtaly my offers the CFG file with a blank whole" \
  "$(offers "$completion/logtaly" logtaly my)" "my night.cfg"
expect "logtaly NIGHT.CFG - offers no option: the command text has begun" \
  "$(offers "$completion/logtaly" logtaly NIGHT.CFG -)" ""
expect "logtaly -- - offers no option" "$(offers "$completion/logtaly" logtaly -- -)" ""

options=$(help_options logtaly-view)
grep -qx -- '--html' <<<"$options" || fail "logtaly-view --help lists no --html: $options"
expect "logtaly-view - offers the options of logtaly-view --help" \
  "$(offers "$completion/logtaly-view" logtaly-view -)" "$options"
bulletins=$(printf '%s\n' TODAY.BUL today.rip configs | LC_ALL=C sort)
expect "logtaly-view offers the bulletins and RIP files in any case and folders" \
  "$(offers "$completion/logtaly-view" logtaly-view '')" "$bulletins"
expect "logtaly-view --html offers them too" \
  "$(offers "$completion/logtaly-view" logtaly-view --html '')" "$bulletins"
expect "logtaly-view --title offers nothing" \
  "$(offers "$completion/logtaly-view" logtaly-view --html --title '')" ""
expect "logtaly-view N offers every file where no bulletin matches" \
  "$(offers "$completion/logtaly-view" logtaly-view N)" "Night.Cfg"

if command -v zsh >/dev/null 2>&1; then
  zsh -n "$source_dir/completion/zsh/_logtaly" || fail "zsh -n completion/zsh/_logtaly"
  grep -qx '#compdef logtaly logtaly-view' "$source_dir/completion/zsh/_logtaly" ||
    fail "completion/zsh/_logtaly does not start with #compdef logtaly logtaly-view"
  echo "ok: the zsh completion's syntax"
else
  echo "zsh is not installed: its completion is not checked"
fi
