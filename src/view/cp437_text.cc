/*
 * Converts in one pass from left to right: the lead byte gives the sequence length, the
 * continuation bytes add six bits each, and the resulting code point is looked up in CP437.
 */
#include "view/cp437_text.h"

#include "platform/terminal/cp437.h"

namespace logtaly {

namespace {

// The length of the UTF-8 sequence that `lead` starts; 0 for a byte that
// starts none.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string utf8ToCp437(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || at + length > text.size()) {
      out += '?';
      ++at;
      continue;
    }
    // Keeps the lead's payload bits: 0xC3 0xA9 starts with 3, and the loop makes it 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (std::size_t i = 1; i < length; ++i) {
      const unsigned char next = static_cast<unsigned char>(text[at + i]);
      if ((next & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid) {
      out += '?';
      // Skips only the lead, so the bytes after it are read afresh: 0xC3 followed by "A" gives
      // "?A".
      ++at;
      continue;
    }
    const int byte = unicodeToCp437(code);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    at += length;
  }
  return out;
}

}  // namespace logtaly
