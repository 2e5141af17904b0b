# SPDX-License-Identifier: MIT
"""Comparing two runs: their statuses, streams and the files they left, and the outcome of a run."""

import os
import re
import stat


# A file being replaced is written under ".NAME.XXXXXX" first; the six
# characters are random, so a left-over one is compared under a fixed name.
TEMP_NAME = re.compile(r"^(\..+\.)[A-Za-z0-9]{6}$")


def snapshot(root):
    entries = {}
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames.sort()
        for name in sorted(dirnames + filenames):
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, root).split(os.sep)
            rel[-1] = TEMP_NAME.sub(r"\1XXXXXX", rel[-1])
            rel = "/".join(rel)
            info = os.lstat(full)
            mode = stat.S_IMODE(info.st_mode)
            if stat.S_ISLNK(info.st_mode):
                entries[rel] = ("link", 0, os.readlink(full).encode())
            elif stat.S_ISDIR(info.st_mode):
                entries[rel] = ("directory", mode, b"")
            elif stat.S_ISREG(info.st_mode):
                entries[rel] = ("file", mode, read_file(full, mode))
            else:
                entries[rel] = ("special", mode, b"")
    return entries


def read_file(path, mode):
    try:
        with open(path, "rb") as f:
            return f.read()
    except PermissionError:
        os.chmod(path, mode | stat.S_IRUSR)
        with open(path, "rb") as f:
            data = f.read()
        os.chmod(path, mode)
        return data


FREE_MEMORY = re.compile(rb"(Free memory: +)(\d+)( *)")


def mask_stdout(data):
    """The status screen with the free-memory figure (and only it) masked."""
    lines = data.split(b"\n")
    for i, line in enumerate(lines):
        if b"Free memory:" in line:
            lines[i] = FREE_MEMORY.sub(
                lambda m: m.group(1) + b"#" * (len(m.group(2)) + len(m.group(3))), line, count=1)
    return b"\n".join(lines)


def show(data):
    return repr(bytes(data))[1:]


def screen_line(data, offset):
    start = data.rfind(b"\n", 0, offset) + 1
    end = data.find(b"\n", offset)
    return data[start:end if end >= 0 else len(data)].decode("utf-8", "replace")


def byte_difference(label, old, new, screen=False):
    if old == new:
        return None
    n = min(len(old), len(new))
    offset = 0
    while offset < n and old[offset:offset + 4096] == new[offset:offset + 4096]:
        offset += 4096
    offset = min(offset, n)
    while offset < n and old[offset] == new[offset]:
        offset += 1
    line = old.count(b"\n", 0, offset) + 1
    if screen:
        # The plain-text screen: the whole row is easier to read.
        return ("%s: first difference at offset %d (screen row %d); %d bytes old, %d new\n"
                "      old: %r\n      new: %r"
                % (label, offset, line, len(old), len(new), screen_line(old, offset),
                   screen_line(new, offset)))
    start = max(0, offset - 16)
    return ("%s: first difference at offset %d (line %d); %d bytes old, %d new\n"
            "      old[%d:]: %s\n      new[%d:]: %s"
            % (label, offset, line, len(old), len(new), start, show(old[start:offset + 24]),
               start, show(new[start:offset + 24])))


def mask_directory(data, directory):
    """The case's own directory, which differs between the two runs, as "<DIR>"
    wherever a message names a file by its absolute path."""
    return data.replace(os.fsencode(directory), b"<DIR>")


def compare(old_run, new_run, old_files, new_files, old_dir, new_dir):
    diffs = []
    if old_run.status != new_run.status:
        diffs.append("exit status: old %s, new %s" % (old_run.status, new_run.status))
    d = byte_difference("stdout", mask_stdout(mask_directory(old_run.stdout, old_dir)),
                        mask_stdout(mask_directory(new_run.stdout, new_dir)), screen=True)
    if d:
        diffs.append(d)
    d = byte_difference("stderr", mask_directory(old_run.stderr, old_dir),
                        mask_directory(new_run.stderr, new_dir))
    if d:
        diffs.append(d)
    for name in sorted(set(old_files) | set(new_files)):
        a, b = old_files.get(name), new_files.get(name)
        if a is None or b is None:
            kind = (a or b)[0]
            diffs.append("%s %s: only after the %s run" % (kind, name,
                                                             "old" if b is None else "new"))
            continue
        if a[0] != b[0]:
            diffs.append("%s: a %s after the old run, a %s after the new" % (name, a[0], b[0]))
            continue
        if a[1] != b[1]:
            diffs.append("%s: mode %o after the old run, %o after the new" % (name, a[1], b[1]))
        d = byte_difference("file " + name, a[2], b[2])
        if d:
            diffs.append(d)
    return diffs


SCREEN_OUTCOMES = [
    (b"Cannot find data for today", "message: no data for today"),
    (b"Because the ACTIVITY log was so long", "message: log too long"),
    (b"Config file problems", "message: config file problems"),
    (b"Bad input filename", "message: bad input filename"),
    (b"No ACTIVITY log found", "message: no ACTIVITY log"),
    (b"ACTIVITY log is EMPTY", "message: ACTIVITY log empty"),
    (b"Bad Output File", "message: bad output file"),
    (b"existing LOGTALY.CFG file has errors", "message: existing CFG has errors"),
    (b"Redo from start", "editor: redo from start"),
]
ERROR_LINE = re.compile(rb"Error +(\d+) +occurred in line +(\d+)")


def outcomes(case, run, before, after):
    tags = {"exit %s" % run.status}
    changed = [name for name, entry in after.items()
               if entry[0] == "file" and before.get(name) != entry]
    upper = [name.upper() for name in changed]
    if case.kind == "report":
        if any(not n.endswith((".RIP", ".ERR", ".CFG")) for n in upper):
            tags.add("bulletin written")
        if any(n.endswith(".RIP") for n in upper):
            tags.add("RIP file written")
    if "LOGTALY.ERR" in upper:
        tags.add("error line logged")
    if case.kind == "editor" and any(n.endswith(".CFG") for n in upper):
        tags.add("editor wrote CFG")
    for text, tag in SCREEN_OUTCOMES:
        if text in run.stdout:
            tags.add(tag)
    errors = ["error %s in line %s" % (m.group(1).decode(), m.group(2).decode())
              for m in ERROR_LINE.finditer(run.stdout)][:1]
    return sorted(tags), errors
