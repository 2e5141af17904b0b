// SPDX-License-Identifier: MIT
// The hint a failure ends with, chosen from the failure, the trap's decision
// and the files the run names: the variants the runs through the program
// (tests/app/hint_lines_test.cc) leave out, and the failures that get none.
#include "errors/failure_hint.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>

#include "base/error_codes.h"
#include "config/run_files.h"
#include "support/cfg_builder.h"
#include "support/memory_files.h"

namespace logtaly {
namespace {

using testing::settingsOf;

// One code can end with or without a hint, since the system's error number and the path count too.
// ERR_DISK_FULL with ENOSPC or EDQUOT and a path asks for free space, but with EFBIG, or with no
// path, it gets no hint.
TEST(FailureHint, EachCauseGetsItsHintAndOthersNone) {
  // The table below keeps pointers to these two, so both have to outlive the loop.
  const Config plain = settingsOf();
  const Config withRip = settingsOf({.rip = "Y"});
  const struct {
    const char* what;
    TrapAction action;
    // Filled in order: code, step, the system's reason, the path and the error number, of which
    // the later ones may be left off. The locked CFG file gets its hint from the code and the path
    // with no error number.
    Failure failure;
    // Null stands for a run whose settings are not at hand. A bulletin refused at RefuseOutputName
    // then gets no hint, while the same failure with settings is told which line clashes with
    // which input, as the last test here shows.
    const Config* config;
    // No value means that no hint is due, which is not the same as an empty text.
    std::optional<std::string> hint;
  } cases[] = {
      {"a CFG file in a folder that does not exist: no file to write there",
       TrapAction::BadInputFilename,
       {ERR_PATH_NOT_FOUND, Step::OpenCfgFile},
       nullptr,
       std::nullopt},
      {"a CFG file that may not be read",
       TrapAction::BadInputFilename,
       {ERR_PERMISSION_DENIED, Step::OpenCfgFile},
       nullptr,
       std::nullopt},
      {"a CFG file that failed to read: its values are not counted",
       TrapAction::ConfigProblems,
       {ERR_DEVICE_IO, Step::ReadCfgFile},
       nullptr,
       std::nullopt},
      {"a log that failed the system",
       TrapAction::NoActivityLog,
       {ERR_DEVICE_IO, Step::OpenActivityLog},
       &plain,
       std::nullopt},
      {"a log that is a directory",
       TrapAction::NoActivityLog,
       {ERR_PATH_FILE_ACCESS, Step::OpenActivityLog},
       &plain,
       "line 1 of NIGHT.CFG names it"},
      {"a bulletin that may not be written",
       TrapAction::BadOutputFile,
       {ERR_PERMISSION_DENIED, Step::OpenBulletin},
       &plain,
       std::nullopt},
      {"a bulletin named like the CFG file",
       TrapAction::BadOutputFile,
       {ERR_BAD_FILE_NAME, Step::RefuseOutputName},
       nullptr,
       std::nullopt},
      {"a full disk",
       TrapAction::LogErrorLine,
       {ERR_DISK_FULL, Step::WriteRows, "No space left on device", "/bbs/OUT.BUL", ENOSPC},
       &plain,
       "free space on the file system of /bbs/OUT.BUL"},
      {"a quota",
       TrapAction::LogErrorLine,
       {ERR_DISK_FULL, Step::WriteRows, "Disk quota exceeded", "/bbs/OUT.BUL", EDQUOT},
       &plain,
       "free space on the file system of /bbs/OUT.BUL"},
      {"a file size limit is no full disk",
       TrapAction::LogErrorLine,
       {ERR_DISK_FULL, Step::WriteRows, "File too large", "/bbs/OUT.BUL", EFBIG},
       &plain,
       std::nullopt},
      {"a full disk the system did not name a file for",
       TrapAction::LogErrorLine,
       {ERR_DISK_FULL, Step::WriteRows},
       &plain,
       std::nullopt},
      {"a full disk at the bulletin's open (an append's copy)",
       TrapAction::BadOutputFile,
       {ERR_DISK_FULL, Step::OpenBulletin, "No space left on device", "/bbs/OUT.BUL", ENOSPC},
       &withRip,
       "free space on the file system of /bbs/OUT.BUL"},
      {"the editor's CFG file, locked",
       TrapAction::ReviewOutputAgain,
       {ERR_FILE_ALREADY_OPEN, Step::WriteCfgFile, "locked by another run", "/bbs/NIGHT.CFG"},
       nullptr,
       "another logtaly run writes /bbs/NIGHT.CFG; try again when it ends"},
      {"the editor in a folder it may not write",
       TrapAction::LogErrorLine,
       {ERR_PERMISSION_DENIED, Step::FindExistingCfg, "Permission denied", "/bbs/NIGHT.CFG",
        EACCES},
       nullptr,
       "logtaly /C NIGHT.CFG writes NIGHT.CFG: make the file writable, or its folder when there "
       "is no file yet"},
      {"an error line no sysop can mend",
       TrapAction::LogErrorLine,
       {ERR_DEVICE_IO, Step::WriteRows, "Input/output error", "/bbs/OUT.BUL", EIO},
       &plain,
       std::nullopt},
  };
  for (const auto& c : cases) {
    // NIGHT.CFG is given as a name but not put into the file system, so the hints expected above
    // have to come from the failure, the name and the settings.
    MemoryFileSystem files;
    EXPECT_EQ(failureHint(files, c.action, c.failure, {"NIGHT.CFG", c.config}), c.hint) << c.what;
  }
}

TEST(FailureHint, ACfgFileThatDidNotLoadIsToldWhatItLacks) {
  const struct {
    const char* what;
    const char* cfg;
    int code;
    std::optional<std::string> hint;
  } cases[] = {
      {"one value short", "A\r\nB\r\nC\r\nD\r\nY\r\nN\r\nD\r\nN\r\n", ERR_INPUT_PAST_END,
       "NIGHT.CFG has 8 of its 9 values; line 9 (Include BBS Errors? [Y/N/E]) is missing"},
      {"empty", "", ERR_INPUT_PAST_END,
       "NIGHT.CFG has 0 of its 9 values; lines 1 (Full path\\filename of your ACTIVITY log) to 9 "
       "(Include BBS Errors? [Y/N/E]) are missing"},
      {"two values on a line say why it is short", "A\r\nB, C\r\nD\r\n", ERR_INPUT_PAST_END,
       "NIGHT.CFG line 2 holds two values (a comma ends a value): put the value in double "
       "quotes, or write the file anew with logtaly /C NIGHT.CFG"},
      {"text after a closing quote", "A\r\n\"B\" C\r\nD\r\nE\r\nY\r\nN\r\nD\r\nN\r\nY\r\n",
       ERR_INVALID_ARGUMENT,
       "NIGHT.CFG line 2 holds two values (a value in double quotes ends at its closing quote): "
       "put the whole value in double quotes, or write the file anew with logtaly /C NIGHT.CFG"},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files;
    files.files["NIGHT.CFG"] = c.cfg;
    // A report run and the editor end on different actions when a CFG file does not load, yet both
    // have to get the same text. The step therefore stays ReadCfgFile while the action changes,
    // and no settings are passed, since none were loaded.
    for (TrapAction action : {TrapAction::ConfigProblems, TrapAction::ExistingCfgErrors}) {
      EXPECT_EQ(failureHint(files, action, {c.code, Step::ReadCfgFile}, {"NIGHT.CFG"}), c.hint)
          << c.what;
    }
  }
}

// The output refused because it is an input: which output, and which input.
TEST(FailureHint, AnOutputThatIsAnInputNamesTheInput) {
  // With .rip set to "Y" a second output is checked, named by giving the bulletin the extension
  // RIP. ACT.BUL yields ACT.RIP, which is the log; TODAY.RIP yields its own name, so the RIP file
  // clashes with the bulletin and not with an input.
  const struct {
    testing::CfgValues values;
    std::string hint;
  } cases[] = {
      {{.activityLog = "ACT.LOG", .output = "ACT.LOG"},
       "line 4 names the ACTIVITY log; choose another name"},
      {{.output = "NIGHT.CFG"}, "line 4 names the CFG file; choose another name"},
      {{.output = "LOGTALY.RIP"}, "line 4 names the RIP template LOGTALY.RIP; choose another name"},
      {{.output = "LOGTALY.ERR"}, "line 4 names the error log LOGTALY.ERR; choose another name"},
      {{.activityLog = "ACT.RIP", .output = "ACT.BUL", .rip = "Y"},
       "the RIP file of line 4, ACT.RIP, is the ACTIVITY log; choose another name"},
      {{.output = "TODAY.RIP", .rip = "Y"},
       "the RIP file of line 4, TODAY.RIP, is the bulletin itself; choose another name"},
  };
  for (const auto& c : cases) {
    MemoryFileSystem files;
    // The settings need a named local because the call below takes their address. The file system
    // is left empty, so the clash has to be found without the named files existing.
    const Config config = settingsOf(c.values);
    EXPECT_EQ(failureHint(files, TrapAction::BadOutputFile,
                          {ERR_BAD_FILE_NAME, Step::RefuseOutputName}, {"NIGHT.CFG", &config}),
              c.hint)
        << c.values.output;
  }
}

}  // namespace
}  // namespace logtaly
