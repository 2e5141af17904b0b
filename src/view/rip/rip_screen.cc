// SPDX-License-Identifier: MIT
#include "view/rip/rip_screen.h"

#include <algorithm>

#include "view/rip/ega_palette.h"
#include "view/rip/ellipses.h"
#include "view/rip/fills.h"
#include "view/rip/lines.h"
#include "view/rip/meganum.h"

namespace logtaly {

namespace {

// The fill patterns a fill style names, 0-11 (12 is the file's own).
constexpr std::array<FillPattern, 12> FILL_PATTERNS = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // the background colour
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // thin slashes
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},  // thick slashes
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},  // thick backslashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // thin backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleaved
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
}};
// Also one past the table's last index, so the clamp in `S` ends at USER_FILL - 1.
constexpr int USER_FILL = 12;

// The line patterns a line style names, 0-3 (4 is the file's own).
constexpr std::array<std::uint16_t, 4> LINE_PATTERNS = {SOLID_LINE, 0xCCCC, 0xFE38, 0xF8F8};
constexpr int USER_LINE = 4;

// Two digits can announce up to 1295 points. Those past this number are not read, and the shape is
// made of the first 512.
constexpr int MOST_POINTS = 512;
constexpr std::string_view BUTTON_TEXT_SEPARATOR = "<>";

// Keeps the low four bits, so the result can index the 16 palette entries whatever the file says:
// 17 becomes 1.
std::uint8_t colourNumber(int value) { return static_cast<std::uint8_t>(value & 0x0F); }

RipPoint point(int x, int y) { return {x, y}; }

// The points of a polygon or polyline: their count, then each x and y.
bool takePoints(RipArguments& arguments, std::vector<RipPoint>& points) {
  int count = 0;
  // A count of 0 is reported like a missing one, so the callers never draw an empty shape.
  if (!arguments.take(2, count) || count < 1) return false;
  points.clear();
  for (int i = 0; i < std::min(count, MOST_POINTS); ++i) {
    std::array<int, 2> xy{};
    // May leave some points in `points`; the caller must not use them after false.
    if (!arguments.takePairs(xy)) return false;
    points.push_back({xy[0], xy[1]});
  }
  return true;
}

std::string_view keptStart(std::string_view text) { return text.substr(0, MOUSE_TEXT_KEPT); }

}  // namespace

RipScreen::RipScreen(long workLimit) : workLimit_(workLimit), palette_(EGA_DEFAULT_PALETTE) {}

// Flushes the text window before handing out the raster, as drawing commands do before they draw.
// The reference is to the live raster, which later commands go on changing.
const RipRaster& RipScreen::picture() {
  textWindow_.flush();
  return raster_;
}

// Sorts a command by its first character. A digit is a level, of which level 1 alone is carried
// out; `*` resets; the letters in DRAWING and TEXT_WINDOW pass their shared checks here; whatever
// is left goes to state(), which answers Unknown for letters it does not have.
RipOutcome RipScreen::execute(std::string_view command) {
  if (command.empty()) return RipOutcome::Incomplete;
  const char first = command[0];
  if (first >= '1' && first <= '9') {
    if (command.size() < 2) return RipOutcome::Incomplete;
    if (first != '1') return RipOutcome::Unknown;
    return levelOne(command[1], command.substr(2));
  }
  if (first == '*') return resetWindows();
  // Must list the same letters as the switch in drawing(). A letter missing here would end up in
  // state() and come back as Unknown.
  constexpr std::string_view DRAWING = "XLlRBPpCOVoAIiZFT@E";
  if (DRAWING.find(first) != std::string_view::npos) {
    // Answers before the arguments are read, so while drawing is off even a cut-off command counts
    // as Done.
    if (!drawing_) return RipOutcome::Done;
    // Checked before the command starts: one that begins at or below the limit may take the work
    // past it, and the next is then refused.
    if (work() > workLimit_) return RipOutcome::OverLimit;
    // The flush comes before the shape and graphicsDrawn() after it; the drawing commands of level
    // 1 keep the same order.
    textWindow_.flush();
    // Set ahead of the outcome, so a command that turns out Incomplete also makes the next reset
    // clear the screen.
    touched_ = true;
    const RipOutcome outcome = drawing(first, command.substr(1));
    textWindow_.graphicsDrawn();
    return outcome;
  }
  constexpr std::string_view TEXT_WINDOW = "weHg>";
  if (TEXT_WINDOW.find(first) != std::string_view::npos) {
    if (!drawing_) return RipOutcome::Done;
    // The work limit is not checked here; `w` and `e` check it themselves in state().
    touched_ = true;
  }
  // Reached even while drawing is off, so pen, palette, font and viewport keep following the file.
  return state(first, command.substr(1));
}

