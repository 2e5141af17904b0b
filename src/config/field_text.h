// SPDX-License-Identifier: MIT
// Writing a value so that the field rule (read_field.h) reads it back as it
// is: the text of one CFG line for one value.
#pragma once

#include <string>
#include <string_view>

namespace logtaly {

// True when a line holding just `value` would not read back as `value`: it
// holds a comma, a CR, an LF or a NUL, starts with a double quote, blank or
// tab, or ends with a blank. Such a value is written in double quotes.
bool fieldNeedsQuotes(std::string_view value);

// False when no line reads back as `value`: it needs quotes and holds a
// double quote (a quoted field ends at its first one). A value whose only
// need is its leading double quote can still be written (see fieldText).
bool fieldCanBeWritten(std::string_view value);

// The line text for `value`, without its line end: the value itself; the
// value in double quotes when it needs them; or, for a value that begins with
// a double quote and needs nothing else, the value after a tab (the field
// rule trims leading tabs, and a field that begins with a tab is not a quoted
// one). Reads back as `value` whenever fieldCanBeWritten(value).
std::string fieldText(std::string_view value);

}  // namespace logtaly
