# SPDX-License-Identifier: MIT
"""Runs two logtaly executables on the same random inputs and reports every difference.

Usage:
    tools/compare-runs OLD_BINARY NEW_BINARY [--runs N] [--editor-runs M]
                       [--seed S] [--keep DIR] [--keep-all] [--jobs J]
                       [--timeout SECONDS] [--memory-limit MIB] [--case ID ...]
                       [--clean-logs]

  --runs N         random report cases (default 500)
  --editor-runs M  random configuration-editor ("/C") cases (default 200)
  --seed S         seed of the cases (default: a new one, printed); the same
                   seed gives the same cases
  --keep DIR       move the two directories of every differing case, a copy
                   of its input files and the captured output under DIR/ID/
  --keep-all       with --keep, keep every case, not only the differing ones
  --jobs J         cases run at once (default: the number of CPUs)
  --timeout SEC    limit for one run of one executable (default 10)
  --memory-limit MIB
                   address-space limit of every run (default 1024; 0: none).
                   The status screen's free memory is bounded by it, so the
                   figure is the same in every run; needed off for sanitizer
                   builds
  --case ID ...    run only these cases, e.g. --seed 7 --case report-41 editor-3
  --clean-logs     report cases without the inputs whose results were mended:
                   every call has a line that ends it (an end line or a dash
                   line of at least 18 dashes), no line inside a call passes
                   the header test, the first dated line a run starts from is
                   a header, a DAILY log's first line does not end in the
                   day's date, every header can be taken apart (none is given
                   up for want of its bracket field), every modem
                   speed is listed (or not made of digits), no count passes
                   32767, CFG files have CR LF line ends and their nine values
                   one to a line, switch values in upper case, no switch
                   inside a path word of the command line, every editor
                   session's keys reach its end, and the clock's year (so
                   the log's) lies from 1981 to 1999

Every case gets two fresh temporary directories with the same files (CFG file,
ACTIVITY log, and sometimes an earlier bulletin, RIP file, LOGTALY.RIP,
LOGTALY.ERR or LOGTALY.CFG). Each executable runs in its own directory with the
same arguments, standard input and environment (TZ=UTC, LC_ALL=C), the wall
clock frozen at the same moment by preloading libfaketime (Debian package
"faketime"; the library is looked up beside the faketime command, or given as
LIBFAKETIME=PATH). Compared afterwards: exit status, standard output (the
figure on the "Free memory:" line masked, in case the memory limit is above
the machine's available memory), standard error, and every file and directory
left behind (names, permission bits, bytes). In both streams the case's own
directory, which differs between the two runs, reads "<DIR>", so a message
that names a file by its absolute path compares equal.

Prints each differing case with the first differing offset and some context,
then a summary and how many cases reached each outcome.
Exit status: 0 when no case differed, 1 when one did, 2 on a usage problem.
"""

import argparse
import concurrent.futures
import multiprocessing
import os
import random
import re
import shutil
import sys
import tempfile
import time
import traceback
from collections import Counter

from compare_runs import settings
from compare_runs.running import available_memory, find_libfaketime, remove_faketime_debris
from compare_runs.work import work


# A tool error names the line of this package it came from.
PACKAGE_DIRECTORY = os.path.dirname(os.path.abspath(__file__))

# Differing cases shown in detail; the rest are listed by id.
SHOWN_CASES = 25


def executable(path):
    full = os.path.abspath(path)
    if not (os.path.isfile(full) and os.access(full, os.X_OK)):
        raise argparse.ArgumentTypeError("not an executable file: %s" % path)
    return full


def print_tally(title, counter, total):
    print(title)
    width = max((len(k) for k in counter), default=0)
    for key, count in sorted(counter.items(), key=lambda kv: (-kv[1], kv[0])):
        print("  %-*s %5d  (%d%%)" % (width, key, count, round(100.0 * count / total)))


