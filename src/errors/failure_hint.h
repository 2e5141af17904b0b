// SPDX-License-Identifier: MIT
// The hint a failure ends with: where there is something the sysop can do
// about its cause, the last line on standard error says what, as
// "logtaly: hint: write one with logtaly /C" (base/problem_line.h makes the
// line). Every hint the program gives is chosen here, from the failure, the
// trap's decision and the files the run names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/failure.h"
#include "config/config.h"
#include "errors/error_trap.h"
#include "platform/files.h"

namespace logtaly {

// What a hint names besides the failure.
struct HintContext {
  // The CFG file as the run names it (NIGHT.CFG); in the editor, the one it
  // loads or writes.
  std::string_view cfgPath;
  // The report run's values, once its CFG file is loaded; none in the editor.
  const Config* config = nullptr;
};

// How the editor a hint names begins: with the file's values in the review
// menu, or with every question asked afresh (/N).
enum class HintedEditorStart { Review, Afresh };

// The command that writes the CFG file `cfgPath`: "logtaly /C" (or
// "logtaly /C /N") for the default LOGTALY.CFG, "logtaly /C NIGHT.CFG" for
// another.
std::string editorCommand(std::string_view cfgPath,
                          HintedEditorStart start = HintedEditorStart::Review);

// The hint for `failure`, which ended on `action` (or made the editor ask
// again), without the line's "logtaly: hint: "; nothing where the lines
// before it already say all a sysop can do. Looks at the files again where
// the failure does not say enough (a CFG file's values, which input an
// output names); never fails.
std::optional<std::string> failureHint(FileSystem& files, TrapAction action, const Failure& failure,
                                       const HintContext& context);

// For an editor whose keys came from a script and ran out.
inline constexpr std::string_view SCRIPTED_EDITOR_HINT =
    "standard input is not a terminal: run logtaly /C in a terminal, or give it every answer on "
    "standard input";

}  // namespace logtaly
