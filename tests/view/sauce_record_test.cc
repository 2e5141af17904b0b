// SPDX-License-Identifier: MIT
// The SAUCE record: every field at its offset.
#include "view/sauce_record.h"

#include <gtest/gtest.h>

#include <string>

namespace logtaly {
namespace {

// Goes from the last byte down, so the first ends up lowest: 45 23 01 00 gives 0x12345. Without
// the cast, a byte from 0x80 up could count as negative where char is signed.
unsigned littleEndian(const std::string& record, std::size_t at, int bytes) {
  unsigned value = 0;
  for (int i = bytes - 1; i >= 0; --i) {
    value = value * 256 + static_cast<unsigned char>(record[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

TEST(SauceRecord, FieldsAtTheirOffsets) {
  SauceFields fields;
  fields.title = "TODAY.BUL";
  fields.author = "Sam Sysop";
  fields.group = "The Sample BBS";
  fields.date = DateTime{1995, 12, 5, 13, 45, 7};
  // Three differing bytes, so a swapped byte order would show.
  fields.fileSize = 0x12345;
  fields.columns = 80;
  fields.lines = 33;
  const std::string record = sauceRecord(fields);
  // Stops the test here on a wrong size, before the fixed offsets below are read.
  ASSERT_EQ(record.size(), 128u);
  EXPECT_EQ(record.substr(0, 7), "SAUCE00");
  EXPECT_EQ(record.substr(7, 35), "TODAY.BUL" + std::string(26, ' '));
  EXPECT_EQ(record.substr(42, 20), "Sam Sysop" + std::string(11, ' '));
  EXPECT_EQ(record.substr(62, 20), "The Sample BBS" + std::string(6, ' '));
  EXPECT_EQ(record.substr(82, 8), "19951205");
  EXPECT_EQ(littleEndian(record, 90, 4), 0x12345u);
  EXPECT_EQ(record[94], 1);  // character
  EXPECT_EQ(record[95], 1);  // ANSi
  EXPECT_EQ(littleEndian(record, 96, 2), 80u);
  EXPECT_EQ(littleEndian(record, 98, 2), 33u);
  EXPECT_EQ(littleEndian(record, 100, 2), 0u);
  EXPECT_EQ(littleEndian(record, 102, 2), 0u);
  EXPECT_EQ(record[104], 0);  // no comments
  EXPECT_EQ(record[105], 0);  // no iCE colours
  // Padded with zero bytes, unlike the space-padded texts above; 7 + 15 fill the record to its end
  // at 128.
  EXPECT_EQ(record.substr(106, 22), std::string("IBM VGA") + std::string(15, '\0'));
}

TEST(SauceRecord, LimitsAndFlags) {
  SauceFields fields;
  fields.title = std::string(40, 'T');
  // The literal is split because a hex escape takes every hex digit after it: "\x1bB" would be one
  // escape.
  fields.author =
      "A\x1b"
      "B\x1a"
      "C\x07" +
      std::string(30, 'a');
  // The length keeps the zero byte, where a plain literal would end at "G".
  fields.group = std::string("G\0H", 3);
  fields.lines = 70000;
  // One more than four bytes hold: the record must show the maximum, not the 0 left by cutting off
  // high bits.
  fields.fileSize = 0x100000000ULL;
  fields.iceColours = true;
  const std::string record = sauceRecord(fields);
  ASSERT_EQ(record.size(), 128u);
  EXPECT_EQ(record.substr(7, 35), std::string(35, 'T'));
  EXPECT_EQ(record.substr(42, 20), "A?B?C?" + std::string(14, 'a'));
  EXPECT_EQ(record.substr(62, 20), "G?H" + std::string(17, ' '));
  EXPECT_EQ(littleEndian(record, 98, 2), 65535u);
  EXPECT_EQ(littleEndian(record, 90, 4), 0xFFFFFFFFu);
  EXPECT_EQ(record[105], 1);
}

}  // namespace
}  // namespace logtaly
