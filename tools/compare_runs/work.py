# SPDX-License-Identifier: MIT
"""One case on both executables, in a worker: the runs, their differences, the kept case."""

import os
import shlex
import shutil
import tempfile

from compare_runs import settings
from compare_runs.cases import make_case
from compare_runs.comparing import compare, outcomes, snapshot
from compare_runs.running import materialise, run_binary


def keep_case(case, keep_root, seed, dirs, runs, diffs, argv0, memory_limit):
    target = os.path.join(keep_root, case.cid)
    if os.path.exists(target):
        shutil.rmtree(target)
    os.makedirs(target)
    for side in ("old", "new"):
        shutil.move(dirs[side], os.path.join(target, side))
        run = runs[side]
        for part in ("stdout", "stderr"):
            with open(os.path.join(target, "%s.%s" % (side, part)), "wb") as f:
                f.write(getattr(run, part))
    materialise(case, os.path.join(target, "input"))
    with open(os.path.join(target, "stdin"), "wb") as f:
        f.write(case.stdin)
    # Arguments and file names may hold bytes that are no UTF-8.
    with open(os.path.join(target, "case.txt"), "w", errors="backslashreplace") as f:
        f.write("case %s (seed %s)\n" % (case.cid, seed))
        f.write("re-run: %s OLD NEW --seed %s%s --case %s\n"
                % (argv0, seed, " --clean-logs" if settings.CLEAN_LOGS else "", case.cid))
        limit = "ulimit -v %d; " % (memory_limit // 1024) if memory_limit else ""
        f.write("by hand: cp -a input x && cd x && (%sTZ=UTC faketime -f '%s' BINARY %s "
                "< ../stdin)\n" % (limit, case.now, " ".join(shlex.quote(a) for a in case.args)))
        f.write("(the tool itself preloads libfaketime with FAKETIME='%s')\n" % case.now)
        f.write("arguments: %r\nfrozen time: %s\n" % (case.args, case.now))
        f.write("exit status: old %s, new %s\n" % (runs["old"].status, runs["new"].status))
        f.write("inputs: %s\n\n" % ", ".join(case.notes))
        f.write("\n".join(diffs) + "\n")


def work(job):
    """Runs one case on both executables; returns a small report."""
    (seed, cid, binaries, timeout, libfaketime, memory_limit, scratch, keep_root, keep_all,
     argv0) = job
    case = make_case(seed, cid)
    dirs, runs, states = {}, {}, {}
    try:
        for side in ("old", "new"):
            dirs[side] = tempfile.mkdtemp(prefix="%s-%s-" % (cid, side), dir=scratch)
            materialise(case, dirs[side])
        before = snapshot(dirs["old"])
        for side in ("old", "new"):
            runs[side] = run_binary(binaries[side], case, dirs[side], timeout, libfaketime,
                                    memory_limit)
            states[side] = snapshot(dirs[side])
        diffs = compare(runs["old"], runs["new"], states["old"], states["new"], dirs["old"],
                        dirs["new"])
        tags, errors = outcomes(case, runs["old"], before, states["old"])
        kept = None
        if keep_root and (diffs or keep_all):
            keep_case(case, keep_root, seed, dirs, runs, diffs, argv0, memory_limit)
            kept = os.path.join(keep_root, cid)
        return {"cid": cid, "kind": case.kind, "args": case.args, "now": case.now,
                "diffs": diffs, "tags": tags, "errors": errors, "notes": case.notes,
                "kept": kept, "seconds": runs["old"].seconds + runs["new"].seconds}
    finally:
        for d in dirs.values():
            if os.path.isdir(d):
                shutil.rmtree(d, ignore_errors=True)
