# SPDX-License-Identifier: MIT
"""Running an executable on a case: its directory, the frozen clock, the limits."""

import dataclasses
import glob
import os
import re
import resource
import shutil
import signal
import subprocess
import sysconfig
import time


@dataclasses.dataclass
class Run:
    status: object  # exit code, "signal N" or "timeout"
    stdout: bytes
    stderr: bytes
    seconds: float


def materialise(case, root):
    # The folder itself first: a case may have no file and no folder to make,
    # only a link (the bulletin at /dev/full), and a kept case's input/ is
    # made here.
    os.makedirs(root, exist_ok=True)
    for d in case.dirs:
        os.makedirs(os.path.join(root, d), exist_ok=True)
    for rel, data in case.files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    for rel, target in case.links.items():
        os.symlink(target, os.path.join(root, rel))
    for rel, mode in case.modes.items():
        os.chmod(os.path.join(root, rel), mode)


def address_space_limit(limit):
    if limit:
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))


def find_libfaketime():
    """libfaketime.so.1 beside the faketime command's installation, or None.

    The library is preloaded directly rather than through the faketime
    command: the command keeps a semaphore and a shared-memory file named
    after its process id, which a run killed at its timeout leaves behind and
    a later run with the same id then fails on.
    """
    given = os.environ.get("LIBFAKETIME")
    if given:
        return given if os.path.isfile(given) else None
    command = shutil.which("faketime")
    if command is None:
        return None
    prefix = os.path.dirname(os.path.dirname(os.path.realpath(command)))
    arch = sysconfig.get_config_var("MULTIARCH") or "*"
    for pattern in ("lib/%s/faketime/libfaketime.so.1" % arch, "lib*/faketime/libfaketime.so.1",
                    "lib/*/faketime/libfaketime.so.1", "lib*/libfaketime.so.1"):
        found = sorted(glob.glob(os.path.join(prefix, pattern)))
        if found:
            return found[0]
    return None


# Where POSIX shared memory and named semaphores live.
SHARED_MEMORY_DIR = "/dev/shm"
FAKETIME_DEBRIS = re.compile(r"^(?:faketime_shm_|sem\.faketime_sem_)(\d+)$")


def available_memory():
    """MemAvailable in bytes, or None."""
    try:
        with open("/proc/meminfo") as f:
            for line in f:
                if line.startswith("MemAvailable:"):
                    return int(line.split()[1]) * 1024
    except (OSError, ValueError, IndexError):
        pass
    return None


def remove_faketime_debris(since):
    """Removes what libfaketime left behind in runs of this tool.

    A preloaded libfaketime in a shell or other interpreter (an executable
    given as a wrapper script) creates a shared-memory file and a semaphore
    named after its process id and may leave them at exit. Removed are those
    made since this tool started whose process is gone.
    """
    try:
        names = os.listdir(SHARED_MEMORY_DIR)
    except OSError:
        return
    for name in names:
        m = FAKETIME_DEBRIS.match(name)
        if not m:
            continue
        path = os.path.join(SHARED_MEMORY_DIR, name)
        try:
            if os.stat(path).st_mtime < since or os.path.exists("/proc/%s" % m.group(1)):
                continue
            os.unlink(path)
        except OSError:
            pass


def run_binary(binary, case, cwd, timeout, libfaketime, memory_limit):
    env = {
        "PATH": os.environ.get("PATH", os.defpath),
        "TZ": "UTC",
        "LC_ALL": "C",
        "HOME": cwd,
        "LD_PRELOAD": libfaketime,
        # An absolute time without "@" or an offset: the clock stands still.
        "FAKETIME": case.now,
        # Only the wall clock is pinned; the program's monotonic clock
        # paces nothing that reaches its output.
        "FAKETIME_DONT_FAKE_MONOTONIC": "1",
    }
    start = time.monotonic()
    proc = subprocess.Popen([binary] + case.args, cwd=cwd,
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=env, start_new_session=True,
                            preexec_fn=lambda: address_space_limit(memory_limit))
    try:
        out, err = proc.communicate(case.stdin, timeout=timeout)
        status = proc.returncode if proc.returncode >= 0 else "signal %d" % -proc.returncode
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)  # the session this run started
        out, err = proc.communicate()
        status = "timeout"
    return Run(status, out, err, time.monotonic() - start)
