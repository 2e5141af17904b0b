// SPDX-License-Identifier: MIT
// The lines on standard error that say why and where, through the real
// executable: the file and the system's reason beside every failure about a
// file, the log's line a scan failure happened on, the calls counted without
// a row, the warning of a log too long, the hint that options come first,
// a failed write to standard output, and quiet runs that keep standard
// output empty.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "base/problem_line.h"
#include "support/fault_injection.h"
#include "support/log_builder.h"
#include "support/process_runs.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::RunResult;
using testing::TempDir;

const std::string CFG = "ACT.LOG\r\nThe Pit\r\nJoe Sysop\r\nOUT.BUL\r\nY\r\nN\r\nD\r\nN\r\nY\r\n";

std::string cfgWith(const std::string& log, const std::string& bulletin) {
  return log + "\r\nThe Pit\r\nJoe Sysop\r\n" + bulletin + "\r\nY\r\nN\r\nD\r\nN\r\nY\r\n";
}

std::string call(const std::string& name, const std::string& date = "12/21/95") {
  return testing::LogText().call({.name = name, .date = date}).text();
}

const std::string LOG = "BBS up\r\n" + call("ANN SMITH");

void makeUnreadable(const std::string& path) { ASSERT_EQ(::chmod(path.c_str(), 0), 0); }

// Runs logtaly with standard error read through a pipe (so a file size limit
// in `setup` does not touch it) and standard output on `output`.
struct PipedRun {
  int status = -1;
  std::string errors;
};

PipedRun runPiped(const std::string& directory, const std::vector<std::string>& arguments,
                  const std::function<void()>& setup = {}, const char* output = "/dev/null",
                  double seconds = 30) {
  int pipeEnds[2];
  EXPECT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = testing::startLogtaly(directory, arguments, [&] {
    ::close(pipeEnds[0]);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    const int out = ::open(output, O_WRONLY);
    ::dup2(out, STDOUT_FILENO);
    if (setup) setup();
  });
  ::close(pipeEnds[1]);
  PipedRun run;
  run.status = testing::waitForChild(child, seconds);
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    run.errors.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipeEnds[0]);
  return run;
}

