// SPDX-License-Identifier: MIT
// The RIP file: the bulletin for callers with RIPscrip terminals. This part
// names the file after the bulletin, opens it and writes its RIPscrip
// preamble, copied from the sysop's template or built in; the bulletin writer
// then sends it every bulletin line and closes it.
#pragma once

#include <string>
#include <string_view>

#include "config/config.h"
#include "config/run_files.h"
#include "platform/files.h"
#include "report/bulletin_header.h"
#include "report/report_files.h"

namespace logtaly {

// Opens the RIP file into files.rip, appending when the switches say so.
void openRipFile(FileSystem& fileSystem, const Config& config, ReportFiles& files);

// Every item of the template, one per line. The template stays
// open in files.ripTemplate until the run ends. A template that cannot be
// opened or read fails in Step::CopyRipTemplate, after the items already
// copied.
void copyRipTemplate(FileSystem& fileSystem, ReportFiles& files);

// Closes the template and writes the seven built-in lines, whose
// report button names the period of `header`.
void writeBuiltInRipPreamble(const BulletinHeader& header, ReportFiles& files);

}  // namespace logtaly
