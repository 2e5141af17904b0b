# SPDX-License-Identifier: MIT
"""Report cases: a CFG file, an ACTIVITY log and the files a run meets."""

import os

from compare_runs import settings
from compare_runs.activity_log import LogProfile, make_log
from compare_runs.case import (
    Case, case_rng, chance, CRLF, disk_path, encode, pick, pick_now, rip_name_of)
from compare_runs.cfg_file import BBS_NAMES, cfg_path_for, cfg_text, SYSOP_NAMES


REPORT_ARGS = [
    (40, []), (14, ["/O"]), (3, ["/o"]), (9, ["MY.CFG"]), (9, ["my.cfg", "/o"]), (2, ["/N"]),
    (2, ["X", "/O", "/N"]), (4, ["LOGTALY.CFG", "/O"]), (2, ["my.cfg/o"]), (2, ["  "]),
    (3, ["CFGS\\MY.CFG"]), (2, ["cfgs/my.cfg", "/O"]), (2, ["OTHER.CFG"]),
]

# Every write to it fails with "no space left on device".
FULL_DEVICE = "/dev/full"
OLD_BULLETIN = "@CLS@AN EARLIER BULLETIN\r\nWITH TWO LINES\r\n"
OLD_ERRORS = "Error  53  occurred in line  15  on 12-25-1995 at 13:45:07!!\r\n"
RIP_TEMPLATE_LINES = ["!|*|e|1B0000|w0000270M10", "!|c0F|Y00000100", '"quoted, with a comma"',
                      "a,b,c", "", "!|#|#|#", "  padded  ", "!|1U0E0AHB910000<><>"]


