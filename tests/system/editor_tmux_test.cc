// SPDX-License-Identifier: MIT
// A first-time editor session on a real terminal: "logtaly /C" in an 80x25
// tmux pane, answered key by key like a user, with the first-time screen, the
// review screen and the CFG file written checked at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_test_util.h"
#include "support/tmux_pane.h"

namespace logtaly::testing {
namespace {

constexpr int ANSI_LIGHT_GREY = 37;
constexpr int ANSI_YELLOW = 93;
constexpr int ANSI_BRIGHT_WHITE = 97;
constexpr int ANSI_BLUE_BACKGROUND = 44;

const std::string TITLE = "[ Logtaly v2.0 Config ]";
constexpr int TITLE_COLUMN = 27;

const std::string CFG_NAME_LABEL = "Full path\\filename of CFG file (Don't add .CFG): ? ";
const std::string LOG_LABEL = "Full path\\filename of ACTIVITY log: ? ";
const std::string BBS_LABEL = "Name of your BBS: ? ";
const std::string SYSOP_LABEL = "Full Sysop name: ? ";
const std::string OUTPUT_LABEL = "Full path\\filename to create containing data: ? ";
const std::string RIP_LABEL = "Create a .RIP file also? ";
const std::string LOCAL_LABEL = "Include local logons? ";
const std::string APPEND_LABEL = "Append information to an existing file? ";
const std::string SCOPE_LABEL = "Create a bulletin of the [E]NTIRE log or just the [D]AILY log? ";
const std::string ERRORS_LABEL = "Include BBS Errors in the OUTFILE? ";
const std::string ERRORS_NOTE = "  Enter \"E\" to exclude the BBS error line altogether.";

struct CellColour {
  int row, column, foreground;
};

class EditorInTmux : public TmuxTest {
 protected:
  // The first-time session in a pane of `height` rows; each question must
  // show before it is answered. 80x24 is as large a terminal as the editor
  // needs.
  void checkFirstTimeSession(int height);
};

void expectColours(TmuxPane& pane, std::initializer_list<CellColour> expected) {
  const std::vector<PaneRow> cells = pane.screen(true);
  ASSERT_GE(cells.size(), 22u);
  for (const CellColour& e : expected) {
    const PaneCell& cell = cells[e.row - 1][e.column - 1];
    EXPECT_EQ(cell.foreground, e.foreground) << "row " << e.row << ", column " << e.column;
    EXPECT_EQ(cell.background, ANSI_BLUE_BACKGROUND) << "row " << e.row << ", column " << e.column;
  }
}

void expectRows(TmuxPane& pane, const ExpectedFrame& frame) {
  const std::vector<PaneRow> rows = pane.screen(false);
  ASSERT_GE(rows.size(), 22u);
  for (int row = 1; row <= 22; ++row) {
    EXPECT_EQ(glyphsOf(rows[row - 1], 1, 80), frame.row(row)) << "row " << row;
  }
}

void EditorInTmux::checkFirstTimeSession(int height) {
  TmuxPane& pane = startPane(80, height, {"/C"});

  // Each answer is typed once its question shows.
  struct Answer {
    int row, column;
    std::string question;
    std::string keys;
    bool enter;
  };
  const Answer answers[] = {
      {5, 3, CFG_NAME_LABEL, "mybbs", true},    {9, 3, LOG_LABEL, "activity.log", true},
      {11, 3, BBS_LABEL, "The Pit", true},      {13, 3, SYSOP_LABEL, "Joe Sysop", true},
      {15, 3, OUTPUT_LABEL, "today.bul", true}, {16, 5, RIP_LABEL, "y", false},
      {17, 3, LOCAL_LABEL, "n", false},         {18, 3, APPEND_LABEL, "n", false},
      {19, 3, SCOPE_LABEL, "e", false},
  };
  for (const Answer& a : answers) {
    ASSERT_TRUE(pane.waitForText(a.row, a.column, a.question)) << a.question;
    pane.type(a.keys);
    if (a.enter) pane.press("Enter");
  }
  ASSERT_TRUE(pane.waitForText(21, 3, ERRORS_NOTE));

  ExpectedFrame firstTime(TITLE, TITLE_COLUMN);
  firstTime.put(3, 4, "This is the FULL path\\filename of the CFG file you wish to create.");
  firstTime.put(5, 3, CFG_NAME_LABEL + "mybbs");
  firstTime.put(7, 4, "This is the FULL path\\filename of your ACTIVITY log to be read.");
  firstTime.put(9, 3, LOG_LABEL + "activity.log");
  firstTime.put(11, 3, BBS_LABEL + "The Pit");
  firstTime.put(13, 3, SYSOP_LABEL + "Joe Sysop");
  firstTime.put(15, 3, OUTPUT_LABEL + "today.bul");
  firstTime.put(16, 5, RIP_LABEL + "Y");
  firstTime.put(17, 3, LOCAL_LABEL + "N");
  firstTime.put(18, 3, APPEND_LABEL + "N");
  firstTime.put(19, 3, SCOPE_LABEL + "E");
  firstTime.put(20, 3, ERRORS_LABEL);
  firstTime.put(21, 3, ERRORS_NOTE);
  expectRows(pane, firstTime);
  expectColours(pane, {
                          {1, 27, ANSI_BRIGHT_WHITE},  // the title
                          {3, 4, ANSI_YELLOW},         // the first explanatory line
                          {5, 3, ANSI_BRIGHT_WHITE},   // a typed question
                          {7, 4, ANSI_YELLOW},
                          {16, 5, ANSI_LIGHT_GREY},  // the RIP question and its echo
                          {16, 30, ANSI_LIGHT_GREY},
                          {17, 3, ANSI_BRIGHT_WHITE},
                          {19, 29, ANSI_YELLOW},  // the bracketed E and D
                          {19, 30, ANSI_BRIGHT_WHITE},
                          {19, 54, ANSI_YELLOW},
                          {19, 66, ANSI_BRIGHT_WHITE},  // the scope echo
                          {21, 3, ANSI_LIGHT_GREY},     // the note
                      });
  // The last key is read where the note left the cursor: row 22, column 1.
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "0,21");

