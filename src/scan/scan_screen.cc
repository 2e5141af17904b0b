/*
 * Paints the scan's part of the status screen at fixed rows and columns. Each function positions
 * the cursor, sets colours where it needs its own and writes its text. The only state shared
 * between calls is the caller's spinner glyph and the colour last set on the screen. The spinner
 * functions and showCaller set no colour, so they draw in whatever the call before them left.
 */
#include "scan/scan_screen.h"

#include <charconv>
#include <string>
#include <string_view>

#include "app/status_screen.h"
#include "base/number_text.h"

namespace logtaly {

namespace {

constexpr std::string_view kCheckMark = "\xFB";
constexpr std::string_view kCallerLabel = "Caller #";
constexpr std::string_view kFreeMemoryLabel = "Free memory: ";
constexpr std::string_view kCallerSpeedJoin = " at ";
constexpr std::string_view kCallerTail = "    ";
constexpr std::string_view kLocalCallerTail = " on locally.";
constexpr std::string_view kDateLabel = "Date on ";
constexpr std::string_view kDateTail = "   ";
constexpr std::size_t CALLER_WIDTH = 50;
// The local form shows the name from its fifth character.
constexpr std::size_t LOCAL_NAME_START = 4;

}  // namespace

char nextSpinnerGlyph(char glyph) {
  switch (glyph) {
    case '|':
      return '/';
    case '/':
      return '-';
    case '-':
      return '\\';
    // A backslash closes the cycle here, and a glyph from outside the cycle enters it here too.
    default:
      return '|';
  }
}

void advanceSpinner(Screen& screen, char& glyph, int row, int column) {
  glyph = nextSpinnerGlyph(glyph);
  screen.locate(row, column);
  screen.writeLine(std::string_view(&glyph, 1));
}

void advanceSpinnerBy(Screen& screen, char& glyph, std::size_t steps, int row, int column) {
  if (steps == 0) return;
  // The first step may bring a glyph from outside the cycle into it; after
  // that the cycle repeats every four.
  glyph = nextSpinnerGlyph(glyph);
  // One step is already taken, so only the rest modulo four is left: 6 steps from '|' give '/'
  // above and one more here, '-', the same as six single steps.
  for (std::size_t k = (steps - 1) % 4; k > 0; --k) glyph = nextSpinnerGlyph(glyph);
  screen.locate(row, column);
  screen.writeLine(std::string_view(&glyph, 1));
}

void showCallStart(Screen& screen, char spinnerGlyph) {
  screen.setColour(BRIGHT_WHITE, BLUE);
  screen.locate(4, 29);
  screen.writeLine(CHECKING_CONFIG_LABEL);
  screen.locate(6, 25);
  screen.writeLine(SEARCHING_TODAY_LABEL);
  screen.setColour(LIGHT_RED, BLUE);
  screen.locate(6, 53);
  screen.writeLine(kCheckMark);
  screen.setColour(YELLOW, BLUE);
  screen.locate(8, 25);
  screen.writeLine(READING_DATA_LABEL);
  screen.setColour(BRIGHT_WHITE, BLUE);
  // The label starts at column 25 and the blank between its parentheses is its 27th character,
  // which puts the glyph at column 51. It is drawn without being advanced.
  screen.locate(8, 51);
  screen.writeLine(std::string_view(&spinnerGlyph, 1));
  screen.setColour(YELLOW, BLUE);
}

void showCallerCount(Screen& screen, int callCount, std::int64_t freeBytes) {
  screen.setColour(BRIGHT_WHITE, BLUE);
  screen.locate(20, 5);
  // The figures are written from buffers here: this runs at every call.
  char digits[NUMBER_TEXT_SIZE];
  screen.write(kCallerLabel);
  // to_chars writes no terminating null, so the length comes from the end pointer it returns.
  const char* const countEnd = std::to_chars(digits, digits + sizeof digits, callCount).ptr;
  screen.writeLine(std::string_view(digits, static_cast<std::size_t>(countEnd - digits)));
  // At exactly 200000 row 21 is not touched, so whatever it showed before stays.
  if (freeBytes != LOW_MEMORY_BYTES) {
    screen.setColour(freeBytes > LOW_MEMORY_BYTES ? BRIGHT_WHITE : BLINKING_RED, BLUE);
    screen.locate(21, 5);
    screen.write(kFreeMemoryLabel);
    screen.writeLine(numberTextIn(digits, freeBytes));
  }
  screen.setColour(BRIGHT_WHITE, BLUE);
}

void showCaller(Screen& screen, const CallRecord& call) {
  const std::string_view name = call.callerName;
  screen.locate(20, 45);
  if (call.localCall) {
    // substr throws when its start lies past the end, so a name of four characters or fewer gives
    // an empty view instead. The width counts from the fifth character.
    screen.write(name.size() > LOCAL_NAME_START ? name.substr(LOCAL_NAME_START, CALLER_WIDTH)
                                                : std::string_view());
    screen.writeLine(kLocalCallerTail);
  } else {
    screen.write(name.substr(0, CALLER_WIDTH));
    screen.write(kCallerSpeedJoin);
    screen.write(call.connectSpeed);
    screen.writeLine(kCallerTail);
  }
  screen.locate(21, 45);
  screen.write(kDateLabel);
  screen.write(call.callDate);
  screen.writeLine(kDateTail);
}

}  // namespace logtaly
