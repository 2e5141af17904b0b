// SPDX-License-Identifier: MIT
// RIPscrip buttons as the picture draws them: a plain button's face filled
// in its surface colour, the effects its style asks for around and on it, and
// its label in the current font with its hot key underlined.
//
// Around the face, from the inside out: the bevel (its width in pixels:
// bright along the top and left, dark along the bottom and right, the corner
// colour where the two meet), for a recessed button a black line, for a
// sunken one a line dark at the top and left and bright at the bottom and
// right, as if set into the screen. A chiselled face has a groove three
// pixels in. The label stands centred on the face or beside the button (above,
// left, right or below), after a drop shadow one pixel down and right when
// the style has one.
#pragma once

#include <cstdint>
#include <string_view>

#include "view/rip/canvas.h"
#include "view/rip/glyph_text.h"

namespace logtaly {

// The flags of a button style.
constexpr long BUTTON_CLIPBOARD = 1;
constexpr long BUTTON_CHISEL = 8;
constexpr long BUTTON_RECESSED = 16;
constexpr long BUTTON_DROP_SHADOW = 32;
constexpr long BUTTON_ICON = 128;
constexpr long BUTTON_PLAIN = 256;
constexpr long BUTTON_BEVEL = 512;
constexpr long BUTTON_UNDERLINE_HOT_KEY = 2048;
constexpr long BUTTON_SUNKEN = 32768;

// Where a label stands.
enum class LabelPlace { Above, Left, Centre, Right, Below };

struct RipButtonStyle {
  long flags = BUTTON_PLAIN;
  LabelPlace labelPlace = LabelPlace::Centre;
  int bevelSize = 0;
  std::uint8_t labelColour = 15;
  std::uint8_t shadowColour = 0;
  std::uint8_t bright = 15;
  std::uint8_t dark = 8;
  std::uint8_t surface = 7;
  std::uint8_t underlineColour = 15;
  std::uint8_t cornerColour = 7;
};

struct RipButton {
  RipRect face;    // in viewport coordinates
  int hotKey = 0;  // the key's character code, 0 for none
  std::string_view label;
};

// False, and nothing drawn, for a button whose face is an image (an icon
// file or the clipboard's picture): those are left out.
bool drawButton(RipCanvas& canvas, const RipButtonStyle& style, const RipButton& button,
                const RipFontStyle& font);

}  // namespace logtaly