TEST(FileProblemLines, EveryFailureAboutAFileNamesItAndTheReason) {
  struct Case {
    const char* what;
    std::function<void(const TempDir&)> prepare;
    std::vector<std::string> arguments;
    // The failure's own line, then the file's, with DIR for the directory,
    // then the hint where there is one.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"no CFG file",
       [](const TempDir&) {},
       {"NIGHT.CFG"},
       {"Bad input filename: NIGHT.CFG!", "logtaly: DIR/NIGHT.CFG: No such file or directory",
        "logtaly: hint: write one with logtaly /C NIGHT.CFG"}},
      {"a CFG file that may not be read, found whatever its case",
       [](const TempDir& dir) {
         dir.write("night.cfg", CFG);
         makeUnreadable(dir.file("night.cfg"));
       },
       {"NIGHT.CFG"},
       {"Bad input filename: NIGHT.CFG!", "logtaly: DIR/night.cfg: Permission denied"}},
      {"a CFG name that is a directory",
       [](const TempDir& dir) { ::mkdir(dir.file("NIGHT.CFG").c_str(), 0755); },
       {"NIGHT.CFG"},
       {"Bad input filename: NIGHT.CFG!", "logtaly: DIR/NIGHT.CFG: Is a directory"}},
      {"no log",
       [](const TempDir& dir) { dir.write("LOGTALY.CFG", CFG); },
       {},
       {"No ACTIVITY log found (Line 1): ACT.LOG!",
        "logtaly: DIR/ACT.LOG: No such file or directory",
        "logtaly: hint: line 1 of LOGTALY.CFG names it"}},
      {"a log that may not be read",
       [](const TempDir& dir) {
         dir.write("LOGTALY.CFG", CFG);
         dir.write("act.log", LOG);
         makeUnreadable(dir.file("act.log"));
       },
       {},
       {"No ACTIVITY log found (Line 1): ACT.LOG!", "logtaly: DIR/act.log: Permission denied",
        "logtaly: hint: line 1 of LOGTALY.CFG names it"}},
      {"a log in a directory that does not exist",
       [](const TempDir& dir) { dir.write("LOGTALY.CFG", cfgWith("LOGS\\ACT.LOG", "OUT.BUL")); },
       {},
       {"No ACTIVITY log found (Line 1): LOGS\\ACT.LOG!",
        "logtaly: DIR/LOGS/ACT.LOG: No such file or directory",
        "logtaly: hint: line 1 of LOGTALY.CFG names it"}},
      {"a bulletin in a directory that does not exist",
       [](const TempDir& dir) {
         dir.write("LOGTALY.CFG", cfgWith("ACT.LOG", "NODIR\\OUT.BUL"));
         dir.write("ACT.LOG", LOG);
       },
       {"--date=1995-12-21"},
       {"Bad Output File (Line 4): NODIR\\OUT.BUL!",
        "logtaly: DIR/NODIR/OUT.BUL: No such file or directory",
        "logtaly: hint: create the folder, or change line 4 with logtaly /C"}},
      {"a bulletin without a write bit",
       [](const TempDir& dir) {
         dir.write("LOGTALY.CFG", CFG);
         dir.write("ACT.LOG", LOG);
         dir.write("out.bul", "OLD\r\n");
         ::chmod(dir.file("out.bul").c_str(), 0444);
       },
       {"--date=1995-12-21"},
       {"Bad Output File (Line 4): OUT.BUL!", "logtaly: DIR/out.bul: Permission denied"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    c.prepare(dir);
    const RunResult run = testing::runLogtaly(dir.path(), c.arguments);
    EXPECT_EQ(run.status, 1) << c.what;
    std::string expected;
    for (std::string line : c.lines) {
      if (const auto at = line.find("DIR/"); at != std::string::npos) {
        line.replace(at, 3, dir.path());
      }
      expected += line + "\n";
    }
    EXPECT_EQ(run.errors, expected) << c.what;
  }
}

TEST(FileProblemLines, AFullDiskNamesTheBulletinAndAFailedErrorLogToo) {
  TempDir dir;
  dir.write("LOGTALY.CFG", CFG);
  dir.write("ACT.LOG", LOG);
  const auto limit = [] { testing::limitResource(RLIMIT_FSIZE, 0); };
  const PipedRun run = runPiped(dir.path(), {"--date=1995-12-21"}, limit);
  EXPECT_EQ(run.status, 1);
  // The error line (shown, and not appended to LOGTALY.ERR: the limit holds
  // for it too), the bulletin and its reason, then LOGTALY.ERR and its.
  const std::string firstLine = run.errors.substr(0, run.errors.find('\n'));
  EXPECT_TRUE(testing::isErrorLine(firstLine, 61, 46)) << run.errors;
  EXPECT_EQ(run.errors.substr(firstLine.size() + 1),
            "logtaly: " + dir.path() + "/OUT.BUL: File too large\n" + "logtaly: " + dir.path() +
                "/LOGTALY.ERR: File too large\n");
  EXPECT_FALSE(dir.exists("OUT.BUL"));
  // A file size limit is no full disk: no hint to free space; and the error
  // log the append made is not left behind empty.
  EXPECT_FALSE(dir.exists("LOGTALY.ERR"));
}

TEST(ScanProblemLines, AFailureDuringTheScanNamesTheLogLine) {
  TempDir dir;
  dir.write("LOGTALY.CFG", CFG);
  // More than one read of the log: the date search's second read of it
  // fails with an I/O error, in the middle of a line.
  std::string log = "BBS up\r\n";
  constexpr int FILLER_LINES = 4000;
  for (int i = 0; i < FILLER_LINES; ++i) log += std::string(98, 'x') + "\r\n";
  dir.write("ACT.LOG", log + call("ANN SMITH"));
  const PipedRun run = runPiped(dir.path(), {"--date=1995-12-21"}, [] {
    testing::injectSystemFault(
        {.calls = "read", .path = "ACT.LOG", .at = "2", .error = EIO, .report = ""});
  });
  EXPECT_EQ(run.status, 1);
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < run.errors.size();) {
    const std::size_t end = run.errors.find('\n', at);
    lines.push_back(run.errors.substr(at, end - at));
    at = end + 1;
  }
  ASSERT_EQ(lines.size(), 3u) << run.errors;
  EXPECT_TRUE(testing::isErrorLine(lines[0], 57, 25)) << run.errors;
  EXPECT_EQ(lines[1], "logtaly: " + dir.path() + "/ACT.LOG: Input/output error");
  // The line being read when the read failed: after the first buffer's whole
  // lines, before the log's end.
  const std::string prefix = "logtaly: ACT.LOG line ";
  const std::string suffix = ": the line could not be read";
  ASSERT_EQ(lines[2].rfind(prefix, 0), 0u) << lines[2];
  ASSERT_GT(lines[2].size(), prefix.size() + suffix.size());
  ASSERT_EQ(lines[2].substr(lines[2].size() - suffix.size()), suffix) << lines[2];
  const int number =
      std::stoi(lines[2].substr(prefix.size(), lines[2].size() - prefix.size() - suffix.size()));
  EXPECT_GT(number, 2);
  EXPECT_LE(number, FILLER_LINES + 1);
}