void RipScreen::putText(std::string_view bytes, std::uint8_t foreground, std::uint8_t background) {
  if (!drawing_ || bytes.empty()) return;
  touched_ = true;
  // The cast keeps bytes 128-255 positive where char is signed.
  for (const char c : bytes) textWindow_.put(static_cast<unsigned char>(c), foreground, background);
}

void RipScreen::newLine() {
  if (!drawing_) return;
  touched_ = true;
  textWindow_.newLine();
}

void RipScreen::clearTextWindow() {
  if (!drawing_) return;
  touched_ = true;
  textWindow_.clear();
}

// Each case reads all its numbers before it draws, so an Incomplete command leaves no half-drawn
// shape. Characters after the last number are ignored, except by `T` and `@`, which draw them.
RipOutcome RipScreen::drawing(char letter, std::string_view text) {
  RipArguments arguments(text);
  switch (letter) {
    case 'X': {
      std::array<int, 2> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      canvas_.plot(a[0], a[1], canvas_.pen.colour);
      return RipOutcome::Done;
    }
    case 'L':
    case 'R':
    case 'B': {
      std::array<int, 4> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      if (letter == 'L') drawLine(canvas_, point(a[0], a[1]), point(a[2], a[3]));
      if (letter == 'R') drawRectangle(canvas_, point(a[0], a[1]), point(a[2], a[3]));
      if (letter == 'B') fillBar(canvas_, point(a[0], a[1]), point(a[2], a[3]));
      return RipOutcome::Done;
    }
    case 'P':
    case 'p':
    case 'l': {
      std::vector<RipPoint> points;
      if (!takePoints(arguments, points)) return RipOutcome::Incomplete;
      // `p` fills, `P` draws a closed outline, and `l` leaves the outline open.
      if (letter == 'p') {
        fillPolygon(canvas_, points);
      } else {
        drawPolyline(canvas_, points, letter == 'P');
      }
      return RipOutcome::Done;
    }
    case 'C': {
      std::array<int, 3> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      // A circle is an ellipse with the same radius both ways.
      drawEllipse(canvas_, {point(a[0], a[1]), a[2], a[2]});
      return RipOutcome::Done;
    }
    case 'A':
    case 'I': {
      std::array<int, 5> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      // The radius comes last in the command, after the two bounds of the arc.
      const RipEllipse circle{point(a[0], a[1]), a[4], a[4]};
      if (letter == 'A') drawArc(canvas_, circle, a[2], a[3]);
      if (letter == 'I') fillPieSlice(canvas_, circle, a[2], a[3]);
      return RipOutcome::Done;
    }
    case 'O':
    case 'V':
    case 'i': {
      std::array<int, 6> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      // Here both radii follow the bounds, so a[4] and a[5] may differ.
      const RipEllipse ellipse{point(a[0], a[1]), a[4], a[5]};
      if (letter == 'i') {
        fillPieSlice(canvas_, ellipse, a[2], a[3]);
      } else {
        drawArc(canvas_, ellipse, a[2], a[3]);
      }
      return RipOutcome::Done;
    }
    case 'o': {
      std::array<int, 4> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      fillEllipse(canvas_, {point(a[0], a[1]), a[2], a[3]});
      return RipOutcome::Done;
    }
    case 'Z': {
      std::array<int, 9> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      // The ninth number is the count of segments; drawBezier brings 0 or too large a count into
      // its range.
      drawBezier(canvas_,
                 {point(a[0], a[1]), point(a[2], a[3]), point(a[4], a[5]), point(a[6], a[7])},
                 a[8]);
      return RipOutcome::Done;
    }
    case 'F': {
      std::array<int, 3> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      floodFill(canvas_, point(a[0], a[1]), colourNumber(a[2]));
      return RipOutcome::Done;
    }
    case 'T': {
      // The position moves on by the length drawn, so a following `T` continues the line. Vertical
      // text runs upwards and y grows downwards, hence the minus: from y = 200 a length of 40
      // leads to 160.
      const int along = drawText(canvas_, position_, arguments.rest(), font_, canvas_.pen.colour);
      (font_.vertical ? position_.y : position_.x) += font_.vertical ? -along : along;
      return RipOutcome::Done;
    }
    case '@': {
      std::array<int, 2> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      const int along =
          drawText(canvas_, point(a[0], a[1]), arguments.rest(), font_, canvas_.pen.colour);
      // Starts from the command's own point, not the old position: text 48 long at (10, 20) leaves
      // the position at (58, 20) for the next `T`.
      position_ = font_.vertical ? point(a[0], a[1] - along) : point(a[0] + along, a[1]);
      return RipOutcome::Done;
    }
    case 'E': {
      const RipRect& viewport = canvas_.viewport();
      raster_.fill(viewport, 0);
      // The fill goes straight to the raster, past the canvas, so its work is added by hand.
      canvas_.addWork(static_cast<long>(canvas_.width()) * canvas_.height());
      return RipOutcome::Done;
    }
    default:
      return RipOutcome::Unknown;
  }
}

