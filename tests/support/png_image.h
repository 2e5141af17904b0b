// SPDX-License-Identifier: MIT
// Reading PNG files for tests that check pictures made by other programs (a
// browser's screenshot, an ANSI art renderer's image): every pixel as 0xRRGGBB.
// Reads 8-bit grey, RGB, grey with alpha and RGBA images and palette images of
// 1 to 8 bits, not interlaced; alpha is ignored.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace logtaly::testing {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row, 0xRRGGBB
  std::string error;                  // empty when the file was read

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

PngImage readPng(const std::string& path);

// The 16 colours of the PC's text mode as a picture of the screen shows
// them, by colour number (0 black to 15 bright white), 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> VGA = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

}  // namespace logtaly::testing
