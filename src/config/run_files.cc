// SPDX-License-Identifier: MIT
#include "config/run_files.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace logtaly {

namespace {

// Derives the RIP file's name from the bulletin's and tells whether an output of a run would land
// on a file the run depends on. ripFileName is the one source of the RIP name, so the name test,
// the output list and the error log list cannot disagree about it. The refusal functions share one
// search, which takes each name from outputNames and puts it to inputNamedBy; identity there is
// settled by FileSystem::sameFile, not by comparing text.
constexpr const char* RIP_EXTENSION = ".RIP";
// The name rule looks for a "." among this many last characters.
constexpr std::size_t EXTENSION_SPAN = 4;

}  // namespace

// p counts back from the end, so the last dot wins: "A.B.C" gives "A.B.RIP". In "TODAY.BULL" the
// dot is fifth from the end, out of reach, and the result is "TODAY.BULL.RIP".
std::string ripFileName(std::string_view outputPath) {
  // Capping the span at the length keeps the index inside names shorter than four characters; an
  // empty path skips the loop and gives just ".RIP".
  const std::size_t span = std::min(EXTENSION_SPAN, outputPath.size());
  for (std::size_t p = 1; p <= span; ++p) {
    if (outputPath[outputPath.size() - p] == '.') {
      return std::string(outputPath.substr(0, outputPath.size() - p)) + RIP_EXTENSION;
    }
  }
  return std::string(outputPath) + RIP_EXTENSION;
}

bool ripNameIsBulletin(std::string_view outputPath) {
  return upperCase(ripFileName(outputPath)) == upperCase(outputPath);
}

bool ripFileIsBulletin(FileSystem& files, std::string_view outputPath) {
  // The name test comes first, so the file system is asked only when the names differ.
  return ripNameIsBulletin(outputPath) || files.sameFile(ripFileName(outputPath), outputPath);
}

std::vector<std::string> outputNames(const Config& config) {
  std::vector<std::string> names{config.outputPath};
  // The bulletin must stay first: outputThatIsAnInput takes index 0 as the bulletin and a later
  // one as the RIP file.
  if (config.switches.writeRip) names.push_back(ripFileName(config.outputPath));
  return names;
}

std::optional<RunInput> inputNamedBy(FileSystem& files, std::string_view name,
                                     std::string_view cfgPath, std::string_view activityLogPath) {
  // The order matters when one file fills two roles: the first match is the one reported.
  const std::pair<std::string_view, RunInput> inputs[] = {
      {cfgPath, RunInput::CfgFile},
      {activityLogPath, RunInput::ActivityLog},
      {RIP_TEMPLATE_NAME, RunInput::RipTemplate},
      {ERROR_LOG_NAME, RunInput::ErrorLog},
  };
  for (const auto& [input, which] : inputs) {
    if (files.sameFile(name, input)) return which;
  }
  return std::nullopt;
}

bool namesAnInput(FileSystem& files, std::string_view name, std::string_view cfgPath,
                  std::string_view activityLogPath) {
  return inputNamedBy(files, name, cfgPath, activityLogPath).has_value();
}

namespace {

// The first output of `config` (outputNames) that is one of the run's
// inputs, and the input it is.
std::optional<OutputRefusal> outputThatIsAnInput(FileSystem& files, const Config& config,
                                                 std::string_view cfgPath) {
  const std::vector<std::string> names = outputNames(config);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (const std::optional<RunInput> input =
            inputNamedBy(files, names[i], cfgPath, config.activityLogPath)) {
      return OutputRefusal{i > 0, input};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<OutputRefusal> outputRefusal(FileSystem& files, const Config& config,
                                           std::string_view cfgPath) {
  // Inputs are checked first, so a RIP file that is both an input and the bulletin is refused as
  // the input.
  if (std::optional<OutputRefusal> refusal = outputThatIsAnInput(files, config, cfgPath)) {
    return refusal;
  }
  if (config.switches.writeRip && ripFileIsBulletin(files, config.outputPath)) {
    return OutputRefusal{true, std::nullopt};
  }
  return std::nullopt;
}

bool anOutputIsAnInput(FileSystem& files, const Config& config, std::string_view cfgPath) {
  return outputThatIsAnInput(files, config, cfgPath).has_value();
}

std::vector<RunFile> filesBesideTheErrorLog(const Config& config, std::string_view cfgPath) {
  std::vector<RunFile> others{{"the CFG file", std::string(cfgPath)}};
  // An empty ACTIVITY log path stands for settings not loaded yet, when only the CFG file can be
  // named.
  if (config.activityLogPath.empty()) return others;
  others.push_back({"the ACTIVITY log", config.activityLogPath});
  others.push_back({"the RIP template", RIP_TEMPLATE_NAME});
  others.push_back({"the bulletin", config.outputPath});
  if (config.switches.writeRip) others.push_back({"the RIP file", ripFileName(config.outputPath)});
  return others;
}

}  // namespace logtaly