  pane.type("e");
  ASSERT_TRUE(pane.waitForText(16, 7, "Change anything? "));
  ExpectedFrame review(TITLE, TITLE_COLUMN);
  const char* items[][2] = {
      {"(1) CFG File:                ", "MYBBS.CFG"},
      {"(2) ACTIVITY Log:            ", "ACTIVITY.LOG"},
      {"(3) BBS Name:                ", "The Pit"},
      {"(4) Sysop's Name:            ", "Joe Sysop"},
      {"(5) Output Filename:         ", "TODAY.BUL"},
      {"(6) Create .RIP file?        ", "Y"},
      {"(7) Include Local Logons?    ", "N"},
      {"(8) Append to existing file? ", "N"},
      {"(9) ENTIRE or DAILY log?     ", "ENTIRE"},
      {"(0) Include BBS Errors?      ", "E"},
  };
  int row = 3;
  for (const auto& item : items) review.put(row++, 4, std::string(item[0]) + item[1]);
  review.put(14, 4, "(D)one");
  review.put(16, 7, "Change anything? ");
  expectRows(pane, review);
  expectColours(pane, {
                          {3, 4, ANSI_YELLOW},  // labels and values
                          {3, 33, ANSI_YELLOW},
                          {12, 33, ANSI_YELLOW},
                          {14, 4, ANSI_YELLOW},
                          {16, 7, ANSI_BRIGHT_WHITE},
                      });
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "23,15");  // after "Change anything? "

  pane.type("d");
  ASSERT_EQ(pane.waitForExit(), 0);
  review.put(21, 3, "Writing File..........");
  expectRows(pane, review);
  expectColours(pane, {{21, 3, ANSI_YELLOW}, {21, 24, ANSI_YELLOW}});
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "0,22");  // row 23, column 1
  EXPECT_EQ(work.read("MYBBS.CFG"), editorCfgText({"ACTIVITY.LOG", "The Pit", "Joe Sysop",
                                                   "TODAY.BUL", "N", "N", "E", "Y", "E"}));
  // The probes of LOGTALY.CFG and of the bulletin left nothing behind.
  EXPECT_FALSE(work.exists("LOGTALY.CFG"));
  EXPECT_FALSE(work.exists("TODAY.BUL"));
  EXPECT_FALSE(work.exists("LOGTALY.ERR"));
}

TEST_F(EditorInTmux, FirstTimeSessionWritesTheCfgFile) { checkFirstTimeSession(25); }

TEST_F(EditorInTmux, FirstTimeSessionAt80x24) { checkFirstTimeSession(24); }

