/*
 * Checks how keys typed at the editor become one answer. typeLine echoes keys on the screen and
 * returns the line, parseAnswerLine turns a line into a field or refuses it, and readAnswer
 * prompts with "? " until a line is accepted. Fixed keys go in, and both the result and the screen
 * cells are compared.
 */
#include "config/editor/line_input.h"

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
  // An empty line is accepted as an empty field, while a refused line gives no value. An unquoted
  // comma or text after a closing quote refuses the line; a quote further inside is an ordinary
  // character.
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
    // Running out of keys throws, so a reader that misses KEY_ENTER cannot run past the end of the
    // list.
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
  // The letters cover three dots, then two backspaces blank columns 12 and 11 without bringing the
  // dots back.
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

TEST(TypeLine, StopsAtTheEndOfTheRowWithoutWrapping) {
  Screen screen;
  screen.locate(1, 78);
  // Columns 78 to 80 hold "abc", so 'd' and 'e' are dropped. The backspace frees column 80 for
  // 'z', and 'y' is dropped again.
  CodeKeyboard keys({'a', 'b', 'c', 'd', 'e', KEY_BACKSPACE, 'z', 'y', KEY_ENTER});
  EXPECT_EQ(typeLine(screen, keys), "abz");
  EXPECT_EQ(textAt(screen, 1, 78, 3), "abz");
  EXPECT_EQ(trimmedRow(screen, 2), "");
  EXPECT_EQ(screen.cursorRow(), 2);
  EXPECT_EQ(screen.cursorColumn(), 1);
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
