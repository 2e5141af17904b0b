// SPDX-License-Identifier: MIT
// Text for markup (HTML, SVG) and a picture's metadata (PNG): every
// character such a file may hold, never a control character or a byte that
// is no UTF-8, and the five markup characters escaped, for element content
// and attribute values alike.
#pragma once

#include <string>
#include <string_view>

namespace logtaly {

// `text` as UTF-8 with each control character, stray byte or code point that
// markup cannot hold replaced by U+FFFD.
std::string printableUtf8(std::string_view text);

// Appends `c`, or `text`, with & < > " ' as their entities.
void appendEscaped(std::string& out, char c);
void appendEscaped(std::string& out, std::string_view text);

}  // namespace logtaly
