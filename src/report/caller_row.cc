// SPDX-License-Identifier: MIT
#include "report/caller_row.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/short_copy.h"
#include "base/step.h"

namespace logtaly {

namespace {

constexpr std::string_view LEFT_BORDER = "@07@\xB3   ";
constexpr std::string_view RIGHT_BORDER = "@07@\xB3";
constexpr std::string_view ON_COLOUR = "@0F@";
constexpr std::string_view CALLER_COLOUR = "@0C@";
constexpr std::string_view FROM_COLOUR = "@0D@";
constexpr std::string_view OFF_COLOUR = "@0A@";
constexpr std::string_view BAUD_COLOUR = "@0D@";
constexpr std::string_view LAST_COLUMN_COLOUR = "@0F@";
constexpr std::string_view MINS_COLOUR = "@07@";

constexpr const char* CARRIER_DROP_CELL = "@CF@C";
constexpr const char* NEW_USER_CELL = "@0A@N";
constexpr const char* EXCEEDED_CELL = "@0B@X";
constexpr const char* SLEEP_CELL = "@0B@S";
constexpr const char* FORCED_OFF_CELL = "@0B@F";
constexpr const char* NO_FLAG_CELL1 = "@08@*";
constexpr const char* NO_FLAG_CELL2 = "@07@*";
constexpr const char* NO_FLAG_CELL3 = "@08@*";

constexpr std::size_t NAME_WIDTH = 20;  // the name is cut to 19: one blank always follows
constexpr std::size_t FROM_WIDTH = 21;
constexpr std::size_t BAUD_WIDTH = 5;
constexpr std::size_t MINS_WIDTH = 3;

// A byte a caller's text must not carry into the bulletin: a control byte,
// which a terminal would act on rather than show, or "@", which starts the
// BBS's display codes (@CLS@, @PAUSE@, @XX@ colours).
constexpr bool isMasked(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F || byte == '@';
}

// True iff `text` holds a byte to mask; eight bytes at a time (the last
// eight overlapping the ones before, or two overlapping fours for a short
// text), since names rarely hold one.
bool holdsMasked(std::string_view text) {
  constexpr std::uint64_t ONES = 0x0101010101010101ULL;
  constexpr std::uint64_t HIGHS = 0x8080808080808080ULL;
  // The high bit of each byte of `x` that is zero, for the first zero byte at
  // least (enough to tell whether there is one).
  constexpr auto zeroBytes = [](std::uint64_t x) { return (x - ONES) & ~x & HIGHS; };
  // A byte below 0x20 sets its high bit in `below`.
  constexpr auto masked = [zeroBytes](std::uint64_t x) {
    const std::uint64_t below = (x - ONES * 0x20) & ~x & HIGHS;
    return (below | zeroBytes(x ^ (ONES * 0x7F)) | zeroBytes(x ^ (ONES * '@'))) != 0;
  };
  const char* const at = text.data();
  const std::size_t size = text.size();
  if (size >= 8) {
    std::uint64_t x;
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
      std::memcpy(&x, at + i, 8);
      if (masked(x)) return true;
    }
    std::memcpy(&x, at + size - 8, 8);
    return masked(x);
  }
  if (size >= 4) {
    // The two fours in the low half of a word whose high half is blanks.
    std::uint32_t first;
    std::uint32_t last;
    std::memcpy(&first, at, 4);
    std::memcpy(&last, at + size - 4, 4);
    constexpr std::uint64_t BLANKS_HIGH = 0x2020202000000000ULL;
    return masked(BLANKS_HIGH | first) || masked(BLANKS_HIGH | last);
  }
  for (std::size_t i = 0; i < size; ++i) {
    if (isMasked(at[i])) return true;
  }
  return false;
}

// Counts the bytes of a row, so the row can be made at its length at once.
struct RowLength {
  std::size_t size = 0;
  void put(std::string_view text) { size += text.size(); }
  void putFromLog(std::string_view text) { size += text.size(); }
  void put(char) { ++size; }
  void blanks(std::size_t count) { size += count; }
};

// Fills a row made of blanks at its final length: the padding is there
// already and only the texts are copied.
struct RowFiller {
  char* at;
  void put(std::string_view text) {
    copyShort(at, text.data(), text.size());
    at += text.size();
  }
  // Text a caller typed (name, city) or the log gave (speed): a control
  // byte or an "@" becomes "?", so no caller can send escape sequences to
  // the terminals of the callers who read the bulletin, or display codes
  // that clear, pause or recolour their screens. (The speed is always
  // digits, "L0CAL" or "?????", so it never changes.)
  void putFromLog(std::string_view text) {
    copyShort(at, text.data(), text.size());
    if (holdsMasked(text)) {
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (isMasked(at[i])) at[i] = '?';
      }
    }
    at += text.size();
  }
  void put(char c) { *at++ = c; }
  void blanks(std::size_t count) { at += count; }
};

