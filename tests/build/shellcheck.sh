#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs shellcheck over every shell script of the sources: those whose first line
# starts them with sh or bash (the build folders, out/ and .git left aside)
# and the bash completion files, which have none. A warning kept on purpose
# is switched off at its line, with a comment that says why. Exit status 77
# (skipped) where shellcheck is missing.
set -euo pipefail
source_dir=$1
command -v shellcheck >/dev/null 2>&1 || { echo "shellcheck is not installed"; exit 77; }

scripts=()
while IFS= read -r -d '' file; do
  if head -n 1 "$file" | grep -qE '^#!.*[/ ](ba)?sh$'; then
    scripts+=("$file")
  fi
done < <(find "$source_dir" \( -path "$source_dir/build*" -o -path "$source_dir/out" \
  -o -path "$source_dir/.git" -o -path "$source_dir/bench/out" \) -prune -o -type f -print0)
completions=()
for file in "$source_dir"/completion/bash/*; do
  [ -f "$file" ] && completions+=("$file")
done
[ ${#scripts[@]} -gt 0 ] || { echo "FAIL: no script found under $source_dir" >&2; exit 1; }

status=0
shellcheck -x "${scripts[@]}" || status=1
if [ ${#completions[@]} -gt 0 ]; then
  shellcheck -s bash "${completions[@]}" || status=1
fi
[ "$status" -eq 0 ] || { echo "FAIL: shellcheck" >&2; exit 1; }
echo "ok: shellcheck, ${#scripts[@]} scripts and ${#completions[@]} completion files:"
printf '  %s\n' "${scripts[@]#"$source_dir"/}" "${completions[@]#"$source_dir"/}"
