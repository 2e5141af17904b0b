# SPDX-License-Identifier: MIT
"""ACTIVITY logs: their lines (headers, events, end lines, noise) and whole logs."""

import dataclasses
import datetime

from compare_runs import settings
from compare_runs.case import chance, CRLF, date_key, hhmm, pick


NAMES = [
    "SAMPLE USER", "JANE DOE", "JOHN SMITH", "MARY MAJOR", "A. NONYMOUS", "RICHARD ROE",
    "BETTY BYTE", "CARL CARRIER", "Sysop", "j. random hacker", "J\x99RGEN M\x9aLLER",
    "JOS\x90 NU\xa5EZ", "R", "THE VERY LONG NAMED CALLER OF THE NORTHERN PROVINCES",
    "O'MALLEY, PAT", "Zo\x89 Ng",
]
CITIES = [
    "ANYTOWN, ST", "SPRINGFIELD, IL", "RIVERSIDE, CA", "LAKESIDE, MI", "PORTSMOUTH, NH",
    "AUSTIN, TX", "M\x81NCHEN, BY", "Montr\x82al, QC", "NOWHERE", "", "St. Paul, MN",
    "A VERY LONG CITY NAME THAT GOES ON AND ON AND ON, XX", "Z\x81rich",
]
BRACKETS = ["Level 10", "Level 20", "Level 99", "10", "", "Lvl 255 / Node 2", "New"]
SPEEDS = [
    (12, "2400"), (10, "9600"), (12, "14400"), (10, "28800"), (6, "57600"), (5, "115200"),
    (2, "300"), (4, "1200"), (2, "4800"), (2, "7200"), (2, "12000"), (2, "16800"),
    (4, "19200"), (2, "24000"), (4, "38400"), (2, "31200"), (3, "33600"), (1, "64000"),
    (1, "2400/ARQ"), (1, "14.4K"), (1, "L0CAL"), (1, "locally"),
    (1, "0009600"), (1, "0028800"), (1, "00014400"),
]
# The speeds of the speed table, and texts that are no modem speed at all.
LISTED_SPEEDS = [(w, v) for w, v in SPEEDS if not v.isdigit() or v in (
    "300", "1200", "2400", "4800", "7200", "9600", "12000", "14400", "16800", "19200", "24000",
    "28800", "38400", "57600", "115200")]
SPEED_TAILS = [(70, " baud"), (15, ""), (8, " bps"), (7, " baud (V.42bis)")]

# Event lines: the keyword starts in column 9 ("hh:mm   ...") ...
COLUMN9_EVENTS = [
    "8 databits, no parity", "7 DATABITS, even parity", "Voice  #: 555-0134",
    "Caller #: 4711", "Connect string: CONNECT 14400/ARQ", "Modem type: USR Courier",
    "Credited 15 minutes", "Logon from node 2", "Desc: a description", "Birthday greeting shown",
    "Bulletin #3 read", "Newsletter read", "Door #1 opened: TRADEWARS",
    "New user added to the user base", "Paged sysop", "Listed new files", "Viewed stats",
    "Displayed file TOOLS.ZIP", "File [GAMES.ZIP] downloaded", "File [UTILS.ARJ] uploaded",
    "File [A] downloaded", "file [x.zip]-Uploaded", "File [X.ZIP]  downloaded",
    "File [A_VERY_LONG_FILE_NAME.ZIP] downloaded", "File listing viewed", "File [NO.END",
    "User entered wcCHAT", "Fast log on allowed", "Searched for *.ZIP",
    "Questionnaire NEWUSER has been completed", "12 line message left for ALL",
    "3 line comment left for sysop", "99999 line message left", "123456 line message left",
    "7 LINE COMMENT", "1 lines of nothing", "---------- (a separator)", "Something else",
]
# ... or in column 7 ("hh:mm ...").
COLUMN7_EVENTS = ["User upgraded to level 20", "BBS error 12 in door", "BBS ERROR: no files"]
END_WORDS = [
    "No activity: sleep disconnect.", "Off by carrier loss.", "Forced off by sysop.",
    "Exceeded time limit.", "Signed off normally.", "signed off", "OFF BY caller request",
]


@dataclasses.dataclass
class LogProfile:
    odd_rate: float  # malformed but survivable lines
    fatal_rate: float  # headers that end the run with an error line
    noise_rate: float  # junk lines among the events


