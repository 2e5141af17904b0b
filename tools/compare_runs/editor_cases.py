# SPDX-License-Identifier: MIT
"""Editor cases: the keys of a configuration-editor ("/C") session."""

from compare_runs import settings
from compare_runs.case import Case, case_rng, chance, CRLF, date_key, encode, pick, pick_now
from compare_runs.cfg_file import BBS_NAMES, CFG_COMMENTS, format_field, SYSOP_NAMES


class Script:
    """Keys for the editor: a typed line is one input line, a key one byte."""

    def __init__(self, rng):
        self.rng = rng
        self.eol = "\r\n" if chance(rng, 0.2) else "\n"
        self.parts = []
        self.notes = set()

    def line(self, text):
        rng = self.rng
        typed = []
        for c in text:
            if chance(rng, 0.03):
                typed.append(rng.choice("qz!#") + rng.choice("\x08\x7f"))
            if chance(rng, 0.01):
                typed.append(rng.choice(["\x01", "\x1b", "\r"]))
            typed.append(c)
        if chance(rng, 0.05):
            typed.append("xy\x08\x08")
        self.parts.append("".join(typed) + self.eol)

    def key(self, accepted):
        rng = self.rng
        for _ in range(pick(rng, [(80, 0), (15, 1), (5, 2)])):
            self.parts.append(rng.choice(["x", "1", "\n", " ", "q", "Z"]))
            self.notes.add("refused key")
        c = rng.choice(accepted)
        self.parts.append(c.lower() if chance(rng, 0.3) else c)

    def raw(self, text):
        self.parts.append(text)

    def bytes(self):
        return encode("".join(self.parts))


def answer(script, rng, bad, good, p_bad=0.25):
    """Zero or more refused answers, then an accepted one."""
    while bad and chance(rng, p_bad):
        script.line(rng.choice(bad))
        script.notes.add("refused answer")
        p_bad /= 2
    script.line(rng.choice(good))


CFG_NAMES_GOOD = ["", "", "MY", "my", "SUB\\NEWCFG", "sub/other", "  spaced  ", '"Q,UOTED"']
CFG_NAMES_BAD = ["X.CFG", "my.cfg", "NOSUCH\\CFG", "a,b", "\"a\" b"]
REVIEW_CFG_NAMES_BAD = ["", "X.CFG", "NOSUCH\\CFG", "a,b"]
LOG_NAMES_GOOD = ["c:\\bbs\\activity.log", "ACTIVITY.LOG", "logs\\act.log", '"A,B.LOG"',
                  "\tTABBED.LOG"]
OUT_NAMES_GOOD = ["today.bul", "OUT.BUL", "EXISTING.BUL", "TINY.BUL", "SUB\\TODAY.BUL", "STATS",
                  "c:\\bbs\\today.bul", '"A,B.BUL"']
OUT_NAMES_BAD = ["", "NODIR\\OUT.BUL", "RO.BUL", "ADIR", "a,b"]
TEXT_BAD = ["", "   ", "a,b,c"]


def typed(value):
    """A name as typed: with a comma it has to be quoted."""
    return '"%s"' % value if "," in value else value


EDITOR_BBS_NAMES = [typed(n) for n in BBS_NAMES if n]
EDITOR_SYSOP_NAMES = [typed(n) for n in SYSOP_NAMES if n] + ['"M\x81ller, Hans"']


def first_time_answers(script, rng):
    answer(script, rng, CFG_NAMES_BAD, CFG_NAMES_GOOD)
    answer(script, rng, ["", "a,b"], LOG_NAMES_GOOD)
    answer(script, rng, TEXT_BAD, EDITOR_BBS_NAMES)
    answer(script, rng, TEXT_BAD, EDITOR_SYSOP_NAMES)
    answer(script, rng, OUT_NAMES_BAD, OUT_NAMES_GOOD)
    script.key("YN")   # RIP file
    script.key("YN")   # local logons
    script.key("YN")   # append
    script.key("ED")   # scope
    script.key("YNE")  # BBS errors