TEST(ScanProblemLines, AFailingLineIsQuotedAsItsFirst60Characters) {
  // The quote of a line: CP437 as UTF-8, control bytes as "?", 60 bytes.
  const std::string line =
      "10:31 BOB \x01JON\xE9S [1] - SPRINGFIELD AND A CITY THAT NEVER ENDS IN A SPEED";
  EXPECT_EQ(
      logLineProblem("ACT.LOG", 4, line),
      "logtaly: ACT.LOG line 4: 10:31 BOB ?JONΘS [1] - SPRINGFIELD AND A CITY THAT NEVER END");
  EXPECT_EQ(logLineProblem("ACT.LOG", 1, ""), "logtaly: ACT.LOG line 1: ");
}

TEST(ScanProblemLines, CallsCountedWithoutARowAreNamedTenAtMost) {
  struct Case {
    const char* what;
    std::string log;
    std::vector<std::string> lines;
  };
  std::string twelveGivenUp = "BBS up\r\n";
  std::vector<std::string> twelveLines;
  for (int i = 0; i < 12; ++i) {
    // A header without its bracket field is counted, then given up.
    twelveGivenUp += "10:0" + std::to_string(i % 10) +
                     " NO BRACKET - SPRINGFIELD at 2400 baud "
                     "12/21/95\r\n";
    if (i < 10) {
      twelveLines.push_back("logtaly: ACT.LOG line " + std::to_string(i + 2) +
                            ": a call counted without a row: its header could not be taken apart");
    }
  }
  twelveGivenUp += call("ANN SMITH");
  twelveLines.push_back("logtaly: ACT.LOG: 2 more calls counted without a row");
  const Case cases[] = {
      {"every call has its row", "BBS up\r\n" + call("ANN SMITH") + call("BOB JONES"), {}},
      {"the log ends inside a call",
       "BBS up\r\n" + call("ANN SMITH") +
           "11:00 BOB JONES [1] - SPRINGFIELD at 2400 baud 12/21/95\r\n11:01   Door opened\r\n",
       {"logtaly: ACT.LOG line 4: a call counted without a row: the log ends inside it"}},
      {"twelve headers given up", twelveGivenUp, twelveLines},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("LOGTALY.CFG", CFG);
    dir.write("ACT.LOG", c.log);
    const RunResult run = testing::runLogtaly(dir.path(), {"-q", "--date", "1995-12-21"});
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_EQ(run.output, "") << c.what;
    std::string expected;
    for (const std::string& line : c.lines) expected += line + "\n";
    EXPECT_EQ(run.errors, expected) << c.what;
    EXPECT_TRUE(dir.exists("OUT.BUL")) << c.what;
  }
}

