// The RIP file: the bulletin for callers with RIPscrip terminals. This part
// names the file after the bulletin, opens it and writes its RIPscrip
// preamble, copied from the sysop's template or built in; the bulletin writer
// then sends it every bulletin line and closes it.
#pragma once

#include <string>
#include <string_view>

#include "app/run_context.h"

namespace logtaly {

// The template, read from the current directory.
constexpr const char* RIP_TEMPLATE_NAME = "LOGTALY.RIP";

// The RIP file's name: `outputPath` with ".RIP" in place of the text from the
// last "." among its last four characters, or with ".RIP" added when there is
// none ("C:\BBS\TODAY.BUL" gives "C:\BBS\TODAY.RIP", "STATS" "STATS.RIP").
std::string ripFileName(std::string_view outputPath);

// True when the RIP name of `outputPath` is the bulletin itself, letters
// compared ignoring case (the bulletin already ends in ".RIP").
bool ripNameIsBulletin(std::string_view outputPath);

// Steps 1800 to 1950: opens the RIP file (appending when appendOutput is "Y")
// into run.files.rip and writes the preamble: every item of the template, one
// per line, or the seven built-in lines when the template cannot be opened or
// read (after the items already copied). The template stays open in
// run.files.ripTemplate until the run ends.
void openRipFile(RunContext& run);

}  // namespace logtaly
