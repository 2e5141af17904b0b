// SPDX-License-Identifier: MIT
// The answer line of a typed question: "? ", a line typed with echo, and the
// one field it must hold.
//
// The line is taken as one field: leading blanks, tabs and line feeds are
// skipped; a field in double quotes runs to the next double quote (or the end
// of the line) and may hold commas; any other field runs to the first comma
// or the end of the line, with blanks at its end dropped. Only blanks may
// follow the field. A line with anything else after its field is refused
// with "Redo from start" and typed again; so is a field that the CFG file
// could not hold (see fieldCanBeWritten), with a beep.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace logtaly {

// What is shown after a question's label, before the answer is typed.
inline constexpr std::string_view ANSWER_MARK = "? ";

// The longest line an answer may be; a key beyond it beeps and is ignored.
constexpr std::size_t MAX_ANSWER_LENGTH = MAX_TYPED_LINE;
// The last column an answer is shown in: the one before the frame's right
// bar.
constexpr int ANSWER_LAST_COLUMN = Screen::COLUMNS - 1;

// The field of `line`, or nothing when the line is refused.
std::optional<std::string> parseAnswerLine(std::string_view line);

// Reads one typed line at the cursor: characters are echoed as typed (put in
// at the cursor), Backspace takes back the one before the cursor, Delete the
// one under it; Left, Right, Home and End (Ctrl-A, Ctrl-E) move the cursor,
// Ctrl-U erases to the start and Ctrl-K to the end; other keys without a
// character are ignored, a terminal's control byte (KEY_REFUSED) beeps, and
// Enter moves the cursor to column 1 of the next
// row. The line is shown from the cursor's column to ANSWER_LAST_COLUMN, the
// cursor in the cell after the text (on the frame's bar when the field is
// full); a line longer than that shows the part around the cursor, its end
// while typing at the end, so the text scrolls inside the field and never
// runs over the frame, and after Enter the field shows the line's end.
// Returns the line as typed, up to MAX_ANSWER_LENGTH characters.
std::string typeLine(Screen& screen, Keyboard& keyboard);

// Blanks a refused answer's field at (row, column) up to ANSWER_LAST_COLUMN,
// the column before the frame's bar, so no tail of a long answer stays.
void blankAnswerField(Screen& screen, int row, int column);

// Shows ANSWER_MARK and reads lines until one is accepted; returns its field.
std::string readAnswer(Screen& screen, Keyboard& keyboard);

// Shows ANSWER_MARK and `answer` as readAnswer leaves a line typed and
// accepted.
void showAnswer(Screen& screen, std::string_view answer);

}  // namespace logtaly
