// SPDX-License-Identifier: MIT
// What the five switch values of a CFG file (lines 5 to 9) decide, derived
// once when the file is loaded, so the stages read a decision and never
// compare text. A value is one letter in either case: "d" on line 7 is
// DAILY, as "D" is (a file written by hand in vi holds what was typed).
// Anything else, "Yes" or "Y " with a remark, takes the rule for anything
// else. The texts themselves stay in Config as read, for the editor and for
// anything that shows them.
#pragma once

namespace logtaly {

struct Config;

// Line 5, "Include local logons".
enum class LocalLogons {
  AsLocal,         // "Y": reported with the speed L0CAL and counted as LOCAL LOGONS
  LeftOut,         // "N": neither counted nor reported; LOCAL LOGONS shows N/A
  AsUnknownSpeed,  // anything else: reported, with the speed "?????"
};

// Line 7, the scope.
enum class LogScope {
  Entire,           // "E": every call of the log
  Daily,            // "D": every call of today
  TodaysFirstCall,  // anything else: the DAILY search, and only the call it finds
};

// Line 9, the BBS errors line of the statistics.
enum class ErrorsLine {
  Count,         // "Y", or anything else: the count
  NotAvailable,  // "N": N/A in place of the count
  Omitted,       // "E": no BBS errors item; NEW FILES LISTED takes its place
};

struct Switches {
  LocalLogons localLogons = LocalLogons::AsUnknownSpeed;
  bool append = false;  // line 6 is "Y": the bulletin and the RIP file are appended to
  LogScope scope = LogScope::TodaysFirstCall;
  bool writeRip = false;  // line 8 is "Y": a RIP file is written too
  ErrorsLine errorsLine = ErrorsLine::Count;

  // True for an ENTIRE run: its rows end in the date, not the minutes.
  bool entireScope() const { return scope == LogScope::Entire; }
};

// The decisions of the texts of `config`'s lines 5 to 9.
Switches switchesOf(const Config& config);

}  // namespace logtaly
