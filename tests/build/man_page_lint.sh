#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual pages in man's own format, free of warnings: mandoc's lint, groff
# with every warning on, and man rendering each for an 80-column terminal.
#
#   man_page_lint.sh PAGE...
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: man_page_lint.sh PAGE..." >&2; exit 2; }
command -v mandoc >/dev/null 2>&1 || command -v groff >/dev/null 2>&1 ||
  { echo "neither mandoc nor groff is installed"; exit 1; }
for page in "$@"; do
  name=${page##*/}
  if command -v mandoc >/dev/null 2>&1; then
    out=$(mandoc -T lint "$page" 2>&1) || { echo "$out"; exit 1; }
    [ -z "$out" ] || { echo "$out"; exit 1; }
    echo "ok: mandoc -T lint $name"
  fi
  if command -v groff >/dev/null 2>&1; then
    out=$(groff -ww -z -man "$page" 2>&1) || { echo "$out"; exit 1; }
    [ -z "$out" ] || { echo "$out"; exit 1; }
    echo "ok: groff -ww -z -man $name"
  fi
  if command -v man >/dev/null 2>&1; then
    out=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null) || { echo "$out"; exit 1; }
    [ -z "$out" ] || { echo "$out"; exit 1; }
    echo "ok: man -l $name"
  fi
done
