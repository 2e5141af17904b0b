// SPDX-License-Identifier: MIT
// The viewer's memory stays flat for any input, through the real program: a
// RIP file of tens of MB of button commands is summed up in a line of two
// screen rows at most, or drawn, and a line over the line bound is marked
// where it was cut, in every form of the view.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "view/piece_writer.h"
#include "view/rip_commands.h"
#include "view/view_test_util.h"

namespace logtaly {
namespace {

using testing::TempDir;

// The program's line bound, and how much of a cut line's start is kept.
constexpr std::size_t LINE_BOUND = 1024 * 1024;
constexpr std::size_t KEPT_START = LINE_BOUND - 4096;

// Writes `head`, `times` copies of `body` and `tail` to `path`, without
// holding the file: the test's own memory counts in its child's peak until
// the child starts the viewer.
void writeRepeated(const std::string& path, const std::string& head, const std::string& body,
                   long times, const std::string& tail) {
  std::ofstream out(path, std::ios::binary);
  out << head;
  for (long i = 0; i < times; ++i) out << body;
  out << tail;
  ASSERT_TRUE(out.good()) << path;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The peak memory of a run over `name` beyond that of one over a tiny file;
// asserted only without the address sanitizer, whose builds keep freed
// blocks away from reuse.
void expectFlat(const TempDir& work, const std::string& mode, const testing::ViewResult& run,
                long bound) {
#if !defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> arguments;
  if (!mode.empty()) arguments.push_back(mode);
  arguments.push_back("TINY.BUL");
  const testing::ViewResult tiny = testing::runView(work.path(), arguments);
  EXPECT_LT(run.peakKib - tiny.peakKib, bound)
      << "mode '" << mode << "': " << run.peakKib << " KiB against " << tiny.peakKib << " KiB";
#else
  (void)work, (void)mode, (void)run, (void)bound;
#endif
}

constexpr int BUTTONS_PER_LINE = 20;

// A command line of twenty buttons, each over most of the screen.
std::string manyButtonsLine() {
  std::string line = "!|";
  for (int i = 0; i < BUTTONS_PER_LINE; ++i) line += "1U0E0AHB910000<>Go<>G^M|";
  return line + "\r\n";
}

TEST(ViewMemory, ManyButtonsGiveABoundedSummaryInFlatMemory) {
  TempDir work;
  work.write("TINY.BUL", "@0F@Hi\r\n");
  // 30 MB of button commands, twenty to a line, then a text line.
  const std::string line = manyButtonsLine();
  const long lines = 30'000'000 / static_cast<long>(line.size());
  writeRepeated(work.file("MANY.RIP"), "", line, lines, "after\r\n");
  const long buttons = lines * BUTTONS_PER_LINE;

  for (const std::string mode : {"", "--html", "--ans"}) {
    std::vector<std::string> arguments;
    if (!mode.empty()) arguments.push_back(mode);
    arguments.push_back("MANY.RIP");
    const testing::ViewResult run = testing::runView(work.path(), arguments);
    ASSERT_EQ(run.status, 0) << mode << run.errors;
    EXPECT_LT(run.output.size(), 64u * 1024) << mode;
    expectFlat(work, mode, run, 8 * 1024);
    if (mode == "--ans") continue;  // no RIPscrip in ANSI art
    const std::size_t start = run.output.find("[RIPscrip: ");
    const std::size_t end = run.output.find(']', start);
    ASSERT_NE(end, std::string::npos) << mode;
    std::string summary = run.output.substr(start, end + 1 - start);
    if (mode == "--html") std::erase(summary, '\n');  // wrapped at 80 columns
    EXPECT_LE(summary.size(), RIP_SUMMARY_COLUMNS) << summary;
    const std::string head =
        "[RIPscrip: " + std::to_string(buttons) + " commands; buttons: Go, Go, ";
    EXPECT_TRUE(summary.starts_with(head)) << summary;
    const long listed = static_cast<long>(count(summary, "Go"));
    EXPECT_TRUE(summary.ends_with(", and " + std::to_string(buttons - listed) + " more]"))
        << summary;
    EXPECT_NE(run.output.find("after"), std::string::npos) << mode;
  }
}

// Drawn, the buttons are as many full-screen buttons as the drawing's limit
// of work allows; the rest are left out, said in one line.
TEST(ViewMemory, ManyButtonsDrawnInFlatMemory) {
  TempDir work;
  work.write("TINY.BUL", "@0F@Hi\r\n");
  const std::string line = manyButtonsLine();
  writeRepeated(work.file("MANY.RIP"), "", line, 30'000'000 / static_cast<long>(line.size()),
                "after\r\n");
  for (const std::string mode : {"--svg", "--png"}) {
    const testing::ViewResult run = testing::runView(work.path(), {mode, "MANY.RIP"});
    ASSERT_EQ(run.status, 0) << mode << run.errors;
    EXPECT_LT(run.output.size(), 64u * 1024) << mode;
    expectFlat(work, mode, run, 8 * 1024);
    EXPECT_TRUE(run.errors.starts_with("logtaly-view: MANY.RIP: ")) << run.errors;
    EXPECT_TRUE(run.errors.ends_with(" RIPscrip commands not drawn (--verbose lists them)\n"))
        << run.errors;
  }
}

TEST(ViewMemory, ALineOverTheBoundIsMarkedWhereItWasCut) {
  TempDir work;
  work.write("TINY.BUL", "@0F@Hi\r\n");
  // Three long lines of 3 MB: yellow on blue 'a's, then the line's end.
  const std::string longLine = "@1E@" + std::string(3'000'000, 'a') + "@0C@the end";
  writeRepeated(work.file("LONG.BUL"), "before\r\n", longLine + "\r\n", 3, "after\r\n");
  // The CR counts towards the bound.
  const std::string mark = lineCutMark(longLine.size() + 1 - LINE_BOUND);

  // The terminal view's colours into a pipe only when asked for.
  for (const std::string mode : {"--color=always", "--html", "--ans"}) {
    std::vector<std::string> arguments = {mode};
    arguments.push_back("LONG.BUL");
    testing::ViewResult run = testing::runView(work.path(), arguments);
    ASSERT_EQ(run.status, 0) << mode << run.errors;
    if (mode == "--html") std::erase(run.output, '\n');  // rows of 80 columns
    EXPECT_EQ(count(run.output, mark), 3u) << mode;
    EXPECT_EQ(count(run.output, "the end"), 3u) << mode;
    EXPECT_NE(run.output.find("after"), std::string::npos) << mode;
    expectFlat(work, mode, run, 24 * 1024);
    // Where it stands: after the kept start of the line, and in light grey
    // before the line's own colour goes on.
    const std::size_t at = run.output.find(mark);
    if (mode == "--color=always") {
      EXPECT_EQ(run.output.substr(at - 10, 10), "\x1b[0;37;40m") << mode;
      EXPECT_EQ(run.output.substr(at + mark.size(), 11), "\x1b[0;93;44ma") << mode;
    } else if (mode == "--ans") {
      const std::size_t lineStart = run.output.find("before\r\n") + 8;
      EXPECT_EQ(count(run.output.substr(lineStart, at - lineStart), "a"), KEPT_START - 4);
    }
  }
}

}  // namespace
}  // namespace logtaly