// A text wider than its column ("115200" or "0009600", four-digit minutes)
// gets no leading blanks and gives its surplus back from the blanks after
// it, so the row stays 79 wide.
template <typename Sink>
void putFitted(Sink& row, std::string_view colour, std::string_view text, std::size_t width,
               std::size_t trailing, bool blanksBeforeColour, bool fromLog) {
  const std::size_t leading = text.size() < width ? width - text.size() : 0;
  const std::size_t surplus = text.size() > width ? text.size() - width : 0;
  if (blanksBeforeColour) row.blanks(leading);
  row.put(colour);
  if (!blanksBeforeColour) row.blanks(leading);
  if (fromLog) {
    row.putFromLog(text);
  } else {
    row.put(text);
  }
  row.blanks(trailing - std::min(surplus, trailing));
}

template <typename Sink>
void putCallerRow(Sink& row, const CallRecord& call, std::string_view flagText, bool entireScope) {
  row.put(LEFT_BORDER);
  row.put(ON_COLOUR);
  row.put(call.timeOn);
  row.put(' ');
  const std::string_view name = std::string_view(call.callerName).substr(0, NAME_WIDTH - 1);
  row.put(CALLER_COLOUR);
  row.putFromLog(name);
  row.blanks(NAME_WIDTH - name.size());
  const std::string_view from = std::string_view(call.callerFrom).substr(0, FROM_WIDTH);
  row.put(FROM_COLOUR);
  row.putFromLog(from);
  row.blanks(FROM_WIDTH - from.size());
  row.put(OFF_COLOUR);
  row.put(call.timeOff);
  row.put(' ');
  putFitted(row, BAUD_COLOUR, call.connectSpeed, BAUD_WIDTH, 2, true, true);
  row.put(flagText);
  row.blanks(4);
  row.put(LAST_COLUMN_COLOUR);
  if (entireScope) {
    row.put(MINS_COLOUR);
    row.put(call.callDate);
    row.blanks(2);
  } else {
    putFitted(row, MINS_COLOUR, call.minutesOnline, MINS_WIDTH, 4, false, false);
  }
  row.put(RIGHT_BORDER);
}

// The three info cells of five bytes each, made without a string.
struct FlagCells {
  static constexpr std::size_t CELL = 5;
  char text[3 * CELL];

  explicit FlagCells(const CallRecord& call) {
    put(0, call.flagCarrierDrop ? CARRIER_DROP_CELL : NO_FLAG_CELL1);
    put(1, call.flagNewUser ? NEW_USER_CELL : NO_FLAG_CELL2);
    if (call.flagTimeExceeded) {
      put(2, EXCEEDED_CELL);
    } else if (call.flagSleep) {
      put(2, SLEEP_CELL);
    } else if (call.flagForcedOff) {
      put(2, FORCED_OFF_CELL);
    } else {
      put(2, NO_FLAG_CELL3);
    }
  }
  void put(std::size_t cell, std::string_view text5) {
    std::memcpy(text + cell * CELL, text5.data(), CELL);
  }
  std::string_view view() const { return {text, sizeof text}; }
};

void buildCallerRowInto(const CallRecord& call, std::string_view flagText, bool entireScope,
                        std::string& row) {
  RowLength length;
  putCallerRow(length, call, flagText, entireScope);
  row.assign(length.size, ' ');
  RowFiller filler{row.data()};
  putCallerRow(filler, call, flagText, entireScope);
}

}  // namespace

std::string flagCellsFor(const CallRecord& call) { return std::string(FlagCells(call).view()); }

std::string buildCallerRow(const CallRecord& call, std::string_view flagText, bool entireScope) {
  std::string row;
  buildCallerRowInto(call, flagText, entireScope, row);
  return row;
}

void composeCallerRowInto(const CallRecord& call, bool entireScope, std::string& row) {
  passStep(Step::ComposeRow);
  const Step rowStep = entireScope ? Step::StoreEntireRow : Step::StoreRow;
  if (call.flagsPreset) {
    passStep(rowStep);
    buildCallerRowInto(call, call.flagText, entireScope, row);
    return;
  }
  // The three cells are made at once, so all of them belong to the first step.
  const FlagCells cells(call);
  passStep(rowStep);
  buildCallerRowInto(call, cells.view(), entireScope, row);
}

std::string composeCallerRow(const CallRecord& call, bool entireScope) {
  std::string row;
  composeCallerRowInto(call, entireScope, row);
  return row;
}

}  // namespace logtaly