TEST(ScanProblemLines, TheRowLimitsWarningIsOneLineQuietToo) {
  TempDir dir;
  dir.write("LOGTALY.CFG", CFG);
  std::string log = "BBS up\r\n";
  for (int i = 0; i < 260; ++i) log += call("CALLER " + std::to_string(i));
  dir.write("ACT.LOG", log);
  const std::string warning =
      "Trouble was encountered on reading the ACTIVITY log. Because the ACTIVITY log was so "
      "long, some information may not be complete. Run with the /O option.\n";
  for (const char* quiet : {"-q", "--date=1995-12-21"}) {
    const RunResult run = testing::runLogtaly(dir.path(), {quiet, "--date=1995-12-21"});
    EXPECT_EQ(run.status, 0) << quiet;
    EXPECT_EQ(run.errors, warning) << quiet;
    EXPECT_EQ(run.output.empty(), std::string(quiet) == "-q") << quiet;
  }
  // With /O every call is written: no warning.
  const RunResult all = testing::runLogtaly(dir.path(), {"-q", "--date=1995-12-21", "/O"});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.errors, "");
}

// A word of the CFG name that was meant as an option or a switch: the hint
// says where it goes, in place of writing a CFG file of that name.
TEST(HintLines, AWordMeantAsAnOptionOrASwitchIsToldWhereItGoes) {
  TempDir dir;
  dir.write("DAILY.CFG", CFG);
  const std::string read = "\" was read as part of the CFG file's name: ";
  const std::string withC =
      "/N goes with /C, as in logtaly /C /N, which asks every question afresh";
  const struct {
    std::vector<std::string> arguments;
    std::string name;
    std::string hint;
  } cases[] = {
      {{"DAILY.CFG", "-q"},
       "DAILY.CFG -Q",
       "\"-Q" + read + "options come first, as in logtaly -q NIGHT.CFG /O"},
      {{"/N"}, "/N", "\"/N" + read + withC},
      {{"DAILY.CFG", "/n"}, "DAILY.CFG /N", "\"/N" + read + withC},
      {{"/O", "DAILY.CFG"},
       "/O DAILY.CFG",
       "\"/O" + read + "/O comes last, as in logtaly NIGHT.CFG /O"},
      // A name with a dash inside a word holds no option: the file is
      // missing.
      {{"MY-DAILY.CFG"}, "MY-DAILY.CFG", "write one with logtaly /C MY-DAILY.CFG"},
  };
  for (const auto& c : cases) {
    const RunResult run = testing::runLogtaly(dir.path(), c.arguments);
    EXPECT_EQ(run.status, 1) << c.name;
    const std::string shown = c.name.starts_with('/') ? c.name : dir.path() + "/" + c.name;
    EXPECT_EQ(run.errors, "Bad input filename: " + c.name + "!\nlogtaly: " + shown +
                              ": No such file or directory\nlogtaly: hint: " + c.hint + "\n")
        << c.name;
  }
}

TEST(HintLines, TheEditorNamesTheCommandThatReplacesSlashR) {
  TempDir dir;
  dir.write("LOGTALY.CFG", "LOG\r\nBBS\r\n");
  const RunResult run = testing::runLogtaly(dir.path(), {"/C"}, "");
  EXPECT_EQ(run.status, 1);
  // The screen keeps its text; standard error adds what to run.
  EXPECT_NE(run.output.find("Delete or run with /R perimeter."), std::string::npos);
  EXPECT_EQ(run.output.find("logtaly /C /N"), std::string::npos);
  EXPECT_EQ(run.errors,
            "Your existing LOGTALY.CFG file has errors! Delete or run with /R perimeter. (there is "
            "no /R: run logtaly /C /N to answer every question afresh)\n"
            "logtaly: hint: LOGTALY.CFG has 2 of its 9 values; lines 3 (Sysops full name) to 9 "
            "(Include BBS Errors? [Y/N/E]) are missing\n");
}

