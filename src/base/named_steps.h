// SPDX-License-Identifier: MIT
// Every step of the program, in one table: its name, the number the error
// line prints for a failure in it, and what the program is doing there.
//
// Code passes a step by its name (base/step.h); the number belongs to the
// table alone. A number can stand for several places, each with its own name
// (1800 names the RIP file, presets a call ended at a dash line, hands a batch
// over and cuts the table's last box), so the error trap decides by the name
// of the place that failed and the error line still prints the number.
//
// Steps in which nothing can fail are not passed and have no line: 17, 19
// and 20 of the DAILY header, 27 of the bracket test, 34 and 35 of the flag
// cells, 45 before the table division, 1309 of the transfer test, 2005 of the
// minutes; and the test whether a line opens the next call, made on every
// line in the step of the line's read. A new place where a failure can happen is one line here, and
// one in the error trap's table when a failure there has a fixed outcome.
#pragma once

#include <cstddef>
#include <cstdint>

namespace logtaly {

// STEP(name, number, what the program is doing there)
#define LOGTALY_STEPS(STEP)                                                                        \
  /* The program. */                                                                               \
  STEP(Start, 0, "start-up, the command line, the choice between the editor and a report")         \
  STEP(DefaultCfgName, 50, "the command line names no CFG file: the default name")                 \
  /* A report run, up to the scan. */                                                              \
  STEP(SetUpScreen, 4, "the status screen: frame, banner, \"Checking CONFIG File..\"")             \
  STEP(OpenCfgFile, 5, "opening the CFG file")                                                     \
  STEP(ReadCfgFile, 6, "reading the CFG file's nine values, closing it, the switches")             \
  STEP(OpenActivityLog, 15, "opening the ACTIVITY log, the choice of scope")                       \
  STEP(DailyFirstLine, 16, "DAILY: reading the log's first line, which the search passes over")    \
  STEP(DailyHeaderLines, 22, "DAILY: the name bar's length and the other header strings")          \
  STEP(StartDateSearch, 22, "DAILY: the status screen before the search, today's search key")      \
  STEP(EntireFirstDate, 200, "ENTIRE: finding the log's first dated line")                         \
  STEP(EntirePeriod, 202, "ENTIRE: the dates of the period, the name bar's pad count")             \
  STEP(EntirePadTest, 203, "ENTIRE: the test of the name bar's pad count")                         \
  STEP(EntireNameBar, 205, "ENTIRE: the name bar")                                                 \
  STEP(EntireNameBarLength, 210, "ENTIRE: the name bar's length adjustment")                       \
  STEP(EntireHeaderLines, 210, "ENTIRE: the other header strings")                                 \
  /* The scan. */                                                                                  \
  STEP(DateSearch, 25, "DAILY: the search for the first line that ends in today's date")           \
  STEP(DateNotFound, 32, "DAILY: the log ended before today's date: the status screen")            \
  STEP(CallStart, 25, "a call's header: the caller count and \"Caller #\", the free memory")       \
  STEP(CallerNumberText, 1950, "a call's header: the caller number turned into text")              \
  STEP(HeaderTimeOn, 25, "a call's header taken apart: the time on")                               \
  STEP(CallerName, 26, "a call's header taken apart: the caller name")                             \
  STEP(CallerCity, 28, "a call's header taken apart: the caller's city")                           \
  STEP(ConnectSpeed, 29, "a call's header taken apart: the speed, the date; the caller shown")     \
  STEP(CountSpeed, 29, "the connect speed counted")                                                \
  STEP(ReadCallLine, 30, "in a call: reading the next line, the spinner")                          \
  STEP(ClassifyLine, 38, "in a call: classifying the line by its keyword, the counters")           \
  STEP(CountTransfer, 1310, "in a call: a download or upload counted")                             \
  STEP(CountMessage, 1320, "in a call: a message or a comment to the sysop counted")               \
  STEP(CountEndLine, 1320, "a call's end line: its counter and flag")                              \
  STEP(SignedOff, 2010, "a call's end line without a counter (signed off)")                        \
  STEP(FindMinutes, 2000, "a call's end line: looking for \"TIME LOGGED: \"")                      \
  STEP(TakeMinutes, 2010, "a call's end line: the minutes on line")                                \
  STEP(EndWithoutEndLine, 1800, "a call ended by a dash line or the next header: its presets")     \
  STEP(EndOfLogTest, 31, "between calls: the end-of-log test")                                     \
  STEP(ReadBetweenCalls, 32, "between calls: reading the next line")                               \
  /* A finished call's row. */                                                                     \
  STEP(ComposeRow, 38, "a finished call's row: its flag cells")                                    \
  STEP(StoreRow, 37, "a finished call's row: its columns (DAILY), its slot, the row limit")        \
  STEP(StoreEntireRow, 230, "a finished call's row: its columns (ENTIRE), its slot, the limit")    \
  STEP(HandOverBatch, 1800, "\"/O\": a batch of rows handed to the writing stage")                 \
  STEP(StopAtRowLimit, 1350, "the row limit without \"/O\": reading stops")                        \
  /* The writing stage. */                                                                         \
  STEP(StartWriting, 32, "the writing stage: its outputs locked, \"Now writing File: \"")          \
  STEP(RefuseOutputName, 48, "an output named like an input or the RIP file like the bulletin")    \
  STEP(FindBulletinFolder, 48, "the bulletin's folder looked for, before the RIP file is opened")  \
  STEP(NameRipFile, 1800, "the RIP file named after the bulletin")                                 \
  STEP(OpenRipFile, 1899, "opening the RIP file")                                                  \
  STEP(CopyRipTemplate, 1900, "copying the RIP template")                                          \
  STEP(BuiltInRipPreamble, 1950, "the built-in RIP preamble")                                      \
  STEP(DivideTable, 2010, "the caller table divided into boxes")                                   \
  STEP(DivideTableLastBox, 1800, "the caller table's last box, in a table cut in quarters")        \
  STEP(OpenBulletin, 48, "opening the bulletin")                                                   \
  STEP(WriteHeaderBlock, 46, "the bulletin's header block")                                        \
  STEP(WriteRows, 49, "the caller rows")                                                           \
  STEP(WriteFooter, 47, "the table's bottom edge, the statistics block, the credit line")          \
  STEP(CompleteFiles, 47, "the outputs completed together, every file closed, the closing screen") \
  STEP(CountersToText, 1950, "the counters turned into text for the statistics block")             \
  /* The error trap. */                                                                            \
  STEP(ErrorTrap, 1000, "the error line: shown, the files closed, appended to LOGTALY.ERR")        \
  /* The configuration editor. */                                                                  \
  STEP(FindExistingCfg, 95, "looking for an existing LOGTALY.CFG")                                 \
  STEP(LoadExistingCfg, 96, "loading the existing LOGTALY.CFG")                                    \
  STEP(FirstTimeScreen, 97, "the first-time questions' screen")                                    \
  STEP(AskCfgName, 55, "asking for the CFG file's name")                                           \
  STEP(AddCfgExtension, 57, "adding \".CFG\" to it")                                               \
  STEP(ProbeCfgName, 58, "testing that the CFG file can be created")                               \
  STEP(ActivityLogHelp, 59, "the ACTIVITY log's help line")                                        \
  STEP(AskActivityLog, 60, "asking for the ACTIVITY log")                                          \
  STEP(AskBbsName, 65, "asking for the BBS name")                                                  \
  STEP(AskSysopName, 70, "asking for the sysop's name")                                            \
  STEP(AskOutputFile, 75, "asking for the bulletin's name")                                        \
  STEP(ProbeOutputFile, 77, "testing that the bulletin can be created")                            \
  STEP(AskSwitches, 78, "the yes/no and letter questions")                                         \
  STEP(ReviewMenu, 78, "the review menu")                                                          \
  STEP(ReviewAskCfgName, 85, "review menu: asking for the CFG file's name")                        \
  STEP(ReviewProbeCfgName, 87, "review menu: testing that the CFG file can be created")            \
  STEP(ReviewActivityLogHelp, 87, "review menu: the ACTIVITY log's help line")                     \
  STEP(ReviewAskActivityLog, 90, "review menu: asking for the ACTIVITY log")                       \
  STEP(ReviewAskBbsName, 100, "review menu: asking for the BBS name")                              \
  STEP(ReviewAskSysopName, 110, "review menu: asking for the sysop's name")                        \
  STEP(ReviewAskOutputFile, 120, "review menu: asking for the bulletin's name")                    \
  STEP(ReviewProbeOutputFile, 125, "review menu: testing that the bulletin can be created")        \
  STEP(ReviewSwitches, 125, "review menu: the yes/no and letter questions")                        \
  STEP(WriteCfgFile, 125, "writing the CFG file")

enum class Step : std::uint8_t {
#define LOGTALY_STEP_NAME(name, number, what) name,
  LOGTALY_STEPS(LOGTALY_STEP_NAME)
#undef LOGTALY_STEP_NAME
};

namespace step_detail {
inline constexpr int STEP_NUMBERS[] = {
#define LOGTALY_STEP_NUMBER(name, number, what) number,
    LOGTALY_STEPS(LOGTALY_STEP_NUMBER)
#undef LOGTALY_STEP_NUMBER
};
}  // namespace step_detail

// The number the error line prints for a failure in `step`.
constexpr int stepNumber(Step step) {
  return step_detail::STEP_NUMBERS[static_cast<std::size_t>(step)];
}

}  // namespace logtaly