def pick_name(rng, odd_rate):
    if chance(rng, odd_rate):
        return pick(rng, [(3, "CTRL\x07NAME\x1b[0m"), (2, "NUL\x00IN NAME"), (2, "TAB\tNAME"),
                          (2, "X" * rng.randint(40, 79)), (1, "\xdb\xb2\xb1\xb0 \xc9\xcd\xbb")])
    return rng.choice(NAMES)


def make_header(rng, date, prof, notes, form=None):
    t = hhmm(rng)
    name = pick_name(rng, prof.odd_rate)
    bracket = rng.choice(BRACKETS)
    # An empty city leaves "- at" where the origin's end is never found.
    city = rng.choice([c for c in CITIES if c] if settings.CLEAN_LOGS else CITIES)
    speed = pick(rng, LISTED_SPEEDS if settings.CLEAN_LOGS else SPEEDS)
    tail = pick(rng, SPEED_TAILS)
    r = rng.random()
    if form:
        pass
    elif r < prof.fatal_rate:
        form = pick(rng, [(4, "no-at"), (3, "no-speed-blank"), (3, "upper"), (1, "long-origin")])
    elif r < prof.fatal_rate + prof.odd_rate:
        # A header given up (no bracket field, a dated line that is no call)
        # takes no line of the table.
        given_up = ([] if settings.CLEAN_LOGS else
                    ["no-bracket", "no-close", "dated-junk", "shifted"])
        form = rng.choice(given_up + ["long-name", "long-bracket", "lower", "trailing-blank",
                                      "no-speed"])
    else:
        form = pick(rng, [(82, "normal"), (10, "local"), (4, "at-locally"), (4, "on-not-local")])
    notes.add("header:" + form)
    if form == "long-name":
        # A name that pushes the bracket field past column 86 is given up.
        name = "N" * (rng.randint(60, 76) if settings.CLEAN_LOGS else rng.randint(80, 120))
    if form == "long-bracket":
        # Past 58 characters the field is not closed where it is looked for,
        # and the header is given up.
        bracket = "L" * (rng.randint(40, 57) if settings.CLEAN_LOGS else rng.randint(58, 75))
    if form == "long-origin":
        city = "X" * rng.randint(32800, 33400)
    normal = "%s %s [%s] - %s at %s%s %s" % (t, name, bracket, city, speed, tail, date)
    if form in ("normal", "long-name", "long-bracket", "long-origin"):
        return normal
    if form == "local":
        # An empty place leaves " on " where the origin's end is never found.
        where = rng.choice(["the console", "LOCAL", "ANYTOWN, ST"]
                           + ([] if settings.CLEAN_LOGS else [""]))
        return "%s %s [%s] - %s on locally %s" % (t, name, bracket, where, date)
    if form == "at-locally":
        return "%s %s [%s] - CONSOLE at locally %s" % (t, name, bracket, date)
    if form == "on-not-local":
        return "%s %s [%s] - %s on %s baud %s" % (t, name, bracket, city, speed, date)
    if form == "no-bracket":
        return "%s %s - %s at %s baud %s" % (t, name, city, speed, date)
    if form == "no-close":
        return "%s %s [%s - %s at %s baud %s" % (t, name, bracket, city, speed, date)
    if form == "dated-junk":
        return "%s %s %s" % (t, rng.choice(["Something happened", "Caller hung up", "x"]), date)
    if form == "shifted":
        sep = rng.choice(["]-", "]  - ", "] -", "]:: "])
        return "%s %s [%s%s%s at %s baud %s" % (t, name, bracket, sep, city, speed, date)
    if form == "lower":
        return normal.lower()
    if form == "trailing-blank":
        return normal + " "
    if form == "no-speed":
        return "%s %s [%s] - %s at  baud %s" % (t, name, bracket, city, date)
    if form == "no-at":
        return "%s %s [%s] - %s %s baud %s" % (t, name, bracket, city.replace(" ", "_"), speed,
                                                date)
    if form == "no-speed-blank":
        return "%s %s [%s] - %s at %s" % (t, name, bracket, city, date)
    return normal.upper()  # "upper": " AT " is not " at "