// A CFG file that does not load: the hint names the file as the run has it
// (the command line upper-cased) and what it lacks, in the words of the
// comment block the editor writes.
TEST(HintLines, ACfgFileThatDoesNotLoadIsToldWhatItLacks) {
  const std::string problems = "Config file problems. Re-run \"logtaly /C\"\n";
  const struct {
    const char* what;
    std::string cfg;
    std::vector<std::string> arguments;
    std::string errors;
  } cases[] = {
      {"one value short",
       "ACT.LOG\r\nThe Pit\r\nJoe Sysop\r\nOUT.BUL\r\nY\r\nN\r\nD\r\nN\r\n",
       {"night.cfg"},
       problems + "logtaly: hint: NIGHT.CFG has 8 of its 9 values; line 9 (Include BBS Errors? "
                  "[Y/N/E]) is missing\n"},
      {"five values, bare LF line ends",
       "ACT.LOG\nThe Pit\nJoe Sysop\nOUT.BUL\nY\n",
       {"NIGHT.CFG"},
       problems + "logtaly: hint: NIGHT.CFG has 5 of its 9 values; lines 6 (Append information "
                  "to existing file? [Y/N]) to 9 (Include BBS Errors? [Y/N/E]) are missing\n"},
      {"two values on a line",
       "ACT.LOG\r\nNight Owl BBS, Springfield\r\nJoe Sysop\r\nOUT.BUL\r\nY\r\nN\r\nD\r\nN\r\nY\r\n",
       {"NIGHT.CFG"},
       problems + "logtaly: hint: NIGHT.CFG line 2 holds two values (a comma ends a value): put "
                  "the value in double quotes, or write the file anew with logtaly /C NIGHT.CFG\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.write("night.cfg", c.cfg);
    const RunResult run = testing::runLogtaly(dir.path(), c.arguments);
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_EQ(run.errors, c.errors) << c.what;
  }
  // The editor, which cannot load it either, says the same of LOGTALY.CFG.
  TempDir dir;
  dir.write("LOGTALY.CFG", "ACT.LOG\r\nThe Pit\r\nJoe Sysop\r\nOUT.BUL\r\nY\r\nN\r\nD\r\nN\r\n");
  const RunResult editor = testing::runLogtaly(dir.path(), {"/C"}, "");
  EXPECT_EQ(editor.status, 1);
  EXPECT_EQ(editor.errors,
            "Your existing LOGTALY.CFG file has errors! Delete or run with /R perimeter. (there is "
            "no /R: run logtaly /C /N to answer every question afresh)\n"
            "logtaly: hint: LOGTALY.CFG has 8 of its 9 values; line 9 (Include BBS Errors? "
            "[Y/N/E]) is missing\n");
}

// A RIP file asked for is opened before the bulletin, beside it: a bulletin
// folder that does not exist is the bulletin's failure all the same, on the
// screen, on standard error and in LOGTALY.ERR (which gets no line), not
// the RIP file's error 76.
TEST(HintLines, ABulletinFolderThatDoesNotExistIsTheBulletinsFailureWithARipFileToo) {
  for (const char* append : {"N", "Y"}) {
    TempDir dir;
    dir.write("LOGTALY.CFG", "ACT.LOG\r\nThe Pit\r\nJoe Sysop\r\nNODIR\\OUT.BUL\r\nY\r\n" +
                                 std::string(append) + "\r\nD\r\nY\r\nY\r\n");
    dir.write("ACT.LOG", LOG);
    const std::vector<std::string> before = testing::namesIn(dir.path());
    const RunResult run = testing::runLogtaly(dir.path(), {"--date=1995-12-21"});
    EXPECT_EQ(run.status, 1) << append;
    EXPECT_EQ(run.errors, "Bad Output File (Line 4): NODIR\\OUT.BUL!\nlogtaly: " + dir.path() +
                              "/NODIR/OUT.BUL: No such file or directory\n"
                              "logtaly: hint: create the folder, or change line 4 with logtaly "
                              "/C\n")
        << append;
    EXPECT_NE(run.output.find("Bad Output File (Line 4): NODIR\\OUT.BUL!"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("Error "), std::string::npos) << run.output;
    EXPECT_EQ(testing::namesIn(dir.path()), before) << append;
  }
}

// A working folder whose disk is full: the bulletin cannot be written, nor
// the error line appended; the hint says to free space, and LOGTALY.ERR,
// which the append made, is not left behind empty. One that was there keeps
// its lines.
TEST(HintLines, AFullWorkingFolderIsToldToFreeSpaceAndGetsNoEmptyErrorLog) {
  for (const bool earlierLog : {false, true}) {
    TempDir dir;
    dir.write("LOGTALY.CFG", CFG);
    dir.write("ACT.LOG", LOG);
    const std::string earlier = "Error  53  occurred in line  15  on 12-20-1995 at 10:00:00!!\r\n";
    if (earlierLog) dir.write("LOGTALY.ERR", earlier);
    const std::vector<std::string> before = testing::namesIn(dir.path());
    const std::string folder = dir.path();
    const PipedRun run = runPiped(dir.path(), {"--date=1995-12-21"}, [&] {
      testing::injectSystemFault({.calls = "write,pwrite,fallocate,fsync",
                                  .path = folder,
                                  .at = "every",
                                  .error = ENOSPC,
                                  .report = ""});
    });
    EXPECT_EQ(run.status, 1) << earlierLog;
    const std::string firstLine = run.errors.substr(0, run.errors.find('\n'));
    EXPECT_TRUE(testing::isErrorLine(firstLine, 61, 46)) << run.errors;
    EXPECT_EQ(run.errors.substr(firstLine.size() + 1),
              "logtaly: " + folder + "/OUT.BUL: No space left on device\nlogtaly: " + folder +
                  "/LOGTALY.ERR: No space left on device\n"
                  "logtaly: hint: free space on the file system of " +
                  folder + "/OUT.BUL\n")
        << earlierLog;
    EXPECT_EQ(testing::namesIn(dir.path()), before) << earlierLog;
    if (earlierLog) {
      EXPECT_EQ(dir.read("LOGTALY.ERR"), earlier);
    }
  }
}

// Another run holds the bulletin's lock past the 30 seconds a run waits:
// the hint names the file and says to try again.
TEST(HintLines, ALockHeldByAnotherRunIsToldToTryAgain) {
  TempDir dir;
  dir.write("LOGTALY.CFG", CFG);
  dir.write("ACT.LOG", LOG);
  const int held = ::open(dir.file(".OUT.BUL.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const PipedRun run = runPiped(dir.path(), {"--date=1995-12-21"}, {}, "/dev/null", 50);
  ::close(held);
  EXPECT_EQ(run.status, 1);
  const std::string firstLine = run.errors.substr(0, run.errors.find('\n'));
  EXPECT_TRUE(testing::isErrorLine(firstLine, 55, 32)) << run.errors;
  EXPECT_EQ(run.errors.substr(firstLine.size() + 1),
            "logtaly: " + dir.path() + "/OUT.BUL: locked by another run\nlogtaly: hint: another " +
                "logtaly run writes " + dir.path() + "/OUT.BUL; try again when it ends\n");
  EXPECT_FALSE(dir.exists("OUT.BUL"));
}

TEST(StandardOutputLines, AFailedWriteIsSaidAndTheStatusKept) {
  TempDir dir;
  dir.write("LOGTALY.CFG", CFG);
  dir.write("ACT.LOG", LOG);
  const std::string line = "logtaly: standard output: No space left on device\n";
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string errors;
  } cases[] = {
      {{"--date=1995-12-21"}, 0, line},
      {{"NONE.CFG"},
       1,
       "Bad input filename: NONE.CFG!\nlogtaly: " + dir.path() +
           "/NONE.CFG: No such file or directory\nlogtaly: hint: write one with logtaly /C "
           "NONE.CFG\n" +
           line},
      {{"--help"}, 0, line},
      {{"--version"}, 0, line},
      // Quiet: nothing is written, so nothing fails.
      {{"-q", "--date=1995-12-21"}, 0, ""},
  };
  for (const auto& c : cases) {
    const PipedRun run = runPiped(dir.path(), c.arguments, {}, "/dev/full");
    EXPECT_EQ(run.status, c.status) << c.arguments.front();
    EXPECT_EQ(run.errors, c.errors) << c.arguments.front();
  }
  EXPECT_TRUE(dir.exists("OUT.BUL"));
}

// "D" writes the CFG file, which the disk refuses: the editor beeps, asks for
// the bulletin's name again, names the file, and its input ends. A full disk
// gets the hint to free space; a file size limit is no full disk.
TEST(EditorProblemLines, ACfgFileThatCannotBeWrittenIsNamed) {
  const struct {
    const char* reason;
    std::function<void()> refuse;
    std::string hint;
  } cases[] = {
      {"File too large", [] { testing::limitResource(RLIMIT_FSIZE, 100); }, ""},
      {"No space left on device",
       [] {
         testing::injectSystemFault({.calls = "write,pwrite,fallocate,fsync",
                                     .path = "LOGTALY.CFG.logtaly-",
                                     .at = "every",
                                     .error = ENOSPC,
                                     .report = ""});
       },
       "logtaly: hint: free space on the file system of DIR/LOGTALY.CFG\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    dir.write("LOGTALY.CFG", CFG);
    dir.write(".keys", "D");
    const PipedRun run = runPiped(dir.path(), {"/C"}, [&] {
      const int keys = ::open(".keys", O_RDONLY);
      ::dup2(keys, STDIN_FILENO);
      c.refuse();
    });
    EXPECT_EQ(run.status, 1) << c.reason;
    std::string hint = c.hint;
    if (const auto at = hint.find("DIR/"); at != std::string::npos) {
      hint.replace(at, 3, dir.path());
    }
    EXPECT_EQ(run.errors,
              "logtaly: " + dir.path() + "/LOGTALY.CFG: " + c.reason + "\n" + hint +
                  "logtaly: the input ended before the form was complete; nothing was written\n"
                  "logtaly: hint: standard input is not a terminal: run logtaly /C in a "
                  "terminal, or give it every answer on standard input\n")
        << c.reason;
    EXPECT_EQ(dir.read("LOGTALY.CFG"), CFG) << c.reason;
  }
}

TEST(EditorProblemLines, AReadOnlyCfgFileEndsWithItsErrorLineAndTheReason) {
  TempDir dir;
  dir.write("LOGTALY.CFG", CFG);
  ASSERT_EQ(::chmod(dir.file("LOGTALY.CFG").c_str(), 0444), 0);
  const RunResult run = testing::runLogtaly(dir.path(), {"/C"}, "D");
  EXPECT_EQ(run.status, 1);
  const std::string firstLine = run.errors.substr(0, run.errors.find('\n'));
  EXPECT_TRUE(testing::isErrorLine(firstLine, 70, 95)) << run.errors;
  EXPECT_EQ(run.errors.substr(firstLine.size() + 1),
            "logtaly: " + dir.path() +
                "/LOGTALY.CFG: Permission denied\n"
                "logtaly: hint: logtaly /C writes LOGTALY.CFG: make the file writable, or its "
                "folder when there is no file yet\n");
}

}  // namespace
}  // namespace logtaly
