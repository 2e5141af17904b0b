// SPDX-License-Identifier: MIT
// The EGA's colours: a palette maps each of the 16 colour numbers to one of
// 64 colour values, whose six bits are blue, green and red at two thirds
// (bits 0-2) and at one third (bits 3-5) of full strength.
#pragma once

#include <array>
#include <cstdint>

namespace logtaly {

constexpr int EGA_COLOUR_VALUES = 64;

// The palette a RIPscrip screen starts with: the 16 PC colours.
constexpr std::array<std::uint8_t, 16> EGA_DEFAULT_PALETTE = {0,  1,  2,  3,  4,  5,  20, 7,
                                                              56, 57, 58, 59, 60, 61, 62, 63};

// #RRGGBB of a colour value 0-63.
constexpr std::uint32_t egaColour(int value) {
  const auto component = [value](int strong, int weak) {
    return ((value >> strong) & 1) * 0xAAu + ((value >> weak) & 1) * 0x55u;
  };
  return (component(2, 5) << 16) | (component(1, 4) << 8) | component(0, 3);
}

static_assert(egaColour(20) == 0xAA5500 && egaColour(57) == 0x5555FF && egaColour(63) == 0xFFFFFF);

}  // namespace logtaly