const std::string LOADED_CFG = cfgText({.scope = "E"});

// The review screen of LOADED_CFG, with `outputShown` as the output file's value.
ExpectedFrame loadedReview(const std::string& outputShown) {
  ExpectedFrame review(TITLE, TITLE_COLUMN);
  const std::string items[][2] = {
      {"(1) CFG File:                ", "LOGTALY.CFG"},
      {"(2) ACTIVITY Log:            ", "ACT.LOG"},
      {"(3) BBS Name:                ", "The Pit"},
      {"(4) Sysop's Name:            ", "Joe Sysop"},
      {"(5) Output Filename:         ", outputShown},
      {"(6) Create .RIP file?        ", "N"},
      {"(7) Include Local Logons?    ", "Y"},
      {"(8) Append to existing file? ", "N"},
      {"(9) ENTIRE or DAILY log?     ", "ENTIRE"},
      {"(0) Include BBS Errors?      ", "Y"},
  };
  int row = 3;
  for (const auto& item : items) review.put(row++, 4, item[0] + item[1]);
  review.put(14, 4, "(D)one");
  review.put(16, 7, "Change anything? ");
  return review;
}

TEST_F(EditorInTmux, APathOf200CharactersIsStoredWholeAndShownInsideTheFrame) {
  work.write("LOGTALY.CFG", LOADED_CFG);
  std::string path;
  while (path.size() < 191) path += "night-owl-";
  path = path.substr(0, 191) + "today.bul";
  ASSERT_EQ(path.size(), 200u);
  std::string upper;
  for (char c : path) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);

  TmuxPane& pane = startPane(80, 25, {"/C"});
  ASSERT_TRUE(pane.waitForText(16, 7, "Change anything? "));
  pane.type("5");
  ASSERT_TRUE(pane.waitForText(17, 3, OUTPUT_LABEL));
  pane.type(path);
  // The answer shows its last 29 characters in columns 51 to 79, the cursor
  // after them on the frame's bar, which stays.
  ASSERT_TRUE(pane.waitForText(17, 51, path.substr(171)));
  std::vector<PaneRow> rows = pane.screen(false);
  EXPECT_EQ(glyphsOf(rows[16], 1, 80), "│ " + OUTPUT_LABEL + path.substr(171) + "│");
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "79,16");

  pane.press("Enter");
  ASSERT_TRUE(pane.waitForText(16, 7, "Change anything? "));
  // On the review screen the value is cut with "»" before the bar.
  ExpectedFrame review = loadedReview(upper.substr(0, 46));
  review.putGlyph(7, 79, "»");
  expectRows(pane, review);
  pane.type("d");
  ASSERT_EQ(pane.waitForExit(), 0);
  EXPECT_EQ(crlfLines(work.read("LOGTALY.CFG"))[3], upper);
}

// A typo in the middle of a long path is mended with the cursor keys, not by
// backspacing over everything after it; Ctrl-A, Ctrl-E, Ctrl-U and Ctrl-K
// work as in a shell. The field scrolls to keep the cursor in view.
TEST_F(EditorInTmux, CursorKeysEditTheAnswerInPlace) {
  work.write("LOGTALY.CFG", LOADED_CFG);
  std::string path;
  while (path.size() < 190) path += "nightowl-";
  path.resize(190);
  const std::string typo = path + "todya.bul";  // 199 characters
  TmuxPane& pane = startPane(80, 25, {"/C"});
  ASSERT_TRUE(pane.waitForText(16, 7, "Change anything? "));
  pane.type("5");
  ASSERT_TRUE(pane.waitForText(17, 3, OUTPUT_LABEL));
  pane.type(typo);
  ASSERT_TRUE(pane.waitForText(17, 51, typo.substr(170)));
  // "todya.bul": five to the left stands after "tody"; Backspace takes the
  // "y", and it goes in again after the "a". The field, one shorter for a
  // moment, moved one to the left and stays so: its last cell shows "u".
  for (int i = 0; i < 5; ++i) pane.press("Left");
  pane.press("BSpace");
  pane.press("Right");
  pane.type("y");
  ASSERT_TRUE(pane.waitForText(17, 72, "today.bu"));
  EXPECT_EQ(pane.value("#{cursor_x}"), "76");  // after the "y", inside the field
  // Home shows the start of the path with the cursor at the field's start.
  pane.press("Home");
  ASSERT_TRUE(pane.waitForText(17, 51, path.substr(0, 29)));
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "50,16");
  pane.press("End");
  ASSERT_TRUE(pane.waitForText(17, 51, (path + "today.bul").substr(170)));
  pane.press("Enter");
  ASSERT_TRUE(pane.waitForText(7, 4, "(5) Output Filename:         NIGHTOWL-"));

  // Key 3: Ctrl-U erases what stands before the cursor, Ctrl-K what stands
  // after it, Ctrl-A and Ctrl-E go to the start and the end, Delete takes
  // the character under the cursor.
  pane.type("3");
  ASSERT_TRUE(pane.waitForText(17, 3, BBS_LABEL));
  pane.type("junk");
  pane.press("C-u");
  pane.type("xThe Pit BBS junk");
  for (int i = 0; i < 5; ++i) pane.press("Left");
  pane.press("C-k");
  pane.press("C-a");
  pane.press("DC");
  pane.press("C-e");
  pane.type("!");
  ASSERT_TRUE(pane.waitForText(17, 3, BBS_LABEL + "The Pit BBS!"));
  pane.press("Enter");
  ASSERT_TRUE(pane.waitForText(16, 7, "Change anything? "));
  pane.type("d");
  ASSERT_EQ(pane.waitForExit(), 0);
  std::string upper;
  for (char c : path + "today.bul") upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  const std::vector<std::string> lines = crlfLines(work.read("LOGTALY.CFG"));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "The Pit BBS!");
  EXPECT_EQ(lines[3], upper);
}