RipOutcome RipScreen::resetWindows() {
  // A screen nothing has touched since it was last reset is as clear as the
  // reset would make it: a run of resets costs nothing.
  if (touched_) {
    if (work() > workLimit_) return RipOutcome::OverLimit;
    textWindow_.reset();
    raster_.fill(RIP_SCREEN_RECT, 0);
    canvas_.addWork(static_cast<long>(RIP_SCREEN_WIDTH) * RIP_SCREEN_HEIGHT);
    textWindow_.clear();
    // Comes after the clearing, and the limit check above returns before it, so a refused reset
    // still counts the screen as touched.
    touched_ = false;
  }
  // Done even for an untouched screen, because the commands that change the viewport, the palette
  // and the mouse fields do not set touched_. The pen, font, text position, fill pattern and
  // button style are kept through a reset.
  canvas_.setViewport(RIP_SCREEN_RECT);
  palette_ = EGA_DEFAULT_PALETTE;
  mouseFields_.clear();
  clipboard_ = Clipboard{};
  return RipOutcome::Done;
}

// Commands that set something for later ones, and those of the text window. Values out of range
// are masked, wrapped or clamped here, so that later drawing can use them as indexes without
// checking again.
RipOutcome RipScreen::state(char letter, std::string_view text) {
  RipArguments arguments(text);
  switch (letter) {
    case 'w': {
      std::array<int, 4> a{};
      int wrap = 0;
      int size = 0;
      // The reads run from left to right and stop at the first failure, so their order here is the
      // order of the numbers in the command.
      if (!arguments.takePairs(a) || !arguments.take(1, wrap) || !arguments.take(1, size)) {
        return RipOutcome::Incomplete;
      }
      if (work() > workLimit_) return RipOutcome::OverLimit;
      textWindow_.define(a[0], a[1], a[2], a[3], wrap != 0, size);
      return RipOutcome::Done;
    }
    case 'v': {
      std::array<int, 4> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      // The file may give any two opposite corners. (100, 50) and (20, 10) become left 20, top 10,
      // right 100, bottom 50; unsorted they would make an empty rectangle.
      canvas_.setViewport(
          {std::min(a[0], a[2]), std::min(a[1], a[3]), std::max(a[0], a[2]), std::max(a[1], a[3])});
      return RipOutcome::Done;
    }
    case 'e':
      if (work() > workLimit_) return RipOutcome::OverLimit;
      textWindow_.clear();
      return RipOutcome::Done;
    case 'H':
      textWindow_.moveTo(0, 0);
      return RipOutcome::Done;
    case 'g': {
      std::array<int, 2> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      textWindow_.moveTo(a[0], a[1]);
      return RipOutcome::Done;
    }
    case '>':
      textWindow_.eraseToEndOfLine();
      return RipOutcome::Done;
    case 'c': {
      int colour = 0;
      if (!arguments.take(2, colour)) return RipOutcome::Incomplete;
      canvas_.pen.colour = colourNumber(colour);
      return RipOutcome::Done;
    }
    case 'Q': {
      std::array<int, RIP_COLOURS> values{};
      if (!arguments.takePairs(values)) return RipOutcome::Incomplete;
      for (std::size_t i = 0; i < values.size(); ++i) {
        // Values past the last EGA colour wrap round, so each entry stays a valid one.
        palette_[i] = static_cast<std::uint8_t>(values[i] % EGA_COLOUR_VALUES);
      }
      return RipOutcome::Done;
    }
    case 'a': {
      std::array<int, 2> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      palette_[colourNumber(a[0])] = static_cast<std::uint8_t>(a[1] % EGA_COLOUR_VALUES);
      return RipOutcome::Done;
    }
    case 'W': {
      int mode = 0;
      if (!arguments.take(2, mode)) return RipOutcome::Incomplete;
      // Mode 1 alone means Xor; other numbers fall back to Copy.
      canvas_.pen.writeMode = mode == 1 ? WriteMode::Xor : WriteMode::Copy;
      return RipOutcome::Done;
    }
    case '=': {
      int style = 0;
      int pattern = 0;
      int thickness = 0;
      // The pattern's four digits are read whatever the style, since the thickness comes after
      // them.
      if (!arguments.take(2, style) || !arguments.take(4, pattern) ||
          !arguments.take(2, thickness)) {
        return RipOutcome::Incomplete;
      }
      // Four digits reach 1679615, more than 16 bits, hence the mask. Styles past 4 take the last
      // named pattern: 9 gives 0xF8F8.
      canvas_.pen.linePattern =
          style == USER_LINE
              ? static_cast<std::uint16_t>(pattern & 0xFFFF)
              : LINE_PATTERNS[static_cast<std::size_t>(std::clamp(style, 0, USER_LINE - 1))];
      // The pen holds one of two thicknesses, so values between 1 and THICK_LINE become 1.
      canvas_.pen.lineThickness = thickness >= THICK_LINE ? THICK_LINE : 1;
      return RipOutcome::Done;
    }
    case 'S': {
      std::array<int, 2> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      // Style 12 takes the pattern that the last `s` stored; a higher one, such as 20, is clamped
      // to 11, the close dots.
      canvas_.pen.fillPattern =
          a[0] == USER_FILL
              ? userPattern_
              : FILL_PATTERNS[static_cast<std::size_t>(std::clamp(a[0], 0, USER_FILL - 1))];
      canvas_.pen.fillColour = colourNumber(a[1]);
      return RipOutcome::Done;
    }
    case 's': {
      std::array<int, 9> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      for (std::size_t i = 0; i < userPattern_.size(); ++i) {
        // Two digits reach 1295, so each row of the pattern is cut to its low eight bits.
        userPattern_[i] = static_cast<std::uint8_t>(a[i] & 0xFF);
      }
      // In use at once, while userPattern_ keeps it for a later `S` with style 12.
      canvas_.pen.fillPattern = userPattern_;
      canvas_.pen.fillColour = colourNumber(a[8]);
      return RipOutcome::Done;
    }
    case 'm': {
      std::array<int, 2> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      // Where the next `T` starts; nothing is drawn.
      position_ = point(a[0], a[1]);
      return RipOutcome::Done;
    }
    case 'Y': {
      std::array<int, 4> a{};
      if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
      // Any direction but 0 counts as vertical.
      font_ = {a[0], a[1] != 0, a[2]};
      return RipOutcome::Done;
    }
    // Accepted without effect, so it is not reported as Unknown.
    case '#':
      return RipOutcome::Done;
    default:
      return RipOutcome::Unknown;
  }
}

