#include "config/editor/line_input.h"

namespace logtaly {

namespace {

const std::string kInputMarker = "? ";
const std::string kRedoFromStart = "Redo from start";

constexpr char QUOTE = '"';

// Tabs are taken as typed (the field rule skips them at the start); other
// control codes produce no character.
bool isCharacterKey(int key) { return key == '\t' || (key >= 0x20 && key <= 0xFF); }

bool onlyBlanks(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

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
  const int row = screen.cursorRow();
  const int firstColumn = screen.cursorColumn();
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
      const int column = firstColumn + static_cast<int>(line.size());
      screen.locate(row, column);
      screen.write(" ");
      screen.locate(row, column);
      continue;
    }
    if (!isCharacterKey(key)) continue;
    // The answer never wraps: the row's last cell is its last character.
    if (firstColumn + static_cast<int>(line.size()) > Screen::COLUMNS) continue;
    const char c = static_cast<char>(key);
    line += c;
    screen.write(std::string_view(&c, 1));
  }
}

std::string readAnswer(Screen& screen, Keyboard& keyboard) {
  for (;;) {
    screen.write(kInputMarker);
    std::optional<std::string> field = parseAnswerLine(typeLine(screen, keyboard));
    if (field) return *field;
    screen.writeLine(kRedoFromStart);
  }
}

}  // namespace logtaly
