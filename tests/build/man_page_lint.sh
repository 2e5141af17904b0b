#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The manual page in man's own format, free of warnings: mandoc's lint, groff
# with every warning on, and man rendering it for an 80-column terminal.
set -euo pipefail
page=$1
checked=0
if command -v mandoc >/dev/null 2>&1; then
  out=$(mandoc -T lint "$page" 2>&1) || { echo "$out"; exit 1; }
  [ -z "$out" ] || { echo "$out"; exit 1; }
  echo "ok: mandoc -T lint"
  checked=$((checked + 1))
fi
if command -v groff >/dev/null 2>&1; then
  out=$(groff -ww -z -man "$page" 2>&1) || { echo "$out"; exit 1; }
  [ -z "$out" ] || { echo "$out"; exit 1; }
  echo "ok: groff -ww -z -man"
  checked=$((checked + 1))
fi
if command -v man >/dev/null 2>&1; then
  out=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null) || { echo "$out"; exit 1; }
  [ -z "$out" ] || { echo "$out"; exit 1; }
  echo "ok: man -l"
fi
[ "$checked" -gt 0 ] || { echo "neither mandoc nor groff is installed"; exit 1; }
