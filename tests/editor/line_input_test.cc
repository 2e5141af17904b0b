#include "editor/line_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "editor_test_util.h"

namespace logtaly::testing {
namespace {

TEST(AnswerLine, FieldRules) {
  struct Case {
    std::string line;
    bool accepted;
    std::string field;
  };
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

// Keys for typing `text`.
std::vector<int> keysOf(const std::string& text) {
  std::vector<int> keys;
  for (char c : text) keys.push_back(static_cast<unsigned char>(c));
  return keys;
}

std::string letters(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

TEST(TypeLine, ALineWiderThanTheFieldScrollsInsideItAndIsKeptWhole) {
  struct Case {
    const char* what;
    int column;          // where typing begins
    std::string typed;   // then as many Backspaces as `erased`
    int erased;
    std::string shown;   // the cells from `column` to 79
    int cursorColumn;    // before Enter
  };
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

    keys.push_back(KEY_ENTER);
    Screen again;
    again.locate(15, c.column);
    CodeKeyboard withEnter(keys);
    EXPECT_EQ(typeLine(again, withEnter), c.typed.substr(0, c.typed.size() - c.erased)) << c.what;
    EXPECT_EQ(again.cursorRow(), 16) << c.what;
    EXPECT_EQ(again.cursorColumn(), 1) << c.what;
    EXPECT_EQ(trimmedRow(again, 16), "") << c.what;
  }
}

TEST(TypeLine, TakesUpTo255CharactersAndBeepsBeyond) {
  Screen screen;
  screen.locate(9, 40);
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
