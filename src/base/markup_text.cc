// SPDX-License-Identifier: MIT
#include "base/markup_text.h"

#include "base/cp437.h"

namespace logtaly {

namespace {

// Makes text fit for markup in two separate passes: printableUtf8 replaces what cannot stand
// there, appendEscaped writes entities. Neither calls the other, so a caller that needs both runs
// both.
constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

bool printable(char32_t code, std::size_t length) {
  // Smallest code point for each sequence length: 0x7FF in three bytes is overlong, since two hold
  // it.
  constexpr char32_t SHORTEST[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < SHORTEST[length] || code > 0x10FFFF) return false;  // overlong or too large
  // Tab and line feed are refused too.
  if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
  if (code >= 0xD800 && code <= 0xDFFF) return false;
  return code != 0xFFFE && code != 0xFFFF;
}

}  // namespace

std::string printableUtf8(std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t code = 0;
    const std::size_t length = utf8CodePointAt(text, at, code);
    if (length != 0 && printable(code, length)) {
      out.append(text.substr(at, length));
    } else {
      out.append(REPLACEMENT);
    }
    // A bad byte is passed singly, so decoding resumes at the next and the loop always advances.
    at += length != 0 ? length : 1;
  }
  return out;
}

void appendEscaped(std::string& out, char c) {
  switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&#39;";
      break;
    default:
      out += c;
  }
}

void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) appendEscaped(out, c);
}

}  // namespace logtaly
