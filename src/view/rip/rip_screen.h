// SPDX-License-Identifier: MIT
// The RIPscrip screen a caller's terminal keeps: the picture, its palette,
// the text window and the graphics state, changed one command at a time, and
// the mouse fields the buttons leave (what a click sends).
//
// The commands drawn are those of RIPscrip 1.54 that a preamble or template
// uses: the windows (w v * e E), the text cursor (g H >), colours and palette
// (c Q a), line and fill styles (= S s), the write mode (W), lines and
// shapes (X L l R B P p C O V o A I i Z F), text (Y m T @), buttons (1B 1U),
// mouse fields (1M 1K), the clipboard (1C 1P) and the end mark (#). Any other
// command (icons, scenes, text blocks, queries, file transfers) is left out,
// and so is one whose arguments are not all there.
//
// Drawing is held to a limit of work (pixels touched or looked at, about a
// hundred times the screen), so a hostile file cannot keep the viewer busy:
// once it is spent, no more graphics are drawn (the text window still is).
//
// With drawing turned off, only the commands that set the graphics state
// (colours, styles, the font, the button style, the viewport, mouse fields)
// are carried out: for what a later reset wipes out anyway.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "view/rip/buttons.h"
#include "view/rip/canvas.h"
#include "view/rip/glyph_text.h"
#include "view/rip/raster.h"
#include "view/rip/text_window.h"

namespace logtaly {

constexpr long RIP_WORK_LIMIT = 100L * RIP_SCREEN_WIDTH * RIP_SCREEN_HEIGHT;

enum class RipOutcome {
  Done,        // drawn, or the state changed as it says
  Unknown,     // a command the picture does not draw
  Incomplete,  // its arguments are not all there
  OverLimit,   // not drawn: the limit of work is spent
};

// A place on the screen that sends something when clicked.
struct RipMouseField {
  RipRect area;  // on the screen
  int hotKey = 0;
  std::string label;  // CP437, at most MOUSE_TEXT_KEPT bytes
  std::string host;   // likewise: the text sent
};

constexpr std::size_t MOST_MOUSE_FIELDS = 128;
constexpr std::size_t MOUSE_TEXT_KEPT = 256;

class RipScreen {
 public:
  explicit RipScreen(long workLimit = RIP_WORK_LIMIT);
  RipScreen(const RipScreen&) = delete;
  RipScreen& operator=(const RipScreen&) = delete;

  // One command: its level digit if any, its letter, its arguments, with
  // the escapes of its line already resolved.
  RipOutcome execute(std::string_view command);

  // Text outside the command lines, into the text window.
  void putText(std::string_view bytes, std::uint8_t foreground, std::uint8_t background);
  void newLine();
  void clearTextWindow();

  void setDrawing(bool drawing) { drawing_ = drawing; }

  // The picture as it stands, with the colour value (0-63) of each number.
  const RipRaster& picture();
  const std::array<std::uint8_t, RIP_COLOURS>& palette() const { return palette_; }
  const std::vector<RipMouseField>& mouseFields() const { return mouseFields_; }

 private:
  // Each returns the command's outcome; `arguments` follow its letter.
  RipOutcome drawing(char letter, std::string_view arguments);
  RipOutcome state(char letter, std::string_view arguments);
  RipOutcome levelOne(char letter, std::string_view arguments);
  RipOutcome button(std::string_view arguments);
  RipOutcome buttonStyle(std::string_view arguments);
  RipOutcome mouseField(std::string_view arguments);
  RipOutcome copyToClipboard(std::string_view arguments);
  RipOutcome pasteClipboard(std::string_view arguments);
  RipOutcome resetWindows();
  void addMouseField(const RipRect& area, int hotKey, std::string_view label,
                     std::string_view host);
  long work() const { return canvas_.work() + textWindow_.work(); }

  const long workLimit_;
  bool drawing_ = true;
  // Something was drawn or written, or the text window changed, since the
  // screen was last reset (or started).
  bool touched_ = false;
  RipRaster raster_;
  RipCanvas canvas_{raster_};
  RipTextWindow textWindow_{raster_};
  std::array<std::uint8_t, RIP_COLOURS> palette_;
  FillPattern userPattern_{};
  RipFontStyle font_;
  RipPoint position_;  // where T draws, in viewport coordinates
  RipButtonStyle buttonStyle_;
  std::vector<RipMouseField> mouseFields_;
  struct Clipboard {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
  } clipboard_;
};

}  // namespace logtaly