TEST_F(EditorInTmux, AChangeOfTheWindowSizeRedrawsTheWholeFrame) {
  work.write("LOGTALY.CFG", LOADED_CFG);
  TmuxPane& pane = startPane(80, 25, {"/C"});
  ASSERT_TRUE(pane.waitForText(16, 7, "Change anything? "));
  // Shrunk, the pane loses the box's right part and lower rows; grown again
  // while the editor waits for a key, the frame is drawn anew at once.
  pane.resize(60, 15);
  ASSERT_TRUE(pane.waitForValue("#{pane_width}x#{pane_height}", "60x15"));
  pane.resize(80, 25);
  ASSERT_TRUE(pane.waitForText(22, 80, "╛"));
  expectRows(pane, loadedReview("OUT.BUL"));
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "23,15");  // after "Change anything? "
  pane.type("d");
  EXPECT_EQ(pane.waitForExit(), 0);
}

// Shrunk below 80x24 in the middle of an answer, the window shows one line
// asking for a larger one; what is typed meanwhile is kept, and at 80x24 the
// whole screen comes back with it.
TEST_F(EditorInTmux, AWindowTooSmallAsksForMoreRoomAndLosesNothingTyped) {
  work.write("LOGTALY.CFG", LOADED_CFG);
  TmuxPane& pane = startPane(80, 25, {"/C"});
  ASSERT_TRUE(pane.waitForText(16, 7, "Change anything? "));
  pane.type("3");
  ASSERT_TRUE(pane.waitForText(17, 3, BBS_LABEL));
  pane.type("Night");
  ASSERT_TRUE(pane.waitForText(17, 3, BBS_LABEL + "Night"));
  pane.resize(60, 20);
  ASSERT_TRUE(pane.waitForText(1, 1, "logtaly: make the window at least 80x24 (it is 60x20)"));
  std::vector<PaneRow> rows = pane.screen(false);
  for (std::size_t row = 1; row < rows.size(); ++row) {
    EXPECT_EQ(glyphsOf(rows[row], 1, 60), "") << "row " << row + 1;
  }
  pane.type(" Owl");
  pane.resize(80, 24);
  ASSERT_TRUE(pane.waitForText(17, 3, BBS_LABEL + "Night Owl"));
  ExpectedFrame review = loadedReview("OUT.BUL");
  review.put(17, 3, BBS_LABEL + "Night Owl");
  expectRows(pane, review);
  EXPECT_EQ(pane.value("#{cursor_x},#{cursor_y}"), "31,16");  // after "Night Owl"
  pane.press("Enter");
  ASSERT_TRUE(pane.waitForText(5, 4, "(3) BBS Name:                Night Owl"));
  pane.type("d");
  ASSERT_EQ(pane.waitForExit(), 0);
  EXPECT_EQ(crlfLines(work.read("LOGTALY.CFG"))[1], "Night Owl");
}

}  // namespace
}  // namespace logtaly::testing
