// SPDX-License-Identifier: MIT
#include "editor/cfg_writer.h"

#include <gtest/gtest.h>

#include "config/load_config.h"
#include "editor/editor_frame.h"
#include "editor_test_util.h"

namespace logtaly::testing {
namespace {

// The nine values of the sample session.
const CfgValues SAMPLE{
    "C:\\BBS\\ACTIVITY.LOG", "the pit", "Joe Sysop", "C:\\BBS\\TODAY.BBS", "N", "Y", "D", "Y", "E"};

// A session that writes MY.CFG with `cfg`'s nine values.
EditorValues sampleValues(const CfgValues& cfg = SAMPLE) {
  EditorValues values;
  // Tests that use these values find the written file under this name.
  values.cfgFileName = "MY.CFG";
  values.activityLogPath = cfg.activityLog;
  values.bbsName = cfg.bbsName;
  values.sysopName = cfg.sysopName;
  values.outputPath = cfg.output;
  values.includeLocal = cfg.includeLocal;
  values.appendOutput = cfg.append;
  values.logScope = cfg.scope;
  values.createRip = cfg.rip;
  values.bbsErrors = cfg.bbsErrors;
  // A fixed word that fits the "D" in SAMPLE; it does not follow cfg.scope.
  values.logScopeWord = "DAILY";
  return values;
}

TEST(WriteCfgFile, WritesTheExactTwentyOneLinesAndShowsNineDots) {
  TestPlatform t;
  // The frame is drawn first, as the message and its colours are checked on the screen the session
  // shares with this test.
  drawEditorFrame(t.screen);
  EditorSession session(t.platform);
  session.values = sampleValues();
  writeCfgFile(session);
  const std::string expected = editorCfgText(SAMPLE);
  EXPECT_EQ(t.files.files["MY.CFG"], expected);
  EXPECT_EQ(crlfLines(expected).size(), 21u);
  EXPECT_EQ(textFrom(t.screen, 21, 2), " Writing File..........");
  // The message starts with a blank in column 2, so column 3 holds its first letter.
  EXPECT_EQ(t.screen.cell(21, 3).attribute, YELLOW_ON_BLUE);
  EXPECT_EQ(t.screen.cell(21, 24).attribute, YELLOW_ON_BLUE);  // the last dot
  // The cursor is left at the start of row 23, two rows below the message.
  EXPECT_EQ(t.screen.cursorRow(), 23);
  EXPECT_EQ(t.screen.cursorColumn(), 1);
}

// Writes and loads through one in-memory file system, so the Config comes from the very bytes the
// writer made. A file the loader refuses throws and fails the calling test.
Config writeAndLoad(const EditorValues& values) {
  TestPlatform t;
  EditorSession session(t.platform);
  session.values = values;
  writeCfgFile(session);
  return loadConfig(t.files, values.cfgFileName);
}

// Double quotes inside a name, a leading # and a semicolon need no special care in the file. All
// nine values are compared, so a shift of later lines would show as well.
TEST(WriteCfgFile, LoadsBackIntoTheSameNineValues) {
  for (const std::string bbsName : {"the pit", "Joe \"The\" Pit", "#1 BBS; 24h"}) {
    CfgValues values = SAMPLE;
    values.bbsName = bbsName;
    EXPECT_EQ(valuesOf(writeAndLoad(sampleValues(values))), values) << bbsName;
  }
}

TEST(WriteCfgFile, ValueTheFieldRuleWouldChangeIsWrittenSoItReadsBack) {
  struct Case {
    std::string value;
    std::string line;  // CFG line 2 as written
  };
  // Quotes go only around a value the reader would otherwise alter. It trims blanks at both ends
  // but tabs only at the front, so "trailing tab\t" stays bare while "trailing blank " is quoted.
  const Case cases[] = {
      {"Night Owl BBS, Springfield", "\"Night Owl BBS, Springfield\""},
      {" leading blank", "\" leading blank\""},
      {"trailing blank ", "\"trailing blank \""},
      {"\tleading tab", "\"\tleading tab\""},
      {"trailing tab\t", "trailing tab\t"},
      {"Joe \"The\" Pit", "Joe \"The\" Pit"},
      // Read from a hand-written line "<tab>"Best" BBS": no quotes can hold
      // it, a leading tab can.
      {"\"Best\" BBS", "\t\"Best\" BBS"},
      // A quoted value read from a file may hold line ends.
      {"two\r\nlines", "\"two\r\nlines\""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EditorValues values = sampleValues();
    values.bbsName = c.value;
    TestPlatform t;
    EditorSession session(t.platform);
    session.values = values;
    writeCfgFile(session);
    const std::string& file = t.files.files["MY.CFG"];
    // The expected text runs on through the sysop line, so the name has to end exactly where its
    // CR LF begins.
    const std::string expectedStart = "C:\\BBS\\ACTIVITY.LOG\r\n" + c.line + "\r\nJoe Sysop\r\n";
    EXPECT_EQ(file.substr(0, expectedStart.size()), expectedStart) << c.value;
    const Config config = loadConfig(t.files, "MY.CFG");
    EXPECT_EQ(config.bbsName, c.value);
    // The neighbours show whether the name kept to its own place. Written without quotes,
    // "two\r\nlines" would load as the name "two" and make "lines" the sysop.
    EXPECT_EQ(config.sysopName, "Joe Sysop") << c.value;
    EXPECT_EQ(config.bbsErrors, "E") << c.value;
  }
}

}  // namespace
}  // namespace logtaly::testing
