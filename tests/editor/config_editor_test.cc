// SPDX-License-Identifier: MIT
#include "editor/config_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor_test_util.h"
#include "support/row_recorder.h"

namespace logtaly::testing {
namespace {

// An existing LOGTALY.CFG with blanks and quotes around values and a line
// after the ninth.
const std::string EXISTING_CFG =
    "  C:\\BBS\\ACTIVITY.LOG  \r\n"
    "\"The Pit, Inc.\"\r\n"
    " Joe Sysop\r\n"
    "C:\\OUT.TXT\r\n"
    "Y\r\n"
    "N\r\n"
    "E\r\n"
    "N\r\n"
    "Y\r\n"
    "old remark\r\n";
// The nine lines the editor writes for the values read from it: the name
// with a comma keeps its quotes, so it reads back whole.
const CfgValues EXISTING_VALUES = {"C:\\BBS\\ACTIVITY.LOG",
                                   "\"The Pit, Inc.\"",
                                   "Joe Sysop",
                                   "C:\\OUT.TXT",
                                   "Y",
                                   "N",
                                   "E",
                                   "N",
                                   "Y"};

const std::string FIRST_TIME_CFG_PROMPT = "Full path\\filename of CFG file (Don't add .CFG): ? ";

// Compares the text and the cursor position, not the colours.
bool sameScreen(const Screen& a, const Screen& b) {
  for (int row = 1; row <= Screen::ROWS; ++row) {
    if (a.rowText(row) != b.rowText(row)) return false;
  }
  return a.cursorRow() == b.cursorRow() && a.cursorColumn() == b.cursorColumn();
}

// --- Start: no file, an empty one, a loaded one, /N -------------------------

TEST(ConfigEditorStart, NoCfgFileShowsFirstTimeScreenAndLeavesNoFileBehind) {
  TestPlatform t;
  EXPECT_EQ(runEditor(t, ""), INPUT_ENDED);
  EXPECT_EQ(textFrom(t.screen, 3, 4),
            "This is the FULL path\\filename of the CFG file you wish to create.");
  EXPECT_EQ(textAt(t.screen, 5, 3, 51), FIRST_TIME_CFG_PROMPT);
  EXPECT_EQ(t.screen.cursorRow(), 5);
  EXPECT_EQ(t.screen.cursorColumn(), 54);
  EXPECT_EQ(t.screen.cell(24, 1).attribute, 0x07);  // below the frame: still black
  EXPECT_TRUE(t.files.files.empty());
}

// A file of under two bytes, or any file with /N, is not loaded; the probe
// never removes a file it did not create, however short.
TEST(ConfigEditorStart, ShortOrIgnoredCfgFileLeadsToFirstTimeQuestions) {
  struct Case {
    std::string existing;
    bool newConfig;
  };
  const std::vector<Case> cases = {
      {"", false}, {"x", false}, {"x", true}, {"xy", true}, {EXISTING_CFG, true},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    t.files.files["LOGTALY.CFG"] = c.existing;
    EXPECT_EQ(runEditor(t, "", c.newConfig), INPUT_ENDED);
    EXPECT_EQ(textAt(t.screen, 5, 3, 51), FIRST_TIME_CFG_PROMPT) << "[" << c.existing << "]";
    ASSERT_TRUE(t.files.exists("LOGTALY.CFG")) << "[" << c.existing << "]";
    EXPECT_EQ(t.files.files["LOGTALY.CFG"], c.existing);
  }
}

TEST(ConfigEditorStart, LoadedFileGoesStraightToTheReviewScreen) {
  TestPlatform t;
  t.files.files["LOGTALY.CFG"] = EXISTING_CFG;
  EXPECT_EQ(runEditor(t, ""), INPUT_ENDED);
  const std::vector<std::string> expected = {
      "",
      "  (1) CFG File:                LOGTALY.CFG",
      "  (2) ACTIVITY Log:            C:\\BBS\\ACTIVITY.LOG",
      "  (3) BBS Name:                The Pit, Inc.",
      "  (4) Sysop's Name:            Joe Sysop",
      "  (5) Output Filename:         C:\\OUT.TXT",
      "  (6) Create .RIP file?        N",
      "  (7) Include Local Logons?    Y",
      "  (8) Append to existing file? N",
      "  (9) ENTIRE or DAILY log?     ENTIRE",
      "  (0) Include BBS Errors?      Y",
      "",
      "  (D)one",
      "",
      "     Change anything?",
      "",
      "",
      "",
      "",
      "",
  };
  for (int row = 2; row <= 21; ++row) {
    EXPECT_EQ(textFrom(t.screen, row, 2), expected[row - 2]) << "row " << row;
  }
  EXPECT_EQ(t.screen.cell(1, 27).ch, '[');
  EXPECT_EQ(t.screen.cell(3, 4).attribute, YELLOW_ON_BLUE);
  EXPECT_EQ(t.screen.cell(3, 33).attribute, YELLOW_ON_BLUE);
  EXPECT_EQ(t.screen.cell(14, 4).attribute, YELLOW_ON_BLUE);
  EXPECT_EQ(t.screen.cell(16, 7).attribute, WHITE_ON_BLUE);
  EXPECT_EQ(t.screen.cell(23, 1).attribute, 0x0F);  // cleared in bright white on black
  EXPECT_EQ(t.screen.cursorRow(), 16);
  EXPECT_EQ(t.screen.cursorColumn(), 24);
  EXPECT_EQ(t.files.files["LOGTALY.CFG"], EXISTING_CFG);
}

// A switch typed in lower case in a hand-written file means its upper case:
// the review shows its meaning and the file is written back in upper case.
// A longer word is kept as it is.
TEST(ConfigEditorStart, LowerCaseSwitchesShowTheirMeaningAndAreWrittenInUpperCase) {
  TestPlatform t;
  t.files.files["LOGTALY.CFG"] = cfgText({"a", "b", "c", "d", "y", "n", "d", "yes", "e"});
  EXPECT_EQ(runEditor(t, "D"), 0);
  EXPECT_EQ(textFrom(t.screen, 11, 2), "  (9) ENTIRE or DAILY log?     DAILY");
  EXPECT_EQ(t.files.files["LOGTALY.CFG"],
            editorCfgText({"a", "b", "c", "d", "Y", "N", "D", "yes", "E"}));
}

TEST(ConfigEditorStart, ValueTooLongForItsRowIsCutWithAMarkInsideTheFrame) {
  // The values have the 47 cells from column 33 to the one before the bar.
  struct Case {
    std::string value;
    std::string shown;
  };
  const Case cases[] = {
      {std::string(47, 'A'), std::string(47, 'A')},                    // fits exactly
      {std::string(48, 'A'), std::string(46, 'A') + "\xAF"},           // one too many
      {std::string(200, 'B') + "END", std::string(46, 'B') + "\xAF"},  // far too long
  };
  for (const Case& c : cases) {
    TestPlatform t;
    t.files.files["LOGTALY.CFG"] = cfgText({"log", c.value, "Joe", "out", "Y", "N", "D", "N", "Y"});
    EXPECT_EQ(runEditor(t, ""), INPUT_ENDED);
    EXPECT_EQ(textAt(t.screen, 5, 33, 47), c.shown) << c.value.size();
    EXPECT_EQ(t.screen.cell(5, 80).ch, 0xB3) << "the frame's bar";
    EXPECT_EQ(textFrom(t.screen, 6, 1), "\xB3  (4) Sysop's Name:            Joe");
  }
}

// --- Failures at the start ---------------------------------------------------

TEST(ConfigEditorStart, FewerThanNineFieldsEndsWithTheExistingFileMessage) {
  TestPlatform t;
  t.files.files["LOGTALY.CFG"] = "C:\\LOG\r\nBBS\r\n";
  // The "D" is there to show that the menu is not reached: a session that got that far would save
  // and return 0.
  EXPECT_EQ(runEditor(t, "D"), 1);
  EXPECT_EQ(trimmedRow(t.screen, 1),
            "Your existing LOGTALY.CFG file has errors! Delete or run with /R perimeter.");
  EXPECT_EQ(t.screen.cursorRow(), 2);
  EXPECT_EQ(t.files.files["LOGTALY.CFG"], "C:\\LOG\r\nBBS\r\n");
  EXPECT_FALSE(t.files.exists("LOGTALY.ERR"));
}

TEST(ConfigEditorStart, ReadOnlyCfgFileEndsWithTheErrorLineAndLogsIt) {
  TestPlatform t;
  t.files.files["LOGTALY.CFG"] = EXISTING_CFG;
  t.files.failOpen["LOGTALY.CFG"] = 70;
  t.files.files["LOGTALY.ERR"] = "earlier line\r\n";
  EXPECT_EQ(runEditor(t, "D"), 1);
  const std::string line = "Error  70  occurred in line  95  on 12-25-1995 at 13:45:07!!";
  EXPECT_EQ(trimmedRow(t.screen, 1), line);
  EXPECT_EQ(t.files.files["LOGTALY.ERR"], "earlier line\r\n" + line + "\r\n");
  EXPECT_EQ(t.files.files["LOGTALY.CFG"], EXISTING_CFG);
}

// --- The review menu ----------------------------------------------------------

TEST(ReviewMenu, OtherKeysAndExtendedKeysAreIgnoredSilently) {
  TestPlatform reference;
  reference.files.files["LOGTALY.CFG"] = EXISTING_CFG;
  runEditor(reference, "");
  TestPlatform t;
  t.files.files["LOGTALY.CFG"] = EXISTING_CFG;
  // X, Enter, Escape, and F10 (0 then scan code 68, which is "D").
  EXPECT_EQ(runEditor(t, std::string("X\r\x1b\0D", 5)), INPUT_ENDED);
  EXPECT_EQ(t.screen.beepCount(), 0u);
  EXPECT_TRUE(sameScreen(t.screen, reference.screen));
  EXPECT_EQ(t.files.files["LOGTALY.CFG"], EXISTING_CFG);
}

TEST(ReviewMenu, DoneRewritesTheLoadedFileWithTheValuesAsRead) {
  for (const std::string key : {"D", "d"}) {
    TestPlatform t;
    t.files.files["LOGTALY.CFG"] = EXISTING_CFG;
    EXPECT_EQ(runEditor(t, key), 0) << key;
    EXPECT_EQ(t.files.files["LOGTALY.CFG"], editorCfgText(EXISTING_VALUES)) << key;
    EXPECT_EQ(textFrom(t.screen, 21, 3), "Writing File..........") << key;
    EXPECT_EQ(t.screen.cursorRow(), 23);
    EXPECT_EQ(t.screen.cursorColumn(), 1);
  }
}

TEST(ReviewMenu, ChangesAreShownAndWrittenInCfgLineOrder) {
  TestPlatform t;
  t.files.files["LOGTALY.CFG"] = EXISTING_CFG;
  // Key 9 "d", key 6 "y", key 3 in quotes with its comma, key 1 "new".
  EXPECT_EQ(runEditor(t, "9d6y3\"A, B\"\n1new\nD"), 0);
  EXPECT_EQ(textFrom(t.screen, 3, 4), "(1) CFG File:                NEW.CFG");
  EXPECT_EQ(textFrom(t.screen, 11, 4), "(9) ENTIRE or DAILY log?     DAILY");
  EXPECT_EQ(t.files.files["NEW.CFG"],
            editorCfgText({"C:\\BBS\\ACTIVITY.LOG", "\"A, B\"", "Joe Sysop", "C:\\OUT.TXT", "Y",
                           "N", "D", "Y", "Y"}));
  EXPECT_EQ(t.files.files["LOGTALY.CFG"], EXISTING_CFG);
}

// --- Whole first-time sessions --------------------------------------------------

TEST(ConfigEditorSession, FirstTimeAnswersAreWrittenToTheNamedFile) {
  TestPlatform t;
  const std::string script =
      "  my  \n"
      "c:\\bbs\\activity.log\n"
      "  the pit  \n"
      "Joe Sysop\n"
      "c:\\bbs\\today.bbs\n"
      "yNydE"
      "D";
  EXPECT_EQ(runEditor(t, script), 0);
  EXPECT_EQ(t.files.files["MY.CFG"],
            editorCfgText({"C:\\BBS\\ACTIVITY.LOG", "the pit", "Joe Sysop", "C:\\BBS\\TODAY.BBS",
                           "N", "Y", "D", "Y", "E"}));
  EXPECT_EQ(t.files.files.size(), 1u);
  EXPECT_EQ(t.screen.beepCount(), 0u);
}

// --- Probes that fail send the editor back -------------------------------------

TEST(ConfigEditorResume, FailedProbesBeepBlankTheAnswerAndAskAgain) {
  struct Case {
    const char* what;
    std::string existing;  // LOGTALY.CFG, or empty for none
    std::string refused;   // the name the file system refuses
    std::string script;    // up to the refused answer
    int row;               // where the question is asked again
    std::string shown;     // that row from column 3: the label and "?" only
    int answerColumn;
  };
  const std::vector<Case> cases = {
      {"step 58", "", "BADNAME.CFG", "badname\n", 5,
       "Full path\\filename of CFG file (Don't add .CFG): ?", 54},
      {"step 77", "", "NODIR\\OUT.TXT", "\nlog\nbbs\nsysop\nnodir\\out.txt\n", 15,
       "Full path\\filename to create containing data: ?", 51},
      {"step 87", EXISTING_CFG, "NODIR\\X.CFG", "1nodir\\x\n", 19,
       "Full path\\filename of CFG file (don't include .CFG): ?", 58},
      {"step 125", EXISTING_CFG, "NODIR\\OUT.TXT", "5nodir\\out.txt\n", 17,
       "Full path\\filename to create containing data: ?", 51},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    if (!c.existing.empty()) t.files.files["LOGTALY.CFG"] = c.existing;
    t.files.failOpen[c.refused] = 76;
    EXPECT_EQ(runEditor(t, c.script), INPUT_ENDED) << c.what;
    EXPECT_EQ(textFrom(t.screen, c.row, 3), c.shown) << c.what;
    EXPECT_EQ(t.screen.cursorRow(), c.row) << c.what;
    EXPECT_EQ(t.screen.cursorColumn(), c.answerColumn) << c.what;
    EXPECT_EQ(t.screen.beepCount(), 1u) << c.what;
    EXPECT_FALSE(t.files.exists("LOGTALY.ERR")) << c.what;
  }
}

// A refused answer that filled its field to column 79 is blanked up to the
// frame's bar, whatever refused it: no tail of it stays on the screen.
TEST(ConfigEditorResume, LongRefusedAnswerIsBlankedUpToTheBar) {
  const std::string longName(60, 'a');
  const std::string upper(60, 'A');
  struct Case {
    const char* what;
    std::string existing;
    std::string refused;  // the name the file system refuses, if any
    std::string script;
    int row;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"step 55, .CFG", "", "", longName + ".cfg\n", 5,
       "Full path\\filename of CFG file (Don't add .CFG): ?"},
      {"step 58", "", upper + ".CFG", longName + "\n", 5,
       "Full path\\filename of CFG file (Don't add .CFG): ?"},
      {"step 77", "", upper, "\nlog\nbbs\nsysop\n" + longName + "\n", 15,
       "Full path\\filename to create containing data: ?"},
      {"step 85, .CFG", EXISTING_CFG, "", "1" + longName + ".cfg\n", 19,
       "Full path\\filename of CFG file (don't include .CFG): ?"},
      {"step 87", EXISTING_CFG, upper + ".CFG", "1" + longName + "\n", 19,
       "Full path\\filename of CFG file (don't include .CFG): ?"},
      {"step 125", EXISTING_CFG, upper, "5" + longName + "\n", 17,
       "Full path\\filename to create containing data: ?"},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    if (!c.existing.empty()) t.files.files["LOGTALY.CFG"] = c.existing;
    if (!c.refused.empty()) t.files.failOpen[c.refused] = 76;
    EXPECT_EQ(runEditor(t, c.script), INPUT_ENDED) << c.what;
    EXPECT_EQ(textFrom(t.screen, c.row, 3), c.shown) << c.what;
    EXPECT_EQ(t.screen.cell(c.row, 80).ch, 0xB3) << c.what;
    EXPECT_EQ(t.screen.beepCount(), 1u) << c.what;
  }
}

// Right after the beep, the refused answer is blanked from a fixed column of
// its row to the bar, before the question is asked again over it: the
// answer's own first column for the first-time CFG name, a column inside the
// label for the others.
TEST(ConfigEditorResume, RefusedAnswerIsBlankedFromItsColumnBeforeTheQuestionAgain) {
  struct Case {
    const char* what;
    std::string existing;
    std::string refused;  // the name the file system refuses, if any
    std::string script;
    int row;
    int blankFrom;
  };
  const std::vector<Case> cases = {
      {"step 55, .CFG", "", "", "my.cfg\n", 5, 54},
      {"step 58", "", "BADNAME.CFG", "badname\n", 5, 54},
      {"step 77", "", "NODIR\\OUT.TXT", "\nlog\nbbs\nsysop\nnodir\\out.txt\n", 15, 43},
      {"step 85, .CFG", EXISTING_CFG, "", "1my.cfg\n", 19, 34},
      {"step 87", EXISTING_CFG, "NODIR\\X.CFG", "1nodir\\x\n", 19, 34},
      {"step 125", EXISTING_CFG, "NODIR\\OUT.TXT", "5nodir\\out.txt\n", 17, 48},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    if (!c.existing.empty()) t.files.files["LOGTALY.CFG"] = c.existing;
    if (!c.refused.empty()) t.files.failOpen[c.refused] = 76;
    RowRecorder recorder(t.screen, c.row);
    EXPECT_EQ(runEditor(t, c.script), INPUT_ENDED) << c.what;
    ASSERT_EQ(recorder.beepsAt.size(), 1u) << c.what;
    const std::size_t beep = recorder.beepsAt[0];
    ASSERT_GT(beep, 0u) << c.what;
    ASSERT_LT(beep, recorder.states.size()) << c.what;
    const std::string& answered = recorder.states[beep - 1];
    const auto from = static_cast<std::size_t>(c.blankFrom - 1);
    EXPECT_EQ(recorder.states[beep],
              answered.substr(0, from) + std::string(79 - from, ' ') + answered.substr(79))
        << c.what;
  }
}

TEST(ConfigEditorResume, AfterFailedProbesTheFirstTimeSessionGoesOnToWriteTheFile) {
  TestPlatform t;
  t.files.failOpen["BADNAME.CFG"] = 76;
  t.files.failOpen["NODIR\\OUT.TXT"] = 76;
  // Each refusal goes back to its own question only. After the bad output name the script goes
  // straight on with a new one, so asking for the log or the names again would put all later
  // answers out of step.
  const std::string script =
      "badname\nok\n"
      "log\nbbs\nsysop\n"
      "nodir\\out.txt\nout.txt\n"
      "YYYEY"
      "D";
  EXPECT_EQ(runEditor(t, script), 0);
  EXPECT_EQ(t.files.files["OK.CFG"],
            editorCfgText({"LOG", "bbs", "sysop", "OUT.TXT", "Y", "Y", "E", "Y", "Y"}));
  EXPECT_EQ(t.files.files.size(), 1u);
  EXPECT_EQ(t.screen.beepCount(), 2u);
}

TEST(ConfigEditorResume, AfterFailedProbesTheReviewMenuGoesOnToWriteTheFile) {
  TestPlatform t;
  t.files.files["LOGTALY.CFG"] = EXISTING_CFG;
  t.files.failOpen["NODIR\\X.CFG"] = 76;
  t.files.failOpen["NODIR\\OUT.TXT"] = 76;
  EXPECT_EQ(runEditor(t, "1nodir\\x\nok\n5nodir\\out.txt\nok.txt\nD"), 0);
  CfgValues values = EXISTING_VALUES;
  values.output = "OK.TXT";
  EXPECT_EQ(t.files.files["OK.CFG"], editorCfgText(values));
  EXPECT_EQ(t.files.files["LOGTALY.CFG"], EXISTING_CFG);
  EXPECT_FALSE(t.files.exists("OK.TXT"));
  EXPECT_EQ(t.screen.beepCount(), 2u);
}

TEST(ConfigEditorResume, CfgFileThatCannotBeWrittenAsksForTheOutputFileAndKeepsTheOldOne) {
  TestPlatform t;
  t.files.files["LOGTALY.CFG"] = EXISTING_CFG;
  t.files.diskSpace = 0;
  int refills = 0;
  // "D" fails (disk full), the bulletin name (key 5) is asked at row 17, then the review screen.
  t.keyboard = ScriptKeyboard("Dnew.txt\n", [&](std::string& more) {
    if (refills++ > 0) return false;
    EXPECT_EQ(t.screen.beepCount(), 1u);
    EXPECT_EQ(t.files.files["LOGTALY.CFG"], EXISTING_CFG);
    EXPECT_EQ(textFrom(t.screen, 3, 4), "(1) CFG File:                LOGTALY.CFG");
    EXPECT_EQ(textFrom(t.screen, 7, 4), "(5) Output Filename:         NEW.TXT");
    t.files.diskSpace = 100000;
    more = "D";
    return true;
  });
  EXPECT_EQ(runEditor(t, ""), 0);
  EXPECT_EQ(refills, 1);
  CfgValues values = EXISTING_VALUES;
  values.output = "NEW.TXT";
  EXPECT_EQ(t.files.files["LOGTALY.CFG"], editorCfgText(values));
  EXPECT_FALSE(t.files.exists("LOGTALY.ERR"));
}

}  // namespace
}  // namespace logtaly::testing
