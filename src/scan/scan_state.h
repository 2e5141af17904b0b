// SPDX-License-Identifier: MIT
// The scan's own run-wide values: where it goes on when it is entered, the
// DAILY search key, the first dated line of an ENTIRE log, a header held
// over a batch, and where in the log it stands.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace logtaly {

// Why a counted call has no row.
enum class NoRowReason {
  HeaderGivenUp,  // its header could not be taken apart
  LogEnded,       // the log ends inside the call
};

// The counted calls that got no row: the first few by the line of their
// header, and how many in all. Fixed storage, so noting one allocates nothing.
struct CallsWithoutRow {
  static constexpr std::size_t KEPT = 10;
  struct Call {
    std::uint64_t headerLine = 0;
    NoRowReason reason = NoRowReason::HeaderGivenUp;
  };
  std::array<Call, KEPT> first{};
  std::uint64_t count = 0;

  void note(std::uint64_t headerLine, NoRowReason reason) {
    if (count < KEPT) first[count] = {headerLine, reason};
    ++count;
  }
};

struct ScanState {
  std::string todayKey;  // DAILY: MM/DD/YY
  // The line the scan begins with, read by the run before it: ENTIRE's
  // first dated line, or a DAILY log's first line that ends in the day's date.
  std::string firstHeaderLine;
  // A header that ended the call before it as the batch of that call's row
  // filled: header work on it is where the scan goes on after the batch.
  std::string heldHeaderLine;
  bool headerHeld = false;
  // The number of the log's line last taken (the first line is 1), and its
  // bytes while they are still in the log's buffer: empty from the moment a
  // read begins, whose refill may move them.
  std::uint64_t lineNumber = 0;
  std::span<const char> lineText;
  // The line of the header of the call being read.
  std::uint64_t headerLine = 0;
  CallsWithoutRow withoutRow;
};

}  // namespace logtaly