// `B`, `M` and `K` change stored settings and run even while drawing is off. `U`, `C` and `P` use
// the raster and pass the same steps as the drawing letters in execute().
RipOutcome RipScreen::levelOne(char letter, std::string_view arguments) {
  switch (letter) {
    case 'B':
      return buttonStyle(arguments);
    case 'M':
      return mouseField(arguments);
    case 'K':
      mouseFields_.clear();
      return RipOutcome::Done;
    case 'U':
    case 'C':
    case 'P': {
      if (!drawing_) return RipOutcome::Done;
      if (work() > workLimit_) return RipOutcome::OverLimit;
      textWindow_.flush();
      touched_ = true;
      const RipOutcome outcome = letter == 'U'   ? button(arguments)
                                 : letter == 'C' ? copyToClipboard(arguments)
                                                 : pasteClipboard(arguments);
      textWindow_.graphicsDrawn();
      return outcome;
    }
    default:
      return RipOutcome::Unknown;
  }
}

RipOutcome RipScreen::buttonStyle(std::string_view text) {
  RipArguments arguments(text);
  std::array<int, 3> size{};  // width, height, label place
  int flags = 0;
  std::array<int, 10> rest{};
  // The 30 digits must all be there before the style is touched; on Incomplete the buttons keep
  // the previous one.
  if (!arguments.takePairs(size) || !arguments.take(4, flags) || !arguments.takePairs(rest)) {
    return RipOutcome::Incomplete;
  }
  RipButtonStyle style;
  // A number past the last place becomes Centre, which keeps the cast within the enumeration.
  style.labelPlace = size[2] <= static_cast<int>(LabelPlace::Below)
                         ? static_cast<LabelPlace>(size[2])
                         : LabelPlace::Centre;
  style.flags = flags;
  // Two digits could ask for 1295 pixels; a bevel wider than the screen is cut to 640.
  style.bevelSize = std::min(rest[0], RIP_SCREEN_WIDTH);
  style.labelColour = colourNumber(rest[1]);
  style.shadowColour = colourNumber(rest[2]);
  style.bright = colourNumber(rest[3]);
  style.dark = colourNumber(rest[4]);
  style.surface = colourNumber(rest[5]);
  // rest[6] and rest[7]: the group and the second flags, for clicks only.
  style.underlineColour = colourNumber(rest[8]);
  style.cornerColour = colourNumber(rest[9]);
  // Replaces the whole style at once, and stays in force for each `U` until the next `B`.
  buttonStyle_ = style;
  return RipOutcome::Done;
}