def review_answers(script, rng):
    for _ in range(pick(rng, [(35, 0), (25, 1), (20, 2), (12, 3), (8, 5)])):
        if chance(rng, 0.15):
            script.raw(rng.choice(["x", "\n", "\x00;", "\x00D", " "]))
            script.notes.add("review: ignored key")
        item = rng.choice("1234567890")
        script.raw(item)
        script.notes.add("review: item " + item)
        if item == "1":
            answer(script, rng, REVIEW_CFG_NAMES_BAD, [n for n in CFG_NAMES_GOOD if n])
        elif item == "2":
            answer(script, rng, ["", "a,b"], LOG_NAMES_GOOD)
        elif item == "3":
            answer(script, rng, TEXT_BAD, EDITOR_BBS_NAMES)
        elif item == "4":
            answer(script, rng, TEXT_BAD, EDITOR_SYSOP_NAMES)
        elif item == "5":
            answer(script, rng, OUT_NAMES_BAD, OUT_NAMES_GOOD)
        elif item in "678":
            script.key("YN")
        elif item == "9":
            script.key("ED")
        else:
            script.key("YNE")


def make_editor_case(seed, cid):
    rng = case_rng(seed, cid)
    now = pick_now(rng)
    notes = set()
    files = {
        "RO.BUL": b"A READ-ONLY BULLETIN\r\n",
        "EXISTING.BUL": b"AN EARLIER BULLETIN\r\n",
        "TINY.BUL": b"\x1a",
        "ACTIVITY.LOG": encode("BBS up" + CRLF + "10:00 JANE DOE [10] - X at 2400 baud "
                               + date_key(now.date()) + CRLF),
    }
    dirs = ["SUB", "ADIR", "C:/BBS", "LOGS"]
    modes = {"RO.BUL": 0o444}

    argv = pick(rng, [(70, ["/C"]), (14, ["/C", "/N"]), (5, ["/c"]), (4, ["/n", "/c"]),
                      (4, ["x", "/C"]), (3, ["/C", "/O"])])
    new_config = "/N" in " ".join(argv).upper()
    existing = pick(rng, [(45, "none"), (30, "valid"), (4, "valid-lower-case-name"),
                          (4, "one-byte"), (3, "empty"), (6, "short"), (3, "read-only"),
                          (1, "directory"), (4, "odd-values")])
    notes.add("existing-cfg:" + existing)
    commented = False  # the comment block after the values
    notes.add("args:" + " ".join(argv))
    if existing in ("valid", "valid-lower-case-name", "read-only", "odd-values", "short"):
        values = [rng.choice(LOG_NAMES_GOOD).strip().strip('"'), rng.choice(BBS_NAMES),
                  rng.choice(SYSOP_NAMES), rng.choice(OUT_NAMES_GOOD).strip('"').upper(),
                  rng.choice("YN"), rng.choice("YN"), rng.choice("ED"), rng.choice("YN"),
                  rng.choice("YNE")]
        if existing == "odd-values":
            odd = ["", "X", "maybe"] + ([] if settings.CLEAN_LOGS else ["y"])
            values[4:] = [rng.choice(odd) for _ in range(5)]
        if existing == "short":
            values = values[:rng.randint(1, 8)]
        text = "".join(format_field(rng, v) + CRLF for v in values)
        commented = chance(rng, 0.7)
        if commented:
            text += CRLF + CRLF + CRLF.join(CFG_COMMENTS) + CRLF
        name = "logtaly.cfg" if existing == "valid-lower-case-name" else "LOGTALY.CFG"
        files[name] = encode(text)
        if existing == "read-only":
            modes[name] = 0o444
    elif existing == "one-byte":
        files["LOGTALY.CFG"] = b"\x1a"
    elif existing == "empty":
        files["LOGTALY.CFG"] = b""
    elif existing == "directory":
        dirs.append("LOGTALY.CFG")

    script = Script(rng)
    review_first = existing in ("valid", "valid-lower-case-name", "odd-values") and not new_config
    if settings.CLEAN_LOGS and existing == "short" and commented and not new_config:
        # A short file followed by the comment block has nine lines and more:
        # the editor loads them (its blank and comment lines among the values)
        # into the review menu, so the keys are made for the menu and reach
        # their end.
        review_first = True
    if not review_first:
        first_time_answers(script, rng)
    review_answers(script, rng)
    # A session whose keys run out says so on standard error.
    ending = pick(rng, [(86, "done"), (4, "done-lower"),
                        (0 if settings.CLEAN_LOGS else 10, "no-done")])
    if ending != "no-done":
        script.raw("D" if ending == "done" else "d")
        if chance(rng, 0.1):
            script.raw("trailing input after the end\n")
    data = script.bytes()
    if not settings.CLEAN_LOGS and chance(rng, 0.1):
        data = data[:rng.randint(0, len(data))]
        ending = "cut-short"
    notes.add("script:" + ending)
    notes.update(script.notes)
    return Case(cid, "editor", argv, data, now.strftime("%Y-%m-%d %H:%M:%S"), files, dirs,
                modes, sorted(notes))
