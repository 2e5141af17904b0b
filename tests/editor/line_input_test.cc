// SPDX-License-Identifier: MIT
#include "editor/line_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor_test_util.h"

namespace logtaly::testing {
namespace {

// Checks how a typed answer is edited, shown and turned into a field. parseAnswerLine accepts or
// refuses a finished line, typeLine collects one from key codes while it echoes them, and
// readAnswer repeats the two until a line is accepted. CodeKeyboard throws InputEnded when its
// list runs out, so a key list without Enter leaves the screen as it stood while typing. Several
// tests therefore run the same keys twice: once without Enter for the screen and once with it for
// the returned line.
TEST(AnswerLine, FieldRules) {
  struct Case {
    std::string line;
    bool accepted;
    std::string field;
  };
  // Without a leading quote, outer blanks and tabs are dropped and a comma refuses the line. With
  // one, the text up to the closing quote is kept as it is, and nothing but blanks may follow: a
  // quoted "  a " keeps its inner blanks, while "a" b is refused. A quote further inside the line
  // is an ordinary character.
  const std::vector<Case> cases = {
      {"", true, ""},
      {"   ", true, ""},
      {"  my  ", true, "my"},
      {"\t x y ", true, "x y"},
      {"a,b", false, ""},
      {"trailing,", false, ""},
      {",", false, ""},
      {"\"a,b\"", true, "a,b"},
      {"  \"  a \"   ", true, "  a "},
      {"\"a\" b", false, ""},
      {"\"a\",", false, ""},
      {"\"no closing quote, ok", true, "no closing quote, ok"},
      {"Joe \"The\" Pit", true, "Joe \"The\" Pit"},
      {"\"\"", true, ""},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> field = parseAnswerLine(c.line);
    // Must be an ASSERT: it leaves the test on a mismatch, before an empty optional could be
    // dereferenced below.
    ASSERT_EQ(field.has_value(), c.accepted) << "line [" << c.line << "]";
    if (c.accepted) {
      EXPECT_EQ(*field, c.field) << "line [" << c.line << "]";
    }
  }
}

// Hands out a fixed list of line keys, as a terminal would.
class CodeKeyboard : public Keyboard {
 public:
  explicit CodeKeyboard(std::vector<int> codes) : codes_(std::move(codes)) {}
  int readKey() override { return readLineKey(); }
  int readLineKey() override {
    // Ends typeLine from outside once the codes are used up, with the cursor and cells as the last
    // key left them.
    if (next_ == codes_.size()) throw InputEnded{};
    return codes_[next_++];
  }