RipOutcome RipScreen::button(std::string_view text) {
  RipArguments arguments(text);
  std::array<int, 5> a{};  // the corners and the hot key
  int flags = 0;
  int reserved = 0;
  if (!arguments.takePairs(a) || !arguments.take(1, flags) || !arguments.take(1, reserved)) {
    return RipOutcome::Incomplete;
  }
  // The icon's file name, the label and the host command, parted by "<>".
  const std::string_view parts = arguments.rest();
  // "icon<>Go<>run" gives the label "Go" and the host command "run". Without a separator the text
  // is all icon name, and label and host stay empty.
  const std::size_t labelStart = parts.find(BUTTON_TEXT_SEPARATOR);
  std::string_view label;
  std::string_view host;
  if (labelStart != std::string_view::npos) {
    label = parts.substr(labelStart + BUTTON_TEXT_SEPARATOR.size());
    const std::size_t hostStart = label.find(BUTTON_TEXT_SEPARATOR);
    if (hostStart != std::string_view::npos) {
      // Must come before the label is shortened, since it is cut from the longer text. A further
      // "<>" stays in the host command.
      host = label.substr(hostStart + BUTTON_TEXT_SEPARATOR.size());
      label = label.substr(0, hostStart);
    }
  }
  const RipRect face{std::min(a[0], a[2]), std::min(a[1], a[3]), std::max(a[0], a[2]),
                     std::max(a[1], a[3])};
  // When the button is not drawn, the command ends here and adds no mouse field.
  if (!drawButton(canvas_, buttonStyle_, {face, a[4], label}, font_)) return RipOutcome::Unknown;
  // A button without a host command is drawn but gets no field.
  if (!host.empty()) addMouseField(face, a[4], label, host);
  return RipOutcome::Done;
}

RipOutcome RipScreen::mouseField(std::string_view text) {
  RipArguments arguments(text);
  std::array<int, 5> a{};  // the field's number and corners
  int click = 0;
  int clear = 0;
  int reserved = 0;
  // The 17 digits are read to find where the host command starts; of their values, just the
  // corners are used.
  if (!arguments.takePairs(a) || !arguments.take(1, click) || !arguments.take(1, clear) ||
      !arguments.take(5, reserved)) {
    return RipOutcome::Incomplete;
  }
  // Such a field has no hot key and no label, so 0 and an empty text stand for them.
  addMouseField(
      {std::min(a[1], a[3]), std::min(a[2], a[4]), std::max(a[1], a[3]), std::max(a[2], a[4])}, 0,
      {}, arguments.rest());
  return RipOutcome::Done;
}

