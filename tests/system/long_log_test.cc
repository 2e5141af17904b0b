// SPDX-License-Identifier: MIT
// Logs with more calls in the period than the 249-row limit: cut with a warning
// without "/O", written in batches with it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/bulletin_lines.h"
#include "support/cfg_builder.h"
#include "support/log_builder.h"
#include "support/test_support.h"

namespace logtaly {
namespace {

using testing::crlfLines;
using testing::TempDir;

std::string callerName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "CALLER %03d", n);
  return name;
}

// A DAILY log with `calls` calls today, each ended by a sign-off.
std::string todaysLog(int calls) {
  const std::string today = testing::todayLogDate();
  testing::LogText log;
  log.line("BBS up");
  for (int n = 1; n <= calls; ++n) {
    log.call({.time = "10:00",
              .name = callerName(n),
              .from = "TOWN",
              .date = today,
              .end = testing::endLine("10:05", "Signed off.", "5 minutes")});
  }
  return log.text();
}

// The caller rows of a bulletin: the lines that name a caller, in file order,
// with how each begins: '|' a plain row, 'c' bottom corners, 'o' top corners.
struct Rows {
  std::vector<std::string> names;
  std::string borders;
};

Rows rowsOf(const std::string& bulletin) {
  Rows rows;
  for (const std::string& line : crlfLines(bulletin)) {
    const auto at = line.find("@0C@CALLER ");
    if (at == std::string::npos) continue;
    rows.names.push_back(line.substr(at + 4, 10));
    if (line.rfind("@07@\xB3", 0) == 0)
      rows.borders += '|';
    else if (line.rfind("@0F@\xC0", 0) == 0)
      rows.borders += 'c';
    else if (line.rfind("@0F@\xDA", 0) == 0)
      rows.borders += 'o';
    else
      rows.borders += '?';
  }
  return rows;
}

int countOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The border marks of `count` rows with closes and opens at the given rows.
std::string borders(int count, const std::vector<int>& closes, const std::vector<int>& opens) {
  std::string marks(static_cast<std::size_t>(count), '|');
  for (int r : closes) marks[static_cast<std::size_t>(r - 1)] = 'c';
  for (int r : opens) marks[static_cast<std::size_t>(r - 1)] = 'o';
  return marks;
}

const std::string CFG = testing::cfgText();

TEST(LongLog, WithoutLongLogOptionStopsAtTheRowLimit) {
  TempDir dir;
  dir.write("LOGTALY.CFG", CFG);
  dir.write("ACT.LOG", todaysLog(300));
  const testing::RunResult result = testing::runLogtaly(dir.path(), {});
  EXPECT_EQ(result.status, 0);
  const std::string bulletin = dir.read("OUT.BUL");
  const Rows rows = rowsOf(bulletin);
  ASSERT_EQ(rows.names.size(), 249u);
  EXPECT_EQ(rows.names.back(), callerName(249));
  // Five boxes: 1-62, 63-124, 125-186, 187-247 and 248-249.
  EXPECT_EQ(rows.borders, borders(249, {62, 124, 186, 247}, {63, 125, 187, 248}));
  EXPECT_NE(bulletin.find("LS.: @0F@   249@09@D"), std::string::npos) << "249 calls counted";
  EXPECT_NE(result.output.find(" Trouble was encountered on reading the ACTIVITY log. "),
            std::string::npos);
  EXPECT_NE(result.output.find("     may not be complete. Run with the /O option.     "),
            std::string::npos);
}

TEST(LongLog, LongLogOptionWritesEveryRowOnceInBatches) {
  TempDir dir;
  dir.write("LOGTALY.CFG", CFG);
  dir.write("ACT.LOG", todaysLog(300));
  const testing::RunResult result = testing::runLogtaly(dir.path(), {"/O"});
  EXPECT_EQ(result.status, 0);
  const std::string bulletin = dir.read("OUT.BUL");
  const Rows rows = rowsOf(bulletin);
  ASSERT_EQ(rows.names.size(), 300u);
  for (int n = 1; n <= 300; ++n)
    EXPECT_EQ(rows.names[static_cast<std::size_t>(n - 1)], callerName(n));
  // The first batch is divided as at the row limit, the last 51 rows in two.
  EXPECT_EQ(rows.borders,
            borders(300, {62, 124, 186, 247, 249 + 25}, {63, 125, 187, 248, 249 + 26}));
  EXPECT_EQ(countOf(bulletin, "@CLS@"), 1);
  EXPECT_EQ(countOf(bulletin, "@PAUSE@"), 1);
  EXPECT_EQ(countOf(bulletin, "STATS F0R"), 1);
  EXPECT_NE(bulletin.find("LS.: @0F@   300@09@D"), std::string::npos) << "300 calls counted";
  EXPECT_EQ(result.output.find("Trouble was encountered"), std::string::npos);
}

}  // namespace
}  // namespace logtaly
