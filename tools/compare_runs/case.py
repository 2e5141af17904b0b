# SPDX-License-Identifier: MIT
"""A case: the inputs of one run, and the random picks every kind of case is made of."""

import calendar
import dataclasses
import datetime
import random

from compare_runs import settings


CRLF = "\r\n"


@dataclasses.dataclass
class Case:
    cid: str
    kind: str  # "report" or "editor"
    args: list
    stdin: bytes
    now: str  # the frozen local time, "YYYY-MM-DD hh:mm:ss"
    files: dict  # relative path -> bytes
    dirs: list  # relative directories to create
    modes: dict  # relative path -> permission bits, set after writing
    notes: list  # the input features chosen, for the coverage tally
    links: dict = dataclasses.field(default_factory=dict)  # relative path -> link target


def case_rng(seed, cid):
    return random.Random("%s/%s" % (seed, cid))


def pick(rng, table):
    """One value of a [(weight, value), ...] table."""
    weights = [w for w, _ in table]
    return rng.choices([v for _, v in table], weights=weights)[0]


def chance(rng, p):
    return rng.random() < p


def pick_now(rng):
    year = pick(rng, [(6, rng.randint(1995, 2035)), (1, 1999), (1, 2000), (1, 1995)])
    if settings.CLEAN_LOGS:
        year = rng.randint(1981, 1999)
    month = rng.randint(1, 12)
    day = rng.randint(1, calendar.monthrange(year, month)[1])
    return datetime.datetime(year, month, day, rng.randint(0, 23), rng.randint(0, 59),
                             rng.randint(0, 59))


def date_key(day):
    return "%02d/%02d/%02d" % (day.month, day.day, day.year % 100)


def hhmm(rng):
    return "%02d:%02d" % (rng.randint(0, 23), rng.randint(0, 59))


def encode(text):
    # Every character stands for one byte (CP437 on the BBS side).
    return text.encode("latin-1")


def rip_name_of(path):
    """The RIP file's name for a bulletin name, by the program's rule."""
    for p in range(1, min(4, len(path)) + 1):
        if path[-p] == ".":
            return path[:-p] + ".RIP"
    return path + ".RIP"


def disk_path(dos_path):
    return dos_path.replace("\\", "/")
