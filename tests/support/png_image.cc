// SPDX-License-Identifier: MIT
#include "support/png_image.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace logtaly::testing {

namespace {

// Decodes a PNG held in memory into one 0xRRGGBB value per pixel. readPng walks the chunks first,
// collecting the header fields, the palette and the compressed data; then it inflates that data in
// one go and undoes the row filters from top to bottom. The order matters because a filtered byte
// is restored from bytes already decoded to its left and in the row above. Trouble found on the
// way ends the read with an image that holds just an error text, made by failed.
std::uint32_t bigEndian(const std::string& data, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(data[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(data[at + 3]));
}

PngImage failed(const std::string& error) {
  PngImage image;
  image.error = error;
  return image;
}

// Picks whichever of left, above and above-left lies nearest to a + b - c, with ties going to a,
// then b. With a = 10, b = 20 and c = 15, p is 15 and the distances are 5, 5 and 0, so c is
// returned.
int paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

}  // namespace

PngImage readPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened gives empty data and ends here too.
  if (data.size() < 8 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return failed("not a PNG");
  int width = 0, height = 0, depth = 0, colourType = 0;
  std::vector<std::uint32_t> palette;
  std::string compressed;
  // Twelve bytes is the smallest chunk: length, type and checksum of four bytes each, with no
  // content. The checksum is stepped over, not compared. A 13-byte IHDR at 8 has its content at 16
  // and the next chunk at 33.
  for (std::size_t at = 8; at + 12 <= data.size();) {
    const std::uint32_t length = bigEndian(data, at);
    const std::string type = data.substr(at + 4, 4);
    if (at + 12 + length > data.size()) return failed("chunk past the end");
    const std::string chunk = data.substr(at + 8, length);
    at += 12 + length;
    if (type == "IHDR") {
      width = static_cast<int>(bigEndian(chunk, 0));
      height = static_cast<int>(bigEndian(chunk, 4));
      depth = static_cast<unsigned char>(chunk[8]);
      colourType = static_cast<unsigned char>(chunk[9]);
      if (chunk[12] != 0) return failed("interlaced");
    } else if (type == "PLTE") {
      for (std::size_t i = 0; i + 2 < chunk.size(); i += 3) {
        palette.push_back(
            (static_cast<std::uint32_t>(static_cast<unsigned char>(chunk[i])) << 16) |
            (static_cast<std::uint32_t>(static_cast<unsigned char>(chunk[i + 1])) << 8) |
            static_cast<unsigned char>(chunk[i + 2]));
      }
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so the pieces are joined before
      // inflating.
      compressed += chunk;
    } else if (type == "IEND") {
      break;
    }
  }
  // Samples per pixel, indexed by colour type; 0 marks the numbers that are no colour type (1 and
  // 5).
  const std::array<int, 7> channelsOf = {1, 0, 3, 1, 2, 0, 4};
  if (colourType > 6 || channelsOf[colourType] == 0) return failed("unknown colour type");
  const int channels = channelsOf[colourType];
  if (depth != 8 && !(colourType == 3 && depth < 8)) return failed("unsupported bit depth");
  const std::size_t bitsPerPixel = static_cast<std::size_t>(channels * depth);
  // Rows start on a byte boundary, so the bits are rounded up: 10 palette pixels of 1 bit take (10
  // + 7) / 8 = 2 bytes.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * bitsPerPixel + 7) / 8;
  // Filters work on bytes, so with pixels smaller than a byte the left neighbour is simply the
  // byte before.
  const std::size_t pixelBytes = std::max<std::size_t>(1, bitsPerPixel / 8);

  // One byte more per row, for the filter number in front of it.
  std::vector<unsigned char> raw((rowBytes + 1) * static_cast<std::size_t>(height));
  uLongf rawSize = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(compressed.data()),
                 static_cast<uLong>(compressed.size())) != Z_OK ||
      rawSize != raw.size()) {
    return failed("bad image data");
  }

  PngImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // The row above the first one counts as zeros.
  std::vector<unsigned char> previous(rowBytes, 0), row(rowBytes);
  for (int y = 0; y < height; ++y) {
    const unsigned char* line = raw.data() + static_cast<std::size_t>(y) * (rowBytes + 1);
    const int filter = line[0];
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const int a = i >= pixelBytes ? row[i - pixelBytes] : 0;
      const int b = previous[i];
      const int c = i >= pixelBytes ? previous[i - pixelBytes] : 0;
      int predictor = 0;
      switch (filter) {
        case 0:
          predictor = 0;
          break;
        case 1:
          predictor = a;
          break;
        case 2:
          predictor = b;
          break;
        case 3:
          // The sum is an int, so it does not wrap before it is halved: 200 and 100 give 150.
          predictor = (a + b) / 2;
          break;
        case 4:
          predictor = paeth(a, b, c);
          break;
        default:
          return failed("unknown filter");
      }
      // The sum wraps modulo 256, as the filters require: 250 + 10 is stored as 4.
      row[i] = static_cast<unsigned char>(line[i + 1] + predictor);
    }
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      if (colourType == 3) {
        // Palette indexes are packed from the high bit down. With depth 2 and x = 5, bit is 10:
        // byte 1, shifted right by 8 - 2 - 2 = 4 and masked with 3.
        const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(depth);
        const int index =
            (row[bit / 8] >> (8 - depth - static_cast<int>(bit % 8))) & ((1 << depth) - 1);
        if (static_cast<std::size_t>(index) >= palette.size()) return failed("bad palette index");
        pixel = palette[static_cast<std::size_t>(index)];
      } else {
        const unsigned char* p = row.data() + static_cast<std::size_t>(x) * pixelBytes;
        if (channels <= 2) {
          // Repeats the grey value in the three colour bytes: 0x80 becomes 0x808080.
          pixel = (static_cast<std::uint32_t>(p[0]) * 0x010101u);
        } else {
          pixel = (static_cast<std::uint32_t>(p[0]) << 16) |
                  (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
        }
      }
      image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = pixel;
    }
    // The decoded row becomes the row above; the old buffer needs no clearing, since the next pass
    // writes a byte before reading it as a left neighbour.
    previous.swap(row);
  }
  return image;
}

}  // namespace logtaly::testing
