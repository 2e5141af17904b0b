// SPDX-License-Identifier: MIT
#include "editor/line_input.h"

#include <algorithm>

#include "base/text.h"
#include "config/field_text.h"
#include "platform/typed_line.h"

namespace logtaly {

namespace {

const std::string REDO_FROM_START = "Redo from start";

constexpr char QUOTE = '"';

// Tabs are taken as typed (the field rule skips them at the start); other
// control codes produce no character.
bool isCharacterKey(int key) { return key == '\t' || (key >= 0x20 && key <= 0xFF); }

bool onlyBlanks(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// The cells of an answer on its row, from where typing began to
// ANSWER_LAST_COLUMN.
class AnswerField {
 public:
  explicit AnswerField(Screen& screen)
      : screen_(screen),
        row_(screen.cursorRow()),
        firstColumn_(screen.cursorColumn()),
        room_(static_cast<std::size_t>(std::max(0, ANSWER_LAST_COLUMN + 1 - firstColumn_))) {}

  // Shows the part of `line` around `cursor` (an index into the line, up to
  // its size) that fits, blanks what is left of the text shown before, and
  // puts the screen's cursor on `cursor`: at most on the frame's bar, never
  // past it. The part moves only as far as it must to keep the cursor in view,
  // and leaves no room unused while text is hidden on its left, so with the
  // cursor at the end it is the end of the line, as typing shows it.
  void show(std::string_view line, std::size_t cursor) {
    const std::size_t visible = window_.follow(line.size(), cursor, room_);
    screen_.locate(row_, firstColumn_);
    screen_.write(line.substr(window_.first, visible));
    if (shown_ > visible) screen_.write(blanks(static_cast<long>(shown_ - visible)));
    shown_ = visible;
    screen_.locate(row_, firstColumn_ + static_cast<int>(cursor - window_.first));
  }

 private:
  Screen& screen_;
  const int row_;
  const int firstColumn_;
  const std::size_t room_;
  TypedWindow window_;
  std::size_t shown_ = 0;
};

}  // namespace

std::optional<std::string> parseAnswerLine(std::string_view line) {
  const auto start = line.find_first_not_of(" \t\n");
  if (start == std::string_view::npos) return std::string();
  line.remove_prefix(start);
  if (line.front() == QUOTE) {
    line.remove_prefix(1);
    const auto close = line.find(QUOTE);
    if (close == std::string_view::npos) return std::string(line);
    if (!onlyBlanks(line.substr(close + 1))) return std::nullopt;
    return std::string(line.substr(0, close));
  }
  // An unquoted field ends at a comma, and nothing may follow it.
  if (line.find(',') != std::string_view::npos) return std::nullopt;
  const auto last = line.find_last_not_of(' ');
  return std::string(line.substr(0, last + 1));
}

std::string typeLine(Screen& screen, Keyboard& keyboard) {
  AnswerField field(screen);
  std::string line;
  std::size_t cursor = 0;  // where the next character goes, 0 to line.size()
  for (;;) {
    const int key = keyboard.readLineKey();
    const std::size_t before = cursor;
    const std::size_t length = line.size();
    switch (key) {
      case KEY_ENTER:
        // The field ends showing the answer's end, as when it was typed.
        if (cursor != line.size()) field.show(line, line.size());
        screen.writeLine();
        return line;
      case KEY_REFUSED:
        screen.beep();
        continue;
      default:
        if (applyEditingKey(key, line, cursor)) break;
        if (!isCharacterKey(key)) continue;
        if (line.size() == MAX_ANSWER_LENGTH) {
          screen.beep();
          continue;
        }
        line.insert(cursor++, 1, static_cast<char>(key));
        break;
    }
    // A key that changed nothing (Backspace at the start) touches no cell.
    if (cursor != before || line.size() != length) field.show(line, cursor);
  }
}

void blankAnswerField(Screen& screen, int row, int column) {
  screen.locate(row, column);
  screen.write(blanks(std::max(0, ANSWER_LAST_COLUMN + 1 - column)));
}

void showAnswer(Screen& screen, std::string_view answer) {
  screen.write(ANSWER_MARK);
  AnswerField field(screen);
  field.show(answer, answer.size());
  screen.writeLine();
}

std::string readAnswer(Screen& screen, Keyboard& keyboard) {
  for (;;) {
    screen.write(ANSWER_MARK);
    std::optional<std::string> field = parseAnswerLine(typeLine(screen, keyboard));
    if (field && fieldCanBeWritten(*field)) return *field;
    // A field that no CFG line could give back is refused like a bad line.
    if (field) screen.beep();
    screen.writeLine(REDO_FROM_START);
  }
}

}  // namespace logtaly
