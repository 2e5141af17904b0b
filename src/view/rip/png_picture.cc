// SPDX-License-Identifier: MIT
#include "view/rip/png_picture.h"

#include <vector>

#include "view/rip/deflate.h"

namespace logtaly {

namespace {

// Builds a PNG file in memory, as one string: the signature, then a header, the palette, the title
// if there is one, the packed pixels and the end mark. Each of these parts goes through
// appendChunk, which adds the length and the checksum. The order matters to readers of the format,
// which need the header first and the palette ahead of the pixels.
constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr int BIT_DEPTH = 4;
constexpr int PALETTE_COLOUR_TYPE = 3;
constexpr std::uint8_t NO_FILTER = 0;

const std::array<std::uint32_t, 256>& crcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // One round per bit, lowest bit first, with the CRC-32 polynomial in its reflected form.
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char byte : bytes)
    c = crcTable()[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void appendChunk(std::string& out, std::string_view type, std::string_view data) {
  appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and the data but not the length, so these two are joined first.
  std::string typed(type);
  typed.append(data);
  out += typed;
  appendBigEndian(out, crc32(typed));
}

}  // namespace

std::string pngPicture(const RipRaster& raster,
                       const std::array<std::uint32_t, RIP_COLOURS>& colours,
                       std::string_view title) {
  std::string png(SIGNATURE);
  std::string header;
  appendBigEndian(header, RIP_SCREEN_WIDTH);
  appendBigEndian(header, RIP_SCREEN_HEIGHT);
  header += static_cast<char>(BIT_DEPTH);
  header += static_cast<char>(PALETTE_COLOUR_TYPE);
  header += std::string(3, '\0');  // deflate, the standard filters, not interlaced
  appendChunk(png, "IHDR", header);
  std::string palette;
  for (const std::uint32_t rgb : colours) {
    for (int shift = 16; shift >= 0; shift -= 8)
      palette += static_cast<char>((rgb >> shift) & 0xFF);
  }
  appendChunk(png, "PLTE", palette);
  if (!title.empty()) {
    // Keyword, then no compression, no language tag, no translated keyword.
    std::string text = "Title";
    // The five zero bytes are the keyword's end, the compression flag, the compression method, and
    // the ends of the empty language tag and the empty translated keyword.
    text += std::string(5, '\0');
    text.append(title);
    appendChunk(png, "iTXt", text);
  }
  const std::size_t rowBytes = RIP_SCREEN_WIDTH / 2;
  std::vector<std::uint8_t> rows;
  rows.reserve((rowBytes + 1) * RIP_SCREEN_HEIGHT);
  for (int y = 0; y < RIP_SCREEN_HEIGHT; ++y) {
    // PNG expects a filter byte ahead of each row, so a row takes 1 + 320 bytes.
    rows.push_back(NO_FILTER);
    const std::uint8_t* pixels = raster.row(y);
    for (int x = 0; x < RIP_SCREEN_WIDTH; x += 2) {
      // The left pixel goes in the high half: colours 10 and 3 become 0xA3. The even screen width
      // means x + 1 stays in the row.
      rows.push_back(static_cast<std::uint8_t>((pixels[x] & 0x0F) << 4 | (pixels[x + 1] & 0x0F)));
    }
  }
  appendChunk(png, "IDAT", zlibCompress(rows));
  appendChunk(png, "IEND", "");
  return png;
}

}  // namespace logtaly