def make_report_case(seed, cid):
    rng = case_rng(seed, cid)
    now = pick_now(rng)
    today = now.date()
    notes = set()
    files, dirs, modes = {}, [], {}

    lower = 0 if settings.CLEAN_LOGS else 1  # a lower-case switch means its upper case
    scope = pick(rng, [(45, "D"), (43, "E"), (3 * lower, "d"), (3, "X"), (2, ""), (2, "DAILY"),
                       (2 * lower, "e")])
    local = pick(rng, [(45, "Y"), (45, "N"), (6 * lower, "y"), (4, "")])
    append = pick(rng, [(45, "Y"), (45, "N"), (10 * lower, "y")])
    rip = pick(rng, [(45, "Y"), (45, "N"), (10 * lower, "y")])
    errors = pick(rng, [(33, "Y"), (30, "N"), (27, "E"), (5 * lower, "e"), (5, "X")])
    notes.update(["scope:" + (scope if scope in ("D", "E") else "other"),
                  "local:" + (local if local in ("Y", "N") else "other"),
                  "append:" + (append if append in ("Y", "N") else "other"),
                  "rip:" + (rip if rip in ("Y", "N") else "other"),
                  "errors:" + (errors if errors in ("Y", "N", "E") else "other")])

    level = pick(rng, [(42, "clean"), (40, "odd"), (18, "heavy")])
    prof = LogProfile(odd_rate={"clean": 0.0, "odd": 0.04, "heavy": 0.15}[level],
                      fatal_rate=0.0 if settings.CLEAN_LOGS else
                      {"clean": 0.0, "odd": 0.0, "heavy": 0.08}[level],
                      noise_rate={"clean": 0.0, "odd": 0.05, "heavy": 0.2}[level])
    notes.add("lines:" + level)

    # The ACTIVITY log.
    log_value, log_file, log_kind = pick(rng, [
        (68, ("ACTIVITY.LOG", "ACTIVITY.LOG", "file")),
        (8, ("activity.log", "ACTIVITY.LOG", "file")),
        (8, ("LOGS\\ACT.LOG", "LOGS/ACT.LOG", "file")),
        (3, ("C:\\BBS\\ACTIVITY.LOG", "C:/BBS/ACTIVITY.LOG", "file")),
        (2, ("MISSING.LOG", None, "missing")),
        (1, ("LOGS", "LOGS", "directory")),
        (1, ("NOSUCH\\ACT.LOG", None, "missing-directory")),
        (0.5, ("", None, "empty-name")),
        (1, ("ACTIVITY.LOG", "ACTIVITY.LOG", "unreadable")),
    ])
    notes.add("log-path:" + log_kind)
    if log_kind == "directory":
        dirs.append(log_file)
    elif log_file:
        log = make_log(rng, today, prof, scope, notes)
        files[log_file] = encode(log)
        if log_kind == "unreadable":
            modes[log_file] = 0o000

    # The bulletin and the RIP file.
    out_value, out_file, out_kind = pick(rng, [
        (50, ("TODAY.BUL", "TODAY.BUL", "file")),
        (6, ("today.bul", "TODAY.BUL", "file")),
        (10, ("OUT\\TODAY.BUL", "OUT/TODAY.BUL", "file")),
        (3, ("out/today.bul", "OUT/TODAY.BUL", "file")),
        (4, ("NODIR\\TODAY.BUL", None, "missing-directory")),
        (3, ("OUTDIR", "OUTDIR", "directory")),
        (5, ("STATS", "STATS", "file")),
        (3, ("TODAY.RIP", "TODAY.RIP", "file")),
        (1, ("", None, "empty-name")),
        (2, ("FULL.BUL", None, "full-device")),
        (3, ("READONLY.BUL", "READONLY.BUL", "read-only")),
    ])
    links = {}
    if out_kind == "full-device":
        # A link in the case's directory, so the RIP file beside it
        # (FULL.RIP) stays in the directory too.
        if os.path.exists(FULL_DEVICE):
            links[out_value] = FULL_DEVICE
        else:
            out_value, out_file, out_kind = "TODAY.BUL", "TODAY.BUL", "file"
    notes.add("out-path:" + out_kind)
    if out_file and "/" in out_file:
        dirs.append(out_file.rsplit("/", 1)[0])
    if out_kind == "directory":
        dirs.append(out_file)
    elif out_file:
        if out_kind == "read-only" or chance(rng, 0.45):
            files[out_file] = encode(pick(rng, [(8, OLD_BULLETIN), (1, ""), (1, "\x1a")]))
            notes.add("old-bulletin")
        if out_kind == "read-only":
            modes[out_file] = 0o444
        rip_file = rip_name_of(out_file)
        if rip_file != out_file and chance(rng, 0.25):
            files[rip_file] = b"EARLIER RIP\r\n"
            notes.add("old-rip")
            if chance(rng, 0.1):
                modes[rip_file] = 0o444
                notes.add("old-rip:read-only")

    template = pick(rng, [(68, None), (28, "file"), (2, "unreadable"), (2, "directory")])
    if template:
        notes.add("template:" + template)
        if template == "directory":
            dirs.append("LOGTALY.RIP")
        else:
            lines = [rng.choice(RIP_TEMPLATE_LINES) for _ in range(rng.randint(0, 9))]
            eol = CRLF if chance(rng, 0.9) else "\n"
            files["LOGTALY.RIP"] = encode("".join(line + eol for line in lines))
            if template == "unreadable":
                modes["LOGTALY.RIP"] = 0o000

    error_log = pick(rng, [(76, None), (20, "file"), (2, "directory"), (2, "read-only")])
    if error_log:
        notes.add("error-log:" + error_log)
        if error_log == "directory":
            dirs.append("LOGTALY.ERR")
        else:
            files["LOGTALY.ERR"] = encode(OLD_ERRORS)
            if error_log == "read-only":
                modes["LOGTALY.ERR"] = 0o444

    # The command line and the CFG file it names.
    # A switch inside a path word ("my.cfg/o") is part of the name.
    argv = pick(rng, [(0 if settings.CLEAN_LOGS and "my.cfg/o" in args else weight, args)
                      for weight, args in REPORT_ARGS])
    if "calls>249" in notes or "calls>=300" in notes:
        if chance(rng, 0.5):
            argv = rng.choice([["/O"], ["my.cfg", "/o"], ["LOGTALY.CFG", "/O"]])
    text = " ".join(argv).strip().upper()
    notes.add("/O" if text == "/O" or text.endswith("/O") else "no /O")
    cfg_path = cfg_path_for(argv)
    values = [log_value, rng.choice(BBS_NAMES), rng.choice(SYSOP_NAMES), out_value, local,
              append, scope, rip, errors]
    placeable = not cfg_path.startswith("/") and " " not in cfg_path
    if placeable and chance(rng, 0.98):
        on_disk = disk_path(cfg_path)
        if chance(rng, 0.2):
            on_disk = on_disk.lower()  # found by the case-insensitive lookup
        if "/" in on_disk:
            dirs.append(on_disk.rsplit("/", 1)[0])
        files[on_disk] = encode(cfg_text(rng, values, notes))
    else:
        notes.add("cfg:missing")
    return Case(cid, "report", argv, b"", now.strftime("%Y-%m-%d %H:%M:%S"), files, dirs,
                modes, sorted(notes), links)