def time_logged(rng):
    form = pick(rng, [(62, "minutes"), (8, "four"), (4, "five"), (4, "at-end"), (3, "bare"),
                      (15, "none"), (4, "early")])
    if form == "minutes":
        return "  Time logged: %d minutes" % rng.randint(0, 240)
    if form == "four":
        return "  Time logged: %d minutes" % rng.randint(1000, 9999)
    if form == "five":
        return "  Time logged: %d minutes" % rng.randint(10000, 99999)
    if form == "at-end":
        return "  Time logged: %d" % rng.randint(1, 99)
    if form == "bare":
        return "  Time logged:"
    if form == "early":
        return "\x00TIME LOGGED: 5 m"
    return ""


def make_event(rng, prof):
    t = hhmm(rng)
    if chance(rng, 0.12):
        line = "%s %s" % (t, rng.choice(COLUMN7_EVENTS))
    else:
        line = "%s   %s" % (t, rng.choice(COLUMN9_EVENTS))
    if chance(rng, prof.odd_rate):
        text = line[6:].lstrip(" ")
        line = rng.choice([t + "  " + text, t + "    " + text, text, t + "\t" + text,
                           line.lower(), line + "\r"])
    return line


def make_end(rng, prof):
    form = pick(rng, [(80, "end"), (12, "dash"), (8, "timed-dash")])
    if form == "dash":
        # Ten dashes or fewer end no call.
        return "-" * rng.choice([76, 40] if settings.CLEAN_LOGS else [76, 40, 10, 9])
    if form == "timed-dash":
        return hhmm(rng) + " " + "-" * rng.choice([69, 20])
    line = "%s %s%s" % (hhmm(rng), rng.choice(END_WORDS), time_logged(rng))
    if chance(rng, prof.odd_rate):
        line = line.upper()
    return line


def noise_line(rng, date):
    form = rng.randrange(11)
    while settings.CLEAN_LOGS and form in (2, 5, 7, 9):
        # Dated lines that are no header (or a header inside a call).
        form = rng.randrange(11)
    if form == 0:
        return ""
    if form == 1:
        return hhmm(rng) + " Event: Nightly maintenance done"
    if form == 2:
        return "%s %s %s" % (hhmm(rng), rng.choice(["READY", "Signed on again", "EVENT 3",
                                                    "bbs error", "Forced off"]), date)
    if form == 3:
        return "part one\rpart two"
    if form == 4:
        return "".join(chr(rng.choice([0, 7, 9, 12, 26, 27, 127] + list(range(128, 256))))
                       for _ in range(rng.randint(1, 60)))
    if form == 5:
        return "BBS up at %s%s%s" % (hhmm(rng), " " * rng.randint(1, 40), date)
    if form == 6:
        return "".join(chr(rng.randint(32, 255)) for _ in range(rng.randint(200, 3000)))
    if form == 7:
        return "12:3" + date
    if form == 8:
        return "-" * 76
    if form == 9:
        return "\x00" * rng.randint(1, 20) + date
    return "%s   Nothing of note" % hhmm(rng)


def make_call(rng, date, prof, notes, events=None):
    lines = [make_header(rng, date, prof, notes)]
    count = events if events is not None else pick(
        rng, [(10, 0), (15, 1), (20, 2), (20, 3), (15, 4), (12, 6), (8, 9)])
    for _ in range(count):
        lines.append(noise_line(rng, date) if chance(rng, prof.noise_rate) else
                     make_event(rng, prof))
    ending = pick(rng, [(70, "end"), (10, "end+dash"), (8, "dash")] +
                  ([] if settings.CLEAN_LOGS else [(8, "none")]))
    if ending in ("end", "end+dash"):
        lines.append(make_end(rng, prof))
    if ending in ("end+dash", "dash"):
        lines.append("-" * 76)
    return lines