 private:
  std::vector<int> codes_;
  std::size_t next_ = 0;
};

TEST(TypeLine, EchoesAndBackspaceBlanksTheCell) {
  Screen screen;
  screen.locate(5, 10);
  // The dots show which cells were touched: abc covers three of them, the two Backspaces turn c
  // and b into blanks, and the last two dots stay.
  screen.write(".....");
  screen.locate(5, 10);
  CodeKeyboard keys({'a', 'b', 'c', KEY_BACKSPACE, KEY_BACKSPACE, KEY_ENTER});
  EXPECT_EQ(typeLine(screen, keys), "a");
  EXPECT_EQ(textAt(screen, 5, 10, 5), "a  ..");
  EXPECT_EQ(screen.cursorRow(), 6);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(TypeLine, IgnoresKeysWithoutCharacterAndBackspaceOnEmptyLine) {
  Screen screen;
  screen.locate(3, 3);
  CodeKeyboard keys({KEY_BACKSPACE, 'a', KEY_NONE, 0x1B, 'b', KEY_ENTER});
  EXPECT_EQ(typeLine(screen, keys), "ab");
  EXPECT_EQ(textAt(screen, 3, 1, 6), "  ab  ");
}

// A terminal's control byte (a Tab in a file name) beeps and leaves the line
// as it was.
TEST(TypeLine, ARefusedKeyBeepsAndChangesNothing) {
  Screen screen;
  screen.locate(3, 3);
  CodeKeyboard keys({'a', KEY_REFUSED, 'b', KEY_REFUSED, KEY_ENTER});
  EXPECT_EQ(typeLine(screen, keys), "ab");
  EXPECT_EQ(textAt(screen, 3, 1, 6), "  ab  ");
  EXPECT_EQ(screen.beepCount(), 2u);
}

// Keys for typing `text`.
std::vector<int> keysOf(const std::string& text) {
  std::vector<int> keys;
  // The cast keeps a byte above 0x7F from becoming a negative code where char is signed.
  for (char c : text) keys.push_back(static_cast<unsigned char>(c));
  return keys;
}

// Repeats a to z, so a shorter result is a prefix of a longer one: 30 letters less 5 Backspaces
// must equal letters(25).
std::string letters(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

TEST(TypeLine, ALineWiderThanTheFieldScrollsInsideItAndIsKeptWhole) {
  struct Case {
    const char* what;
    int column;         // where typing begins
    std::string typed;  // then as many Backspaces as `erased`
    int erased;
    std::string shown;  // the cells from `column` to 79
    int cursorColumn;   // before Enter
  };
  // With 28 cells, 200 characters leave those from offset 200 - 28 = 172 in view. Typing in column
  // 80 has no cell to show anything, yet the line is still collected.
  const std::string long200 = letters(200);
  const Case cases[] = {
      // The field is columns 52 to 79: 28 cells.
      {"short", 52, "today.bul", 0, "today.bul" + std::string(19, ' '), 61},
      {"fills the field, the cursor on the bar", 52, letters(28), 0, letters(28), 80},
      {"one more scrolls by one", 52, letters(29), 0, letters(29).substr(1), 80},
      {"200 characters", 52, long200, 0, long200.substr(172), 80},
      {"Backspace scrolls back", 52, letters(30), 5, letters(25) + std::string(3, ' '), 77},
      {"a field of one cell", 79, "abcde", 0, "e", 80},
      {"no room at all", 80, "abc", 0, "", 80},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.locate(15, 80);
    // Written before the cursor goes to the field, so the check below can tell whether typing ever
    // ran over column 80.
    screen.write("\xB3");  // the frame's bar
    screen.locate(15, c.column);
    std::vector<int> keys = keysOf(c.typed);
    keys.insert(keys.end(), static_cast<std::size_t>(c.erased), KEY_BACKSPACE);
    CodeKeyboard typing(keys);
    EXPECT_THROW(typeLine(screen, typing), InputEnded);
    EXPECT_EQ(textAt(screen, 15, c.column, 80 - c.column), c.shown) << c.what;
    EXPECT_EQ(screen.cell(15, 80).ch, 0xB3) << c.what;
    EXPECT_EQ(screen.cursorRow(), 15) << c.what;
    EXPECT_EQ(screen.cursorColumn(), c.cursorColumn) << c.what;

    // Second run, now with Enter and on a new screen, to get the line itself, including the part
    // scrolled out of view.
    keys.push_back(KEY_ENTER);
    Screen again;
    again.locate(15, c.column);
    CodeKeyboard withEnter(keys);
    EXPECT_EQ(typeLine(again, withEnter), c.typed.substr(0, c.typed.size() - c.erased)) << c.what;
    EXPECT_EQ(again.cursorRow(), 16) << c.what;
    EXPECT_EQ(again.cursorColumn(), 1) << c.what;
    // An empty row 16 shows that the long line did not wrap below its field.
    EXPECT_EQ(trimmedRow(again, 16), "") << c.what;
  }
}

// The editing keys of a terminal: the line they make, the field as shown
// (from column 10) and the cursor, before Enter.
TEST(TypeLine, EditingKeys) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string line;
    int cursorColumn;
  };
  const auto typed = [](const std::string& text, std::vector<int> more) {
    std::vector<int> keys(text.begin(), text.end());
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  // The cursor column is 10 plus the cursor's place in the line. For "backspace before the
  // cursor", KEY_LEFT puts it on d, Backspace removes c, and abd is left with the cursor at 10 + 2
  // = 12.
  const std::vector<Case> cases = {
      {"insert at the cursor", typed("abc", {KEY_LEFT, KEY_LEFT, 'X'}), "aXbc", 12},
      {"backspace before the cursor", typed("abcd", {KEY_LEFT, KEY_BACKSPACE}), "abd", 12},
      {"delete under the cursor", typed("abcd", {KEY_HOME, KEY_DELETE, KEY_DELETE}), "cd", 10},
      {"delete at the end does nothing", typed("ab", {KEY_DELETE}), "ab", 12},
      {"left at the start stays", typed("ab", {KEY_HOME, KEY_LEFT, 'Z'}), "Zab", 11},
      {"right stops at the end", typed("ab", {KEY_LEFT, KEY_RIGHT, KEY_RIGHT, 'Z'}), "abZ", 13},
      {"end", typed("abc", {KEY_HOME, KEY_END, 'Z'}), "abcZ", 14},
      {"erase to the start", typed("abcdef", {KEY_LEFT, KEY_LEFT, KEY_ERASE_TO_START}), "ef", 10},
      {"erase to the end", typed("abcdef", {KEY_LEFT, KEY_LEFT, KEY_ERASE_TO_END}), "abcd", 14},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.locate(4, 10);
    CodeKeyboard keys(c.keys);
    EXPECT_THROW(typeLine(screen, keys), InputEnded);
    // Padding to 10 cells makes characters left over from a longer line fail the comparison.
    std::string shown = c.line;
    shown.resize(10, ' ');
    EXPECT_EQ(textAt(screen, 4, 10, 10), shown) << c.what;
    EXPECT_EQ(screen.cursorColumn(), c.cursorColumn) << c.what;

    Screen again;
    again.locate(4, 10);
    std::vector<int> all = c.keys;
    all.push_back(KEY_ENTER);
    CodeKeyboard entered(all);
    EXPECT_EQ(typeLine(again, entered), c.line) << c.what;
  }
}

// A line wider than its field shows the part around the cursor, moved only
// as far as the cursor needs; Enter shows the end again, as typing left it.
TEST(TypeLine, TheFieldScrollsToKeepTheCursorInView) {
  const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";  // 40
  // The field: columns 51 to 79, 29 cells; the cursor may stand on the bar.
  const auto run = [&](std::vector<int> more, const std::string& shown, int cursorColumn) {
    Screen screen;
    screen.locate(5, 80);
    screen.write("\xB3");
    screen.locate(5, 51);
    std::vector<int> keys(text.begin(), text.end());
    keys.insert(keys.end(), more.begin(), more.end());
    CodeKeyboard keyboard(keys);
    EXPECT_THROW(typeLine(screen, keyboard), InputEnded);
    EXPECT_EQ(textAt(screen, 5, 51, 29), shown) << shown;
    EXPECT_EQ(screen.cursorColumn(), cursorColumn) << shown;
    EXPECT_EQ(screen.cell(5, 80).ch, 0xB3) << shown;
  };
  // The cursor stands after the 40th character, in column 80, so the view starts at 40 - 29 = 11.
  run({}, text.substr(11), 80);
  run({KEY_HOME}, text.substr(0, 29), 51);
  std::vector<int> home30(1, KEY_HOME);
  for (int i = 0; i < 30; ++i) home30.push_back(KEY_RIGHT);
  // Place 30 is one beyond what a view from 0 can reach, so the view moves by one and the cursor
  // stops in column 80.
  run(home30, text.substr(1, 29), 80);
  // Parentheses give 15 copies of KEY_LEFT; braces would make a list of two codes.
  std::vector<int> back15(15, KEY_LEFT);
  // Place 25 is already in view, so nothing scrolls: 25 - 11 = 14 cells into the field.
  run(back15, text.substr(11), 51 + 14);
  std::vector<int> back35(35, KEY_LEFT);
  // Place 5 lies left of the view, which moves back just far enough to put it in the first cell.
  run(back35, text.substr(5, 29), 51);
  // Erasing the tail from the middle leaves no cell unused while text is
  // hidden on the left.
  std::vector<int> cut = back15;
  cut.push_back(KEY_ERASE_TO_END);
  // The 25 characters left fit into 29 cells, so the view returns to 0, with four blanks after
  // them and the cursor at 51 + 25 = 76.
  run(cut, text.substr(0, 25) + "    ", 76);

  Screen screen;
  screen.locate(5, 51);
  std::vector<int> keys(text.begin(), text.end());
  keys.push_back(KEY_HOME);
  keys.push_back(KEY_ENTER);
  CodeKeyboard keyboard(keys);
  EXPECT_EQ(typeLine(screen, keyboard), text);
  EXPECT_EQ(textAt(screen, 5, 51, 29), text.substr(11));
}

TEST(TypeLine, TakesUpTo255CharactersAndBeepsBeyond) {
  Screen screen;
  screen.locate(9, 40);
  // Of 300 letters, 255 are taken and 45 beep. Backspace makes room for the exclamation mark, and
  // the question mark then finds the line full again and gives the 46th beep.
  std::vector<int> keys = keysOf(letters(300));
  keys.push_back(KEY_BACKSPACE);
  keys.push_back('!');
  keys.push_back('?');
  keys.push_back(KEY_ENTER);
  CodeKeyboard typing(keys);
  EXPECT_EQ(typeLine(screen, typing), letters(254) + "!");
  EXPECT_EQ(screen.beepCount(), 45u + 1u);
}

TEST(ReadAnswer, RefusedLineIsRedoneBelowWithoutTheLabel) {
  Screen screen;
  // The first line is refused for its bare comma, the second for text after the closing quote. The
  // quotes of the third are echoed but are not part of the returned field.
  ScriptKeyboard keys("a,b\n\"x\" y\n\"a,b\"\n");
  screen.locate(9, 40);
  EXPECT_EQ(readAnswer(screen, keys), "a,b");
  EXPECT_EQ(textAt(screen, 9, 40, 6), "? a,b ");
  EXPECT_EQ(trimmedRow(screen, 10), "Redo from start");
  EXPECT_EQ(trimmedRow(screen, 11), "? \"x\" y");
  EXPECT_EQ(trimmedRow(screen, 12), "Redo from start");
  EXPECT_EQ(trimmedRow(screen, 13), "? \"a,b\"");
  EXPECT_EQ(screen.cursorRow(), 14);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

}  // namespace
}  // namespace logtaly::testing
