// SPDX-License-Identifier: MIT
#include "view/rip/buttons.h"

#include <cctype>

namespace logtaly {

namespace {

// Paints one button from its style: the face's surface first, then the frames outside it, then the
// chisel inside it, and the label last so that it lies over them. A running count of the pixels
// added around the face places each frame outside the one before. Its final value gives the outer
// rectangle, from which a label beside the button is placed.
constexpr int CHISEL_INSET = 3;
constexpr int LABEL_GAP = 2;  // between a button and a label beside it

void column(RipCanvas& canvas, int x, int top, int bottom, std::uint8_t colour) {
  for (int y = top; y <= bottom; ++y) canvas.plot(x, y, colour);
}

// A one-pixel frame `distance` pixels outside `face`: `topLeft` along the top
// and left, `bottomRight` along the bottom and right, `corner` at the two
// corners where they meet.
void frame(RipCanvas& canvas, const RipRect& face, int distance, std::uint8_t topLeft,
           std::uint8_t bottomRight, std::uint8_t corner) {
  const int left = face.left - distance;
  const int top = face.top - distance;
  const int right = face.right + distance;
  const int bottom = face.bottom + distance;
  // Each span stops one pixel short of a corner where the two colours meet, leaving it to
  // `corner`. With a face from 10 to 20 and distance 2, the top runs from 8 to 21 and the corner
  // is at 22.
  canvas.span(left, right - 1, top, topLeft);
  canvas.plot(right, top, corner);
  canvas.span(left + 1, right, bottom, bottomRight);
  canvas.plot(left, bottom, corner);
  column(canvas, left, top + 1, bottom - 1, topLeft);
  column(canvas, right, top + 1, bottom - 1, bottomRight);
}

void outline(RipCanvas& canvas, const RipRect& box, std::uint8_t colour) {
  canvas.span(box.left, box.right, box.top, colour);
  canvas.span(box.left, box.right, box.bottom, colour);
  column(canvas, box.left, box.top, box.bottom, colour);
  column(canvas, box.right, box.top, box.bottom, colour);
}

void drawLabel(RipCanvas& canvas, const RipButtonStyle& style, const RipButton& button,
               const RipRect& outer, const RipFontStyle& font) {
  if (button.label.empty()) return;
  const RipRect& face = button.face;
  const int advance = glyphAdvance(font);
  const int depth = glyphDepth(font);
  const int length = advance * static_cast<int>(button.label.size());
  // Centred on the face, whose edges are inclusive, hence the + 1: 24 pixels of label on a face
  // from 10 to 49 start at 18. The cases below replace one coordinate and keep the other centred.
  RipPoint at{face.left + (face.right - face.left + 1 - length) / 2,
              face.top + (face.bottom - face.top + 1 - depth) / 2};
  switch (style.labelPlace) {
    case LabelPlace::Above:
      at.y = outer.top - LABEL_GAP - depth;
      break;
    case LabelPlace::Left:
      at.x = outer.left - LABEL_GAP - length;
      break;
    case LabelPlace::Right:
      at.x = outer.right + LABEL_GAP + 1;
      break;
    case LabelPlace::Below:
      at.y = outer.bottom + LABEL_GAP + 1;
      break;
    case LabelPlace::Centre:
      break;
  }
  // The positions above and the underline below assume glyphs laid out left to right, so a
  // vertical font is turned here.
  RipFontStyle across = font;
  across.vertical = false;
  if ((style.flags & BUTTON_DROP_SHADOW) != 0) {
    drawText(canvas, {at.x + 1, at.y + 1}, button.label, across, style.shadowColour);
  }
  drawText(canvas, at, button.label, across, style.labelColour);
  if ((style.flags & BUTTON_UNDERLINE_HOT_KEY) == 0 || button.hotKey <= 0) return;
  for (std::size_t i = 0; i < button.label.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(button.label[i]);
    // Case is ignored, and only the first match is underlined.
    if (std::toupper(c) != std::toupper(button.hotKey)) continue;
    const int x = at.x + static_cast<int>(i) * advance;
    canvas.span(x, x + advance - 1, at.y + depth, style.underlineColour);
    return;
  }
}

}  // namespace

bool drawButton(RipCanvas& canvas, const RipButtonStyle& style, const RipButton& button,
                const RipFontStyle& font) {
  // Refused before anything is drawn, so the canvas is unchanged on false.
  if ((style.flags & (BUTTON_CLIPBOARD | BUTTON_ICON)) != 0) return false;
  const RipRect& face = button.face;
  for (int y = face.top; y <= face.bottom; ++y) {
    if (y >= 0 && y < canvas.height()) canvas.span(face.left, face.right, y, style.surface);
  }
  // Pixels taken outside the face so far. A bevel of 2 with both other frames uses distances 1 and
  // 2, then 3 for recessed and 4 for sunken.
  int around = 0;
  if ((style.flags & BUTTON_BEVEL) != 0) {
    for (int i = 1; i <= style.bevelSize; ++i) {
      frame(canvas, face, i, style.bright, style.dark, style.cornerColour);
    }
    around = style.bevelSize;
  }
  if ((style.flags & BUTTON_RECESSED) != 0) {
    ++around;
    frame(canvas, face, around, 0, 0, 0);
  }
  if ((style.flags & BUTTON_SUNKEN) != 0) {
    ++around;
    frame(canvas, face, around, style.dark, style.bright, style.dark);
  }
  // Only on a face at least 14 pixels each way. The bright box lies one pixel right of and below
  // the dark one and wins where they cross.
  if ((style.flags & BUTTON_CHISEL) != 0 && face.right - face.left > 4 * CHISEL_INSET &&
      face.bottom - face.top > 4 * CHISEL_INSET) {
    const int in = CHISEL_INSET;
    outline(canvas, {face.left + in, face.top + in, face.right - in - 1, face.bottom - in - 1},
            style.dark);
    outline(canvas, {face.left + in + 1, face.top + in + 1, face.right - in, face.bottom - in},
            style.bright);
  }
  const RipRect outer{face.left - around, face.top - around, face.right + around,
                      face.bottom + around};
  drawLabel(canvas, style, button, outer, font);
  return true;
}

}  // namespace logtaly
