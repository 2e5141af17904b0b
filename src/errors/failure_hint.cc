// SPDX-License-Identifier: MIT
#include "errors/failure_hint.h"

#include <algorithm>
#include <cerrno>

#include "base/error_codes.h"
#include "base/named_steps.h"
#include "base/text.h"
#include "config/cfg_comments.h"
#include "config/cfg_layout.h"
#include "config/run_files.h"

namespace logtaly {

namespace {

// Codes that say the name is wrong or the file out of reach, rather than
// the system failing (an I/O error, no descriptor left).
bool nameAtFault(int code) {
  switch (code) {
    case ERR_FILE_NOT_FOUND:
    case ERR_BAD_FILE_NAME:
    case ERR_PERMISSION_DENIED:
    case ERR_PATH_FILE_ACCESS:
    case ERR_PATH_NOT_FOUND:
      return true;
    default:
      return false;
  }
}

// An output's open that fails so: a folder on its way does not exist.
bool folderMissing(int code) { return code == ERR_PATH_NOT_FOUND || code == ERR_FILE_NOT_FOUND; }

// A word of switches ("/N", "/N/O"): pairs of "/" and C, N or O.
bool switchWord(std::string_view word) {
  if (word.empty() || word.size() % 2 != 0) return false;
  for (std::size_t at = 0; at < word.size(); at += 2) {
    if (word[at] != '/' || std::string_view("CNO").find(word[at + 1]) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// A CFG name that holds a word the sysop meant as something else: one
// starting with "-" ("DAILY.CFG -Q"), an option given after it; or a word of
// switches that a report run does not take there ("/N", which goes with /C,
// or "/O NIGHT.CFG", where /O does not come last).
std::optional<std::string> misplacedWord(std::string_view cfgPath) {
  std::size_t at = 0;
  while (at < cfgPath.size()) {
    const std::size_t end = std::min(cfgPath.find(' ', at), cfgPath.size());
    const std::string_view word = cfgPath.substr(at, end - at);
    const std::string quoted =
        "\"" + std::string(word) + "\" was read as part of the CFG file's name: ";
    if (word.starts_with('-')) {
      return quoted + "options come first, as in logtaly -q NIGHT.CFG /O";
    }
    if (switchWord(word)) {
      if (word.find('N') != std::string_view::npos) {
        return quoted + "/N goes with /C, as in logtaly /C /N, which asks every question afresh";
      }
      return quoted + "/O comes last, as in logtaly NIGHT.CFG /O";
    }
    at = end + 1;
  }
  return std::nullopt;
}

// "9 (Include BBS Errors? [Y/N/E])".
std::string numberedLine(int line) {
  return std::to_string(line) + " (" +
         std::string(CFG_LINE_MEANINGS[static_cast<std::size_t>(line - 1)]) + ")";
}

std::optional<std::string> cfgNotLoaded(FileSystem& files, const Failure& failure,
                                        std::string_view cfgPath) {
  const CfgFileShape shape = cfgFileShape(files, cfgPath);
  const std::string name(cfgPath);
  if (const std::optional<CfgLayoutProblem>& problem = shape.layoutProblem) {
    const bool comma = problem->kind == CfgLayoutProblem::Kind::Comma;
    return name + " line " + std::to_string(problem->line) + " holds two values " +
           (comma ? "(a comma ends a value): put the value in double quotes"
                  : "(a value in double quotes ends at its closing quote): put the whole value "
                    "in double quotes") +
           ", or write the file anew with " + editorCommand(cfgPath);
  }
  if (!shape.valuesFound || failure.errorCode != ERR_INPUT_PAST_END) return std::nullopt;
  const int found = *shape.valuesFound;
  std::string hint = name + " has " + std::to_string(found) + " of its " +
                     std::to_string(CFG_VALUE_COUNT) + " values; ";
  if (found + 1 == CFG_VALUE_COUNT) return hint + "line " + numberedLine(found + 1) + " is missing";
  return hint + "lines " + numberedLine(found + 1) + " to " + numberedLine(CFG_VALUE_COUNT) +
         " are missing";
}

std::string inputName(RunInput input) {
  switch (input) {
    case RunInput::CfgFile:
      return "the CFG file";
    case RunInput::ActivityLog:
      return "the ACTIVITY log";
    case RunInput::RipTemplate:
      return std::string("the RIP template ") + RIP_TEMPLATE_NAME;
    case RunInput::ErrorLog:
      break;
  }
  return std::string("the error log ") + ERROR_LOG_NAME;
}

std::optional<std::string> outputRefused(FileSystem& files, const HintContext& context) {
  if (context.config == nullptr) return std::nullopt;
  const std::optional<OutputRefusal> refusal =
      outputRefusal(files, *context.config, context.cfgPath);
  if (!refusal) return std::nullopt;
  constexpr std::string_view CHOOSE = "; choose another name";
  if (!refusal->ripFile) return "line 4 names " + inputName(*refusal->input) + std::string(CHOOSE);
  return "the RIP file of line 4, " + ripFileName(context.config->outputPath) + ", is " +
         (refusal->input ? inputName(*refusal->input) : "the bulletin itself") +
         std::string(CHOOSE);
}

// The hint a fixed message's cause gets.
std::optional<std::string> messageHint(FileSystem& files, TrapAction action, const Failure& failure,
                                       const HintContext& context) {
  switch (action) {
    case TrapAction::BadInputFilename:
      if (std::optional<std::string> hint = misplacedWord(context.cfgPath)) return hint;
      if (failure.errorCode == ERR_FILE_NOT_FOUND) {
        return "write one with " + editorCommand(context.cfgPath);
      }
      return std::nullopt;
    case TrapAction::ConfigProblems:
    case TrapAction::ExistingCfgErrors:
      return cfgNotLoaded(files, failure, context.cfgPath);
    case TrapAction::NoActivityLog:
      if (!nameAtFault(failure.errorCode)) return std::nullopt;
      return "line 1 of " + std::string(context.cfgPath) + " names it";
    case TrapAction::BadOutputFile:
      if (failure.step == Step::RefuseOutputName) return outputRefused(files, context);
      if (folderMissing(failure.errorCode)) {
        return "create the folder, or change line 4 with " + editorCommand(context.cfgPath);
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The hint of a failure about a file, whatever it ended on.
std::optional<std::string> fileHint(const Failure& failure, const HintContext& context) {
  if (failure.path.empty()) return std::nullopt;
  // A file size limit is no full disk.
  if (failure.errorCode == ERR_DISK_FULL && failure.systemError != EFBIG) {
    return "free space on the file system of " + failure.path;
  }
  if (failure.errorCode == ERR_FILE_ALREADY_OPEN) {
    return "another logtaly run writes " + failure.path + "; try again when it ends";
  }
  if (failure.step == Step::FindExistingCfg && failure.errorCode == ERR_PERMISSION_DENIED) {
    return editorCommand(context.cfgPath) + " writes " + std::string(context.cfgPath) +
           ": make the file writable, or its folder when there is no file yet";
  }
  return std::nullopt;
}

}  // namespace

std::string editorCommand(std::string_view cfgPath, HintedEditorStart start) {
  std::string command = start == HintedEditorStart::Afresh ? "logtaly /C /N" : "logtaly /C";
  if (upperCase(cfgPath) != DEFAULT_CFG_NAME) command += " " + std::string(cfgPath);
  return command;
}

std::optional<std::string> failureHint(FileSystem& files, TrapAction action, const Failure& failure,
                                       const HintContext& context) {
  try {
    if (std::optional<std::string> hint = messageHint(files, action, failure, context)) {
      return hint;
    }
    return fileHint(failure, context);
  } catch (...) {
    // No memory left for a hint: the lines before it stand alone.
    return std::nullopt;
  }
}

}  // namespace logtaly
