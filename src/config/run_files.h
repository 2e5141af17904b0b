// SPDX-License-Identifier: MIT
// The files a report run reads and writes, named from its settings: the CFG
// file when none is named, the RIP file after the bulletin, the RIP template
// and the error log in the current directory, and the rule that no output may
// be one of the run's inputs. The report run and the editor both name them
// this way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config.h"
#include "platform/files.h"

namespace logtaly {

// A CFG file's name ends in this; the editor adds it to the name typed.
inline constexpr std::string_view CFG_EXTENSION = ".CFG";

// The CFG file a run reads when the command line names none, and the one the
// editor loads, in the current directory; without its extension, the name the
// editor's first question takes for an empty answer.
inline constexpr std::string_view DEFAULT_CFG_BASE_NAME = "LOGTALY";
inline constexpr const char* DEFAULT_CFG_NAME = "LOGTALY.CFG";
static_assert(std::string_view(DEFAULT_CFG_NAME).starts_with(DEFAULT_CFG_BASE_NAME) &&
              std::string_view(DEFAULT_CFG_NAME).substr(DEFAULT_CFG_BASE_NAME.size()) ==
                  CFG_EXTENSION);

// The RIP template, read from the current directory.
constexpr const char* RIP_TEMPLATE_NAME = "LOGTALY.RIP";

// The error log, appended to in the current directory.
constexpr const char* ERROR_LOG_NAME = "LOGTALY.ERR";

// The RIP file's name: `outputPath` with ".RIP" in place of the text from the
// last "." among its last four characters, or with ".RIP" added when there is
// none ("C:\BBS\TODAY.BUL" gives "C:\BBS\TODAY.RIP", "STATS" "STATS.RIP").
std::string ripFileName(std::string_view outputPath);

// True when the RIP name of `outputPath` is the bulletin itself, letters
// compared ignoring case (the bulletin already ends in ".RIP").
bool ripNameIsBulletin(std::string_view outputPath);

// True when the RIP file of `outputPath` would be the bulletin: the same
// name (ripNameIsBulletin), or a link to it, hard or symbolic, under any
// case of its name (see FileSystem::sameFile).
bool ripFileIsBulletin(FileSystem& files, std::string_view outputPath);

// The bulletin, and the RIP file when one is asked for: the names a run's
// lock is taken on.
std::vector<std::string> outputNames(const Config& config);

// The files a run reads, besides the RIP file it may append to.
enum class RunInput { CfgFile, ActivityLog, RipTemplate, ErrorLog };

// The input of a run that `name` is: the CFG file `cfgPath`, the ACTIVITY
// log `activityLogPath`, the RIP template or the error log (the same file, or
// the same name where it does not exist yet; see FileSystem::sameFile), in
// that order; nothing when it is none of them.
std::optional<RunInput> inputNamedBy(FileSystem& files, std::string_view name,
                                     std::string_view cfgPath, std::string_view activityLogPath);

// True when `name` is one of a run's inputs (inputNamedBy).
bool namesAnInput(FileSystem& files, std::string_view name, std::string_view cfgPath,
                  std::string_view activityLogPath);

// Why the outputs of `config` may not be written, the CFG file being
// `cfgPath`: the first output (outputNames) that is one of the run's inputs,
// or else the RIP file that would be the bulletin itself (ripFileIsBulletin).
struct OutputRefusal {
  bool ripFile;                   // the RIP file, not the bulletin, is refused
  std::optional<RunInput> input;  // the input it is; nothing: it is the bulletin
};
std::optional<OutputRefusal> outputRefusal(FileSystem& files, const Config& config,
                                           std::string_view cfgPath);

// True when an output of `config` (outputNames) is one of the run's inputs,
// the CFG file being `cfgPath`.
bool anOutputIsAnInput(FileSystem& files, const Config& config, std::string_view cfgPath);

// A file of a run, with the words that name it in a line ("the CFG file").
struct RunFile {
  std::string_view what;
  std::string path;
};

// The files of a report run that the error log must never be written into:
// the CFG file `cfgPath`, and once `config` is loaded the ACTIVITY log, the
// RIP template, the bulletin and the RIP file. (Names left empty are none.)
std::vector<RunFile> filesBesideTheErrorLog(const Config& config, std::string_view cfgPath);

}  // namespace logtaly
