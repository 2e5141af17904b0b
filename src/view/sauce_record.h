// SPDX-License-Identifier: MIT
// The SAUCE 00.00 record that ends an ANSI art file: 128 bytes after the
// end-of-file byte 0x1A, describing the art for galleries and viewers.
// Numbers are little-endian; text fields are CP437 padded with blanks.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace logtaly {

constexpr std::size_t SAUCE_SIZE = 128;

struct SauceFields {
  std::string title;           // CP437; cut to 35
  std::string author;          // cut to 20
  std::string group;           // cut to 20
  DateTime date;               // only the day counts
  std::uint64_t fileSize = 0;  // bytes before the 0x1A
  int columns = 80;
  long lines = 0;
  bool iceColours = false;
};

// The record: "SAUCE00", the texts (control bytes as "?"), the date as
// CCYYMMDD, data type 1 (character) and file type 1 (ANSi), the columns and
// lines (at most 65535), no comments, the iCE flag and the font "IBM VGA".
std::string sauceRecord(const SauceFields& fields);

}  // namespace logtaly
