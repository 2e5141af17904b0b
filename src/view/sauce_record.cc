// SPDX-License-Identifier: MIT
#include "view/sauce_record.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace logtaly {

namespace {

// Builds the record as one string, field after field, so each step must add exactly its field's
// width: 7 + 35 + 20 + 20 + 8 + 4 + 2 + 8 + 2 + 22 = 128 bytes. A field of another length would
// shift all that follow it.
constexpr std::size_t TITLE_SIZE = 35;
constexpr std::size_t AUTHOR_SIZE = 20;
constexpr std::size_t GROUP_SIZE = 20;
constexpr std::size_t FONT_SIZE = 22;
constexpr char DATA_TYPE_CHARACTER = 1;
constexpr char FILE_TYPE_ANSI = 1;
constexpr char FLAG_ICE_COLOURS = 1;
constexpr std::string_view FONT_NAME = "IBM VGA";

// `text` cut or padded with blanks to `size`; a control byte becomes "?".
void appendText(std::string& out, std::string_view text, std::size_t size) {
  const std::size_t kept = std::min(text.size(), size);
  for (std::size_t i = 0; i < kept; ++i) {
    // Unsigned, so that where char is signed the CP437 bytes from 0x80 up do not compare as below
    // 0x20 and turn into "?".
    const unsigned char c = static_cast<unsigned char>(text[i]);
    out += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
  }
  out.append(size - kept, ' ');
}

// Lowest byte first: 300 (0x012C) in 2 bytes becomes 2C 01. Bits above `bytes` are lost.
void appendLittleEndian(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string sauceRecord(const SauceFields& fields) {
  std::string record = "SAUCE00";
  appendText(record, fields.title, TITLE_SIZE);
  appendText(record, fields.author, AUTHOR_SIZE);
  appendText(record, fields.group, GROUP_SIZE);
  char date[16];
  std::snprintf(date, sizeof date, "%04d%02d%02d", fields.date.year % 10000,
                fields.date.month % 100, fields.date.day % 100);
  record.append(date, 8);
  // A larger file is recorded as 0xFFFFFFFF, where the plain low 32 bits could pass for a small
  // size.
  appendLittleEndian(record, std::min<std::uint64_t>(fields.fileSize, 0xFFFFFFFF), 4);
  record += DATA_TYPE_CHARACTER;
  record += FILE_TYPE_ANSI;
  appendLittleEndian(record, static_cast<std::uint64_t>(fields.columns), 2);
  appendLittleEndian(record, static_cast<std::uint64_t>(std::clamp(fields.lines, 0L, 65535L)), 2);
  appendLittleEndian(record, 0, 2);  // TInfo3
  appendLittleEndian(record, 0, 2);  // TInfo4
  record += '\0';                    // no comment lines
  record += fields.iceColours ? FLAG_ICE_COLOURS : '\0';
  record += FONT_NAME;
  // 22 - 7 = 15 zero bytes; this field is filled with zeros, not blanks.
  record.append(FONT_SIZE - FONT_NAME.size(), '\0');
  return record;
}

}  // namespace logtaly
