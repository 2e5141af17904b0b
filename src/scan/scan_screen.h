// The status-screen writes of the scan: the spinner, the labels redrawn at
// every call start, the caller count and free memory, and the caller and date
// lines. The writes made for every line read (the spinner) allocate nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/screen.h"
#include "scan/call_record.h"

namespace logtaly {

constexpr std::string_view READING_DATA_LABEL = "Reading through the data ( )";

// Free memory above this many bytes shows in white, below it in blinking red;
// exactly this figure shows nothing.
constexpr std::int64_t LOW_MEMORY_BYTES = 200000;

// The glyph after `glyph` in the spinner's cycle | / - \.
char nextSpinnerGlyph(char glyph);

// Advances `glyph` and writes it at (row, column) in the colours set last.
void advanceSpinner(Screen& screen, char& glyph, int row, int column);

// Leaves `glyph` and the screen as `steps` calls of advanceSpinner would, with
// one write (none for 0 steps): each write covers the same cell and leaves the
// cursor in the same place.
void advanceSpinnerBy(Screen& screen, char& glyph, std::size_t steps, int row, int column);

// Header work, item 1: the three labels in their done or running colours, the
// check mark, the row 8 spinner as it stands; leaves yellow set.
void showCallStart(Screen& screen, char spinnerGlyph);

// Header work, item 3: "Caller #" and the count at row 20, the free memory at
// row 21; leaves bright white set.
void showCallerCount(Screen& screen, int callCount, std::int64_t freeBytes);

// Header work, item 5: the caller at row 20 and the date at row 21, column 45,
// in the colours set last. The speed is the text as parsed.
void showCaller(Screen& screen, const CallRecord& call);

}  // namespace logtaly
