#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks that every #include "..." under src/ runs down the layer order.

The order is read from the Layout section of the README: each line of the form
`    a < b < c` (indented, folders joined by " < ") is a chain, and a folder may
include from itself and from every folder before it in a chain it is part of.
A folder of src/ in no chain, or an include that runs against the order, is
named with its file and line, and the test fails.

Usage: layering.py SOURCE_DIR
"""

import os
import re
import sys

CHAIN_LINE = re.compile(r"^\s{4}([a-z_/]+(?: < [a-z_/]+)+)\s*$")
INCLUDE_LINE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_chains(readme):
    chains = []
    in_layout = False
    for line in readme.splitlines():
        if line.startswith("#"):
            in_layout = line.strip("# ").strip() == "Layout"
            continue
        if in_layout:
            match = CHAIN_LINE.match(line)
            if match:
                chains.append(match.group(1).split(" < "))
    return chains


def allowed_below(chains):
    allowed = {}
    for chain in chains:
        for position, folder in enumerate(chain):
            allowed.setdefault(folder, set()).update(chain[: position + 1])
    return allowed


def folder_of(path):
    return os.path.dirname(path).replace(os.sep, "/")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = sys.argv[1]
    with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
        chains = read_chains(readme.read())
    if not chains:
        print("README.md: no layer order found in its Layout section", file=sys.stderr)
        return 1
    allowed = allowed_below(chains)
    src = os.path.join(root, "src")
    problems = []
    for directory, _, names in sorted(os.walk(src)):
        for name in sorted(names):
            if not name.endswith((".h", ".cc")):
                continue
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, src)
            folder = folder_of(relative)
            if folder not in allowed:
                problems.append(f"src/{relative}: folder {folder} is in no layer chain of the README")
                continue
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE_LINE.match(line)
                    if not match:
                        continue
                    target = folder_of(match.group(1))
                    if target not in allowed[folder]:
                        problems.append(
                            f"src/{relative}:{number}: {folder} includes {match.group(1)} "
                            f"from {target or '(no folder)'}, against the layer order")
    for problem in problems:
        print(problem)
    checked = sum(1 for _ in allowed)
    if problems:
        print(f"{len(problems)} include(s) against the layer order")
        return 1
    print(f"every include under src/ runs down the layer order ({checked} folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