def make_log(rng, today, prof, scope, notes):
    """The log's text, a str whose characters stand for bytes."""
    shape = pick(rng, [(90, "days"), (2, "empty"), (2, "one-line"), (1, "undated"),
                       (0 if settings.CLEAN_LOGS else 3, "counter-overflow"),
                       (0 if settings.CLEAN_LOGS else 2, "rowless")])
    notes.add("log:" + shape)
    if shape == "rowless":
        # Over a hundred calls, counted, none of which gives a row.
        lines = ["BBS log started"]
        for _ in range(rng.randint(101, 180)):
            lines.append(make_header(rng, date_key(today), prof, notes,
                                     form=rng.choice(["no-close", "no-bracket", "dated-junk"])))
            lines.append(make_end(rng, prof))
        return "".join(line + CRLF for line in lines)
    if shape == "empty":
        return ""
    if shape == "one-line":
        # A header alone is a call the log ends inside: no row.
        return rng.choice(["BBS log started"] + ([] if settings.CLEAN_LOGS else [
            "10:00 JANE DOE [10] - X at 2400 baud " + date_key(today)])) + rng.choice(
                ["", CRLF, "\n"])
    if shape == "undated":
        return CRLF.join(["BBS log started", "08:00 Event: maintenance", "nothing dated"]) + CRLF

    today_present = chance(rng, 0.75)
    notes.add("today:" + ("present" if today_present else "absent"))
    before = sorted(rng.sample(range(1, 40), rng.randint(0, 4)), reverse=True)
    days = [today - datetime.timedelta(days=k) for k in before]
    if today_present:
        days.append(today)
    if chance(rng, 0.06):
        days.append(today + datetime.timedelta(days=1))
        notes.add("log:later-day")
    if chance(rng, 0.05):
        rng.shuffle(days)
        notes.add("log:days-out-of-order")
    if not days:
        days = [today - datetime.timedelta(days=2)]

    big = 0
    if shape == "days" and chance(rng, 0.16):
        big = rng.choice([250, 251, 260, 299, 300, 301, 320, 498, 499, 500, 530, 600, 747, 760])
        big += rng.randint(0, 3)
        # About one fatal header in a heavy big log, not one in every dozen calls.
        prof = dataclasses.replace(prof, fatal_rate=prof.fatal_rate * 12 / big)
    first_day = days[0]
    lines = [pick(rng, [
        (40, "BBS log started"),
        (30, "BBS up at 08:00%s%s" % (" " * 41, date_key(first_day))),
        (5, ""),
        (5, "%s JANE DOE [Level 20] - SPRINGFIELD, IL at 14400 baud %s"
         % (hhmm(rng), date_key(today))),
        (20, hhmm(rng) + " Event: Nightly maintenance done"),
    ])]
    if settings.CLEAN_LOGS and scope != "E" and lines[0].endswith(date_key(today)):
        # The DAILY search looks at the first line too: it starts no call.
        lines[0] = "BBS log started"
    if settings.CLEAN_LOGS and "JANE DOE" in lines[0]:
        # A call of its own (ENTIRE starts with it): it gets its end line.
        lines.append("%s Signed off normally.  Time logged: 3 minutes" % hhmm(rng))
    for day in days:
        key = date_key(day)
        in_period = scope == "E" or day == today
        calls = rng.randint(0, 7)
        if big and in_period:
            calls = big if scope != "E" else max(1, big // len(days) + 1)
        if rng.random() < 0.3:
            lines.append(hhmm(rng) + " Event: Nightly maintenance done")
        for _ in range(calls):
            if chance(rng, prof.noise_rate / 3):
                lines.append(noise_line(rng, key))
            # Big logs keep their calls short, so they stay quick to write.
            lines.extend(make_call(rng, key, prof, notes, events=2 if big else None))
        if shape == "counter-overflow" and in_period:
            lines.append("%s SAMPLE USER [Level 10] - ANYTOWN, ST at 2400 baud %s"
                         % (hhmm(rng), key))
            lines.extend(["10:00   Bulletin #1 read"] * rng.randint(32768, 32900))
            lines.append("10:20 Signed off.  Time logged: 20 minutes")
            shape = "days"
    if big:
        notes.add("calls>249" if big < 300 else "calls>=300")

    eol = pick(rng, [(78, "crlf"), (14, "lf"), (8, "mixed")])
    notes.add("eol:" + eol)
    parts = []
    for line in lines:
        parts.append(line)
        parts.append(CRLF if eol == "crlf" else "\n" if eol == "lf" else rng.choice([CRLF, "\n"]))
    if chance(rng, 0.08):
        parts.pop()
        notes.add("log:no-final-eol")
    elif chance(rng, 0.03):
        parts.append("\x1a")
    return "".join(parts)
