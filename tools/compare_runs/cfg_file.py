# SPDX-License-Identifier: MIT
"""CFG files: the values, their quoting and line ends, and the name the program reads."""

from compare_runs import settings
from compare_runs.case import chance, CRLF, pick


CFG_COMMENTS = [
    "; Line 1  -  Full path\\filename of your ACTIVITY log",
    "; Line 2  -  Name of your BBS",
    "; Line 3  -  Sysops full name",
    "; Line 4  -  Full path\\filename of output file",
    "; Line 5  -  Include local logons? [Y/N]",
    "; Line 6  -  Append information to existing file? [Y/N]",
    "; Line 7  -  [D]aily or [E]ntire log reading",
    "; Line 8  -  Create RIP file? [Y/N]",
    "; Line 9  -  Include BBS Errors? [Y/N/E]",
    ";            (Enter E to exclude the BBS errors line altogether)",
]
BBS_NAMES = ["The Sample BBS", "The Pit", "Caf\x82 Modem", "Smith, Jones & Co. BBS", "X",
             "The Extraordinarily Long Name Of A Bulletin Board System That Does Not Fit Anywhere",
             "\xb0\xb1\xb2 Shadow Land \xb2\xb1\xb0", ""]
SYSOP_NAMES = ["Sam Sysop", "Joe Sysop", "M\x81ller, Hans", "A", "",
               "Somebody With A Really Very Long Name Indeed That Runs Past The Whole Width"]


def format_field(rng, value):
    if "," in value or (value and chance(rng, 0.08)):
        return '"%s"%s' % (value, rng.choice(["", " ", "  "]))
    if chance(rng, 0.08):
        return " " * rng.randint(1, 3) + value + " " * rng.randint(0, 3)
    return value


def cfg_text(rng, values, notes):
    fields = [format_field(rng, v) for v in values]
    mended = 0 if settings.CLEAN_LOGS else 1  # forms whose results were mended
    style = pick(rng, [(89, "crlf"), (3 * mended, "lf"), (3, "short"), (3 * mended, "one-line"),
                       (2 * mended, "bare-comma")])
    notes.add("cfg:" + style)
    if style == "short":
        fields = fields[:rng.randint(0, 8)]
    if style == "bare-comma":
        fields[1] = values[1] + ", Inc"  # an unquoted comma splits the value
    if style == "one-line":
        text = ",".join(fields) + CRLF
    elif style == "lf":
        text = "\n".join(fields) + "\n"
    else:
        text = "".join(f + CRLF for f in fields)
    if style != "short" and chance(rng, 0.7):
        text += CRLF + CRLF + CRLF.join(CFG_COMMENTS) + CRLF
    return text


def cfg_path_for(argv):
    """The CFG name the program derives from its command line."""
    text = " ".join(argv).strip(" ").upper()
    if not text or text == "/O":
        return "LOGTALY.CFG"
    if text.endswith("/O"):
        return text[:-3]
    return text
