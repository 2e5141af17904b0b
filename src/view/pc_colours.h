// SPDX-License-Identifier: MIT
// The 16 colours of the PC text screen: their VGA palette values, their
// numbers among the ANSI colours, and the parts of a text attribute byte
// (bits 0-3 foreground, 4-6 background, 7 blink, or in iCE mode the fourth
// bit of the background).
#pragma once

#include <array>
#include <cstdint>

namespace logtaly {

// #RRGGBB of colours 0-15: black, blue, green, cyan, red, magenta, brown,
// light grey, then the bright eight.
constexpr std::array<std::uint32_t, 16> VGA_PALETTE = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The ANSI colour number (0 black, 1 red, 2 green, 3 yellow, 4 blue,
// 5 magenta, 6 cyan, 7 white) of a PC colour 0-7: the PC counts blue first.
constexpr std::array<int, 8> ANSI_OF_PC = {0, 4, 2, 6, 1, 5, 3, 7};

inline int foregroundOf(unsigned char attribute) { return attribute & 0x0F; }
// 0-15: the top bit counts as the background's fourth bit.
inline int backgroundOf(unsigned char attribute) { return attribute >> 4; }
inline bool topBitOf(unsigned char attribute) { return (attribute & 0x80) != 0; }

}  // namespace logtaly