void RipScreen::addMouseField(const RipRect& area, int hotKey, std::string_view label,
                              std::string_view host) {
  // Fields past the limit are dropped silently; the command that asked for one still ends as Done.
  if (mouseFields_.size() >= MOST_MOUSE_FIELDS) return;
  const RipRect& viewport = canvas_.viewport();
  // Commands count from the viewport's corner, while fields are kept in screen pixels: with the
  // viewport's left at 100, 10-50 becomes 110-150.
  const RipRect onScreen{area.left + viewport.left, area.top + viewport.top,
                         area.right + viewport.left, area.bottom + viewport.top};
  // Clipped to the screen and not to the viewport, so a field may reach beyond the viewport.
  const RipRect visible = onScreen.intersection(RIP_SCREEN_RECT);
  if (visible.empty()) return;
  // The strings are copies, because the views point into the command's text, which need not
  // outlive this call.
  mouseFields_.push_back(
      {visible, hotKey, std::string(keptStart(label)), std::string(keptStart(host))});
}

RipOutcome RipScreen::copyToClipboard(std::string_view text) {
  RipArguments arguments(text);
  std::array<int, 4> a{};
  if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
  const RipRect& viewport = canvas_.viewport();
  // Moved to screen pixels for reading the raster, then cut to the viewport, so nothing outside it
  // can be copied.
  const RipRect area =
      RipRect{std::min(a[0], a[2]) + viewport.left, std::min(a[1], a[3]) + viewport.top,
              std::max(a[0], a[2]) + viewport.left, std::max(a[1], a[3]) + viewport.top}
          .intersection(viewport);
  // Emptied before the check, so copying an area outside the viewport leaves nothing for a later
  // paste instead of the old picture.
  clipboard_ = Clipboard{};
  if (area.empty()) return RipOutcome::Done;
  // Edges are included, hence the + 1: columns 5 to 5 are one pixel wide.
  clipboard_.width = area.right - area.left + 1;
  clipboard_.height = area.bottom - area.top + 1;
  clipboard_.pixels.reserve(static_cast<std::size_t>(clipboard_.width) * clipboard_.height);
  for (int y = area.top; y <= area.bottom; ++y) {
    const std::uint8_t* row = raster_.row(y);
    // Rows are stored one after the other without gaps; pasteClipboard finds a pixel at y * width
    // + x.
    clipboard_.pixels.insert(clipboard_.pixels.end(), row + area.left, row + area.right + 1);
  }
  canvas_.addWork(static_cast<long>(clipboard_.pixels.size()));
  return RipOutcome::Done;
}

RipOutcome RipScreen::pasteClipboard(std::string_view text) {
  RipArguments arguments(text);
  std::array<int, 3> a{};  // the corner and the mode
  if (!arguments.takePairs(a)) return RipOutcome::Incomplete;
  // An empty clipboard has height 0, so pasting it does nothing and still ends as Done.
  for (int y = 0; y < clipboard_.height; ++y) {
    for (int x = 0; x < clipboard_.width; ++x) {
      const std::uint8_t image =
          clipboard_.pixels[static_cast<std::size_t>(y) * clipboard_.width + x];
      const int px = a[0] + x;
      const int py = a[1] + y;
      // Pixels outside are skipped one by one, so a paste that overlaps the edge shows its inner
      // part.
      if (!canvas_.inside(px, py)) continue;
      const std::uint8_t there = canvas_.pixel(px, py);
      std::uint8_t colour = image;
      // With 12 on the canvas and 10 in the clipboard, mode 1 gives 6, mode 2 gives 14, mode 3
      // gives 8 and mode 4 gives 5. Other modes copy the 10.
      switch (a[2]) {
        case 1:
          colour = there ^ image;
          break;
        case 2:
          colour = there | image;
          break;
        case 3:
          colour = there & image;
          break;
        case 4:
          // The inversion also sets the bits above the fourth, so the mask brings it back to a
          // colour number.
          colour = static_cast<std::uint8_t>(~image & 0x0F);
          break;
        default:
          break;
      }
      canvas_.plot(px, py, colour);
    }
  }
  // Counts the whole clipboard, skipped pixels included, since the loop visits them too.
  canvas_.addWork(static_cast<long>(clipboard_.pixels.size()));
  return RipOutcome::Done;
}

}  // namespace logtaly
