// The console when standard output is not a terminal: nothing is drawn while
// the program runs; the final screen is printed once at exit as plain text.
#include <unistd.h>

#include <cerrno>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/script_keyboard.h"

namespace logtaly {

// Blanks at the end of a row and empty rows at the bottom are dropped, while empty rows between
// used ones stay: text in rows 1 and 3 alone gives three lines. A blank screen gives an empty
// string.
std::string plainScreenText(const Screen& screen) {
  std::string lines[Screen::ROWS];
  int lastUsed = 0;
  for (int row = 1; row <= Screen::ROWS; ++row) {
    std::string text = screen.rowText(row);
    for (char& c : text) {
      // A NUL cell becomes a space first, so the trimming below removes it at a row's end too.
      if (c == '\0') c = ' ';
    }
    const auto end = text.find_last_not_of(' ');
    text.resize(end == std::string::npos ? 0 : end + 1);
    std::string& utf8 = lines[row - 1];
    for (char c : text) utf8 += cp437ToUtf8(static_cast<unsigned char>(c));
    if (!utf8.empty()) lastUsed = row;
  }
  std::string out;
  for (int row = 1; row <= lastUsed; ++row) {
    out += lines[row - 1];
    out += '\n';
  }
  return out;
}

namespace {

void writeAllTo(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // A write may take only part: after 100 of 250 bytes the next one starts at offset 100.
    done += static_cast<std::size_t>(put);
  }
}

class PlainDisplay : public Display {
 public:
  explicit PlainDisplay(const Screen& screen) : screen_(screen) {}
  void screenChanged() override {}
  void beeped() override {}
  void present() override {}
  void finish() override {
    if (finished_) return;
    // Set before writing, so a second call prints nothing even when the write failed.
    finished_ = true;
    writeAllTo(STDOUT_FILENO, plainScreenText(screen_));
  }

 private:
  // Read when finish() runs, so the screen must still exist then.
  const Screen& screen_;
  bool finished_ = false;
};

bool readStdin(std::string& chunk) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got > 0) {
      chunk.assign(buffer, static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    // End of input and a read error look alike to the caller, and `chunk` is left unchanged.
    return false;
  }
}

}  // namespace

std::unique_ptr<Display> makePlainDisplay(const Screen& screen) {
  return std::make_unique<PlainDisplay>(screen);
}

std::unique_ptr<Keyboard> makeScriptKeyboardOnStdin() {
  return std::make_unique<ScriptKeyboard>(std::string(), readStdin);
}

}  // namespace logtaly
