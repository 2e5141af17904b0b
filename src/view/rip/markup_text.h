// SPDX-License-Identifier: MIT
// Text for a picture's markup (SVG) and metadata (PNG): every character that
// such a file may hold, never a control character or a byte that is no
// UTF-8, and the five markup characters escaped.
#pragma once

#include <string>
#include <string_view>

namespace logtaly {

// `text` as UTF-8 with each control character, stray byte or code point that
// markup cannot hold replaced by U+FFFD.
std::string printableUtf8(std::string_view text);

// Appends `text` (printable UTF-8) with & < > " ' as their entities.
void appendEscaped(std::string& out, std::string_view text);

}  // namespace logtaly
