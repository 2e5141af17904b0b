// SPDX-License-Identifier: MIT
#include "view/terminal_writer.h"

#include "base/cp437.h"
#include "view/pc_colours.h"

namespace logtaly {

namespace {

constexpr const char* RESET_COLOURS = "\x1b[0m";
constexpr const char* CLEAR_SCREEN = "\x1b[H\x1b[2J";
constexpr std::string_view MORE_PROMPT = "-- more --";
// Black on light grey, like a PC status line.
constexpr unsigned char MORE_ATTRIBUTE = 0x70;
// Back over the prompt, then erase to the end of the line.
constexpr const char* ERASE_PROMPT = "\x1b[10D\x1b[K";
static_assert(MORE_PROMPT.size() == 10);

// Said under a file's first RIPscrip summary.
constexpr std::string_view PICTURE_HINT = "[logtaly-view --svg FILE > PICTURE.svg draws them]";

constexpr int KEY_CR = 13;
constexpr int KEY_LF = 10;

void appendNumber(std::string& out, int n) {
  if (n >= 100) out += static_cast<char>('0' + n / 100);
  if (n >= 10) out += static_cast<char>('0' + n / 10 % 10);
  out += static_cast<char>('0' + n % 10);
}

// The SGR escape for a PC attribute, from the reset state, so it never
// depends on what came before: ESC[0;37;40m for light grey on black.
void appendSgr(std::string& out, unsigned char attribute, bool iceColours) {
  const int foreground = foregroundOf(attribute);
  const int background = backgroundOf(attribute);
  out += "\x1b[0;";
  if (background >= 8 && !iceColours) out += "5;";
  appendNumber(out, (foreground >= 8 ? 90 : 30) + ANSI_OF_PC[foreground & 7]);
  out += ';';
  appendNumber(out, (background >= 8 && iceColours ? 100 : 40) + ANSI_OF_PC[background & 7]);
  out += 'm';
}

}  // namespace

void TerminalWriter::startFile() {
  attribute_ = DEFAULT_ATTRIBUTE;
  pictureHinted_ = false;
}

void TerminalWriter::putText(std::string_view text) {
  if (options_.colours && (!coloured_ || shownAttribute_ != attribute_)) {
    appendSgr(pending_, attribute_, options_.iceColours);
    shownAttribute_ = attribute_;
    coloured_ = true;
  }
  for (const char c : text) pending_ += cp437ToUtf8(static_cast<unsigned char>(c));
  lineColumns_ += static_cast<int>(text.size());
  lineOpen_ = true;
}

void TerminalWriter::resetColours() {
  if (coloured_) pending_ += RESET_COLOURS;
  coloured_ = false;
}

void TerminalWriter::endLine() {
  resetColours();
  if (pauseHeld_) {
    lineEndHeld_ = true;
    return;
  }
  pending_ += '\n';
  lineOpen_ = false;
  // A line takes a row, and one more for every time it wraps.
  const int columns = options_.pageColumns > 0 ? options_.pageColumns : 80;
  pageRowsShown_ += lineColumns_ <= columns ? 1 : (lineColumns_ + columns - 1) / columns;
  lineColumns_ = 0;
  send();
}

void TerminalWriter::clearScreen() {
  resetColours();
  switch (options_.target) {
    case ViewTarget::Terminal:
      pending_ += CLEAR_SCREEN;
      lineOpen_ = false;
      lineColumns_ = 0;
      pageRowsShown_ = 0;
      return;
    case ViewTarget::Pager:
      // The pager shows one long page: what follows starts a line.
      if (lineOpen_) endLine();
      return;
    case ViewTarget::Pipe:
      if (lineOpen_) endLine();
      pending_ += "\f\n";
      return;
  }
}

int TerminalWriter::morePrompt() {
  resetColours();
  if (options_.colours) appendSgr(pending_, MORE_ATTRIBUTE, options_.iceColours);
  pending_ += MORE_PROMPT;
  if (options_.colours) pending_ += RESET_COLOURS;
  send();
  out_.flush();
  try {
    for (;;) {
      const int key = options_.pauseKeys->readKey();
      if (key == 0) {
        options_.pauseKeys->readKey();  // the scan code of a cursor or function key
        continue;
      }
      if (key == KEY_CR || key == KEY_LF) {
        pending_ += ERASE_PROMPT;
        return KEY_CR;
      }
      if (key == ' ' || key == 'q' || key == 'Q') {
        pending_ += ERASE_PROMPT;
        return key == ' ' ? ' ' : 'q';
      }
    }
  } catch (const InputEnded&) {
    // Ctrl-C at the prompt: the prompt goes and the program ends.
    pending_ += ERASE_PROMPT;
    throw;
  }
}

bool TerminalWriter::pause() {
  if (options_.target != ViewTarget::Terminal || options_.pauseKeys == nullptr) return true;
  const bool goOn = morePrompt() != 'q';
  // What the window shows has been read.
  pageRowsShown_ = 0;
  return goOn;
}

bool TerminalWriter::pauseAtLineEnd() {
  if (options_.target != ViewTarget::Terminal || options_.pauseKeys == nullptr) return true;
  pauseHeld_ = true;
  return true;
}

bool TerminalWriter::showHeldPause() {
  if (!pauseHeld_) return true;
  pauseHeld_ = false;
  const bool endHeld = lineEndHeld_;
  lineEndHeld_ = false;
  // The prompt stands where the pause was, as if it had waited there.
  if (!pause()) return false;
  if (endHeld) endLine();
  return true;
}

bool TerminalWriter::pages() const {
  return options_.target == ViewTarget::Terminal && options_.pauseKeys != nullptr &&
         options_.pageRows > 1;
}

bool TerminalWriter::nextPageRow() {
  if (!pages() || pageRowsShown_ < options_.pageRows - 1) return true;
  switch (morePrompt()) {
    case 'q':
      return false;
    case ' ':
      pageRowsShown_ = 0;
      return true;
    default:
      // One line more, then the prompt again.
      pageRowsShown_ = options_.pageRows - 2;
      return true;
  }
}

bool TerminalWriter::beginLine(std::string_view /*line*/) {
  return !stopped_ && showHeldPause() && nextPageRow();
}

void TerminalWriter::ripCommands(const RipCommands& commands) {
  // The summary has no way to stop the view: a q here stops it at the next
  // text line.
  if (stopped_ || !showHeldPause() || !nextPageRow()) {
    stopped_ = true;
    return;
  }
  PieceWriter::ripCommands(commands);
  // Once a file, after its first summary: how to see the commands drawn.
  if (pictureHinted_) return;
  pictureHinted_ = true;
  if (!nextPageRow()) {
    stopped_ = true;
    return;
  }
  putGrey(PICTURE_HINT);
  endLine();
}

void TerminalWriter::finish() {
  // A pause held waits for the next file's first line, if one comes; with
  // nothing after it, it waits for nothing. Its line end is written now.
  if (lineEndHeld_) {
    lineEndHeld_ = false;
    pauseHeld_ = false;
    endLine();
    pauseHeld_ = true;
  }
  resetColours();
  if (lineOpen_) pending_ += '\n';
  lineOpen_ = false;
  send();
  out_.flush();
}

void TerminalWriter::send() {
  if (pending_.empty()) return;
  out_.write(pending_);
  pending_.clear();
}

}  // namespace logtaly