def print_columns(title, counter):
    print(title)
    items = ["%s %d" % kv for kv in sorted(counter.items())]
    width = max((len(s) for s in items), default=0) + 2
    per_row = max(1, 100 // width)
    for i in range(0, len(items), per_row):
        print("  " + "".join(s.ljust(width) for s in items[i:i + per_row]).rstrip())


def main():
    parser = argparse.ArgumentParser(prog="compare-runs", description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old", type=executable, metavar="OLD_BINARY")
    parser.add_argument("new", type=executable, metavar="NEW_BINARY")
    parser.add_argument("--runs", type=int, default=500, metavar="N")
    parser.add_argument("--editor-runs", type=int, default=200, metavar="M")
    parser.add_argument("--seed", default=None, metavar="S")
    parser.add_argument("--keep", default=None, metavar="DIR")
    parser.add_argument("--keep-all", action="store_true")
    parser.add_argument("--memory-limit", type=int, default=1024, metavar="MIB")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2, metavar="J")
    parser.add_argument("--timeout", type=float, default=10.0, metavar="SECONDS")
    parser.add_argument("--case", nargs="+", default=None, metavar="ID")
    parser.add_argument("--clean-logs", action="store_true")
    options = parser.parse_args()
    settings.CLEAN_LOGS = options.clean_logs
    if hasattr(sys.stdout, "reconfigure"):
        sys.stdout.reconfigure(errors="backslashreplace")

    libfaketime = find_libfaketime()
    if libfaketime is None:
        parser.error("libfaketime is needed to freeze the clock: install the faketime package, "
                     "or set LIBFAKETIME to the path of libfaketime.so.1")
    seed = options.seed if options.seed is not None else str(random.SystemRandom().randrange(10**6))
    cids = (["report-%d" % i for i in range(options.runs)]
            + ["editor-%d" % i for i in range(options.editor_runs)])
    if options.case:
        unknown = [c for c in options.case if not re.fullmatch(r"(report|editor)-\d+", c)]
        if unknown:
            parser.error("unknown case id: %s" % " ".join(unknown))
        cids = options.case
    keep_root = os.path.abspath(options.keep) if options.keep else None
    available = available_memory()
    if options.memory_limit and available is not None and available < options.memory_limit * 2**20:
        print("compare-runs: note: less memory available (%d MiB) than the memory limit; the "
              "free-memory figure will vary and is only masked" % (available // 2**20))
    if keep_root:
        os.makedirs(keep_root, exist_ok=True)

    print("compare-runs: seed %s, %d cases%s, old %s, new %s"
          % (seed, len(cids), " (clean logs)" if settings.CLEAN_LOGS else "", options.old,
             options.new))
    sys.stdout.flush()
    started = time.monotonic()
    started_wall = time.time() - 1
    scratch = tempfile.mkdtemp(prefix="compare-runs-")
    binaries = {"old": options.old, "new": options.new}
    results = {}
    failures = []
    try:
        jobs = [(seed, cid, binaries, options.timeout, libfaketime, options.memory_limit * 2**20,
                 scratch, keep_root, options.keep_all, sys.argv[0]) for cid in cids]
        # Forked workers: the cases are made in them from the seed alone.
        context = multiprocessing.get_context("fork")
        with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, options.jobs),
                                                    mp_context=context) as pool:
            futures = {pool.submit(work, job): job[1] for job in jobs}
            for future in concurrent.futures.as_completed(futures):
                cid = futures[future]
                try:
                    results[cid] = future.result()
                except Exception as error:  # a fault of this tool, not of the binaries
                    where = [f for f in traceback.extract_tb(error.__traceback__)
                             if os.path.dirname(f.filename) == PACKAGE_DIRECTORY]
                    line = where[-1].lineno if where else 0
                    failures.append("%s: %s: %s (line %d)" % (cid, type(error).__name__, error,
                                                              line))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
        remove_faketime_debris(started_wall)
    elapsed = time.monotonic() - started

    differing = [results[c] for c in cids if c in results and results[c]["diffs"]]
    for r in differing[:SHOWN_CASES]:
        print("\nDIFFERENT  %s  (seed %s; args %r; time %s)" % (r["cid"], seed, r["args"],
                                                                r["now"]))
        for d in r["diffs"][:20]:
            print("  " + d)
        if len(r["diffs"]) > 20:
            print("  ... and %d more differences" % (len(r["diffs"]) - 20))
        if r["kept"]:
            print("  kept in %s" % r["kept"])
    if len(differing) > SHOWN_CASES:
        print("\n... and %d more differing cases (listed below)" % (len(differing) - SHOWN_CASES))
    if keep_root and options.keep_all:
        print("\nevery case kept under %s" % keep_root)
    for f in failures:
        print("TOOL ERROR  " + f)

    print()
    for kind in ("report", "editor"):
        done = [r for r in results.values() if r["kind"] == kind]
        if not done:
            continue
        tags = Counter(t for r in done for t in r["tags"])
        print_tally("%s cases: %d; outcomes of the old run:" % (kind, len(done)), tags, len(done))
        errors = Counter(e for r in done for e in r["errors"])
        if errors:
            print_columns("  error lines (code, line):", errors)
        if kind == "report":
            print_columns("  inputs:", Counter(n for r in done for n in r["notes"]
                                               if not n.startswith("header:")))
            print_columns("  header forms (cases containing one):",
                          Counter(n[7:] for r in done for n in r["notes"]
                                  if n.startswith("header:")))
        else:
            print_columns("  inputs:", Counter(n for r in done for n in r["notes"]))
    print()
    print("cases run: %d, cases with differences: %d, tool errors: %d, time %.1f s "
          "(seed %s)" % (len(results), len(differing), len(failures), elapsed, seed))
    if differing:
        print("differing cases: " + " ".join(r["cid"] for r in differing))
    return 1 if differing or failures else 0
