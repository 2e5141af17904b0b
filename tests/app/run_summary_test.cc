// SPDX-License-Identifier: MIT
// The outcome of a report run in lines for a narrow terminal.
#include "app/run_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace logtaly {
namespace {

using Lines = std::vector<std::string>;

TEST(RunSummary, SaysWhatWasWrittenInLinesThatFit) {
  RunSummary written;
  written.bulletinWritten = true;
  written.bulletinPath = "C:\\BBS\\TODAY.BUL";
  written.ripPath = "C:\\BBS\\TODAY.RIP";
  written.calls = 249;
  RunSummary empty;
  empty.bulletinWritten = true;
  empty.bulletinPath = "T\x84GLICH.BUL";  // CP437, shown as UTF-8
  empty.noDataNotice = "Cannot find data for today....";
  struct Case {
    const RunSummary& summary;
    int columns;
    Lines lines;
  };
  for (const Case& c : {
           Case{written,
                60,
                {"Bulletin written: C:\\BBS\\TODAY.BUL", "RIP file written: C:\\BBS\\TODAY.RIP",
                 "Calls: 249"}},
           // Broken at the blank; a name longer than the line is cut.
           Case{written,
                20,
                {"Bulletin written:", "C:\\BBS\\TODAY.BUL",
                 "RIP file written:", "C:\\BBS\\TODAY.RIP", "Calls: 249"}},
           Case{written,
                8,
                {"Bulletin", "written:", "C:\\BBS\\T", "ODAY.BUL", "RIP file",
                 "written:", "C:\\BBS\\T", "ODAY.RIP", "Calls:", "249"}},
           // A glyph of two bytes takes one column: 29 glyphs fit in 29.
           Case{empty,
                29,
                {"Bulletin written: T\xC3\xA4GLICH.BUL", "Calls: 0", "Cannot find data for",
                 "today...."}},
           Case{RunSummary{}, 40, {"No bulletin written."}},
           Case{RunSummary{}, 10, {"No", "bulletin", "written."}},
       }) {
    EXPECT_EQ(runSummaryLines(c.summary, c.columns), c.lines) << c.columns;
  }
}

}  // namespace
}  // namespace logtaly
