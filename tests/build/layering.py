#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks every #include "..." under src/ against the include graph of the README.

The graph is read from the Layout section of the README: each indented line
`    FOLDER: FOLDER ...` names a folder of src/ and the folders it may include
from besides itself; a line `    FOLDER/FILE.cc: FOLDER ...` lets that one
file include from more. Named with its file and line, each of these fails
the test:
- an include from a folder the graph does not allow, or one that names no
  folder;
- a folder of src/ that holds sources but has no line, a line for a folder
  or file that does not exist, a line that names an unknown folder;
- a circle in the graph itself.

Usage: layering.py SOURCE_DIR
"""

import os
import re
import sys

GRAPH_LINE = re.compile(r"^ {4}([a-z0-9_/]+(?:\.[a-z]+)?):((?: +[a-z0-9_/]+)*) *$")
INCLUDE_LINE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_ENDINGS = (".h", ".cc")


def read_graph(readme):
    """{folder or file: [folders it may include from]}, from the Layout section."""
    graph = {}
    in_layout = False
    for line in readme.splitlines():
        if line.startswith("#"):
            in_layout = line.strip("# ").strip() == "Layout"
            continue
        if in_layout:
            match = GRAPH_LINE.match(line)
            if match:
                graph[match.group(1)] = match.group(2).split()
    return graph


def folder_of(path):
    return os.path.dirname(path).replace(os.sep, "/")


def find_circle(edges):
    """A circle of folders in {folder: [folder, ...]} as a list, or None."""
    state = {}

    def visit(folder, path):
        state[folder] = "open"
        for target in edges.get(folder, []):
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                found = visit(target, path + [target])
                if found:
                    return found
        state[folder] = "done"
        return None

    for folder in sorted(edges):
        if folder not in state:
            found = visit(folder, [folder])
            if found:
                return found
    return None


def check(graph, sources):
    """The problems of `sources` ({path under src/: text}) against `graph`."""
    problems = []
    folders = {folder_of(path) for path in sources}
    files = {entry for entry in graph if entry.endswith(SOURCE_ENDINGS)}
    declared = set(graph) - files
    for entry in sorted(graph):
        if entry in files and entry not in sources:
            problems.append(f"README.md: the graph names {entry}, no file of src/")
        if entry in declared and entry not in folders:
            problems.append(f"README.md: the graph names {entry}, no folder of src/ with sources")
        for target in graph[entry]:
            if target not in declared:
                problems.append(f"README.md: {entry} may include from {target}, "
                                f"a folder the graph has no line for")
    for folder in sorted(folders - declared):
        problems.append(f"src/{folder}: a folder the README's graph has no line for")
    edges = {folder: [t for t in targets if t != folder] for folder, targets in graph.items()
             if folder in declared}
    for entry in files:
        edges.setdefault(folder_of(entry), [])
        edges[folder_of(entry)] = sorted(set(edges[folder_of(entry)]) | set(graph[entry]))
    circle = find_circle(edges)
    if circle:
        problems.append("README.md: the graph has a circle: " + " -> ".join(circle))

    for path in sorted(sources):
        folder = folder_of(path)
        if folder not in declared:
            continue
        allowed = {folder} | set(graph[folder]) | set(graph.get(path, []))
        for number, line in enumerate(sources[path].splitlines(), 1):
            match = INCLUDE_LINE.match(line)
            if not match:
                continue
            target = folder_of(match.group(1))
            if target not in allowed:
                problems.append(f"src/{path}:{number}: {folder} includes {match.group(1)} "
                                f"from {target or '(no folder)'}, which the graph does not allow")
    return problems


def read_sources(src):
    sources = {}
    for directory, _, names in os.walk(src):
        for name in names:
            if name.endswith(SOURCE_ENDINGS):
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    sources[os.path.relpath(path, src).replace(os.sep, "/")] = source.read()
    return sources


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = sys.argv[1]
    with open(os.path.join(root, "README.md"), encoding="utf-8") as readme:
        graph = read_graph(readme.read())
    if not graph:
        print("README.md: no include graph found in its Layout section", file=sys.stderr)
        return 1
    sources = read_sources(os.path.join(root, "src"))
    problems = check(graph, sources)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) with the include graph")
        return 1
    print(f"every include of the {len(sources)} files under src/ is one the graph allows "
          f"({len(graph)} lines)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
