#include "editor/line_input.h"

#include <algorithm>

#include "base/text.h"
#include "config/field_text.h"

namespace logtaly {

namespace {

const std::string kInputMarker = "? ";
const std::string kRedoFromStart = "Redo from start";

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

  // Shows the end of `line` that fits, blanks what is left of the text shown
  // before, and puts the cursor after the text: at most on the frame's bar,
  // never past it.
  void show(std::string_view line) {
    const std::size_t visible = std::min(line.size(), room_);
    screen_.locate(row_, firstColumn_);
    screen_.write(line.substr(line.size() - visible));
    if (shown_ > visible) screen_.write(blanks(static_cast<long>(shown_ - visible)));
    shown_ = visible;
    screen_.locate(row_, firstColumn_ + static_cast<int>(visible));
  }

 private:
  Screen& screen_;
  const int row_;
  const int firstColumn_;
  const std::size_t room_;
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
  for (;;) {
    const int key = keyboard.readLineKey();
    if (key == KEY_ENTER) {
      screen.writeLine();
      return line;
    }
    if (key == KEY_BACKSPACE) {
      if (line.empty()) continue;
      line.pop_back();
      field.show(line);
      continue;
    }
    if (!isCharacterKey(key)) continue;
    if (line.size() == MAX_ANSWER_LENGTH) {
      screen.beep();
      continue;
    }
    line += static_cast<char>(key);
    field.show(line);
  }
}

std::string readAnswer(Screen& screen, Keyboard& keyboard) {
  for (;;) {
    screen.write(kInputMarker);
    std::optional<std::string> field = parseAnswerLine(typeLine(screen, keyboard));
    if (field && fieldCanBeWritten(*field)) return *field;
    // A field that no CFG line could give back is refused like a bad line.
    if (field) screen.beep();
    screen.writeLine(kRedoFromStart);
  }
}

}  // namespace logtaly
