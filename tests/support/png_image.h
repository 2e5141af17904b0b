// SPDX-License-Identifier: MIT
// Reading PNG files for tests that check pictures made by other programs (a
// browser's screenshot, an ANSI art renderer's image): every pixel as 0xRRGGBB.
// Reads 8-bit grey, RGB, grey with alpha and RGBA images and palette images of
// 1 to 8 bits, not interlaced; alpha is ignored.
#pragma once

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

}  // namespace logtaly::testing
