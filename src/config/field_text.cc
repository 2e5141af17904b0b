// SPDX-License-Identifier: MIT
#include "config/field_text.h"

namespace logtaly {

namespace {

constexpr char QUOTE = '"';
// Bytes an unquoted field ends at or drops: the comma, the line ends, NUL.
constexpr std::string_view CUT_OR_DROPPED("\r\n,\0", 4);

// Needs quotes for a reason other than a leading double quote.
bool needsQuotesInside(std::string_view value) {
  if (value.find_first_of(CUT_OR_DROPPED) != std::string_view::npos) return true;
  return value.front() == ' ' || value.front() == '\t' || value.back() == ' ';
}

bool holdsQuote(std::string_view value) { return value.find(QUOTE) != std::string_view::npos; }

}  // namespace

bool fieldNeedsQuotes(std::string_view value) {
  if (value.empty()) return false;
  return value.front() == QUOTE || needsQuotesInside(value);
}

bool fieldCanBeWritten(std::string_view value) {
  return !fieldNeedsQuotes(value) || !holdsQuote(value) || !needsQuotesInside(value);
}

std::string fieldText(std::string_view value) {
  if (!fieldNeedsQuotes(value)) return std::string(value);
  std::string text;
  text.reserve(value.size() + 2);
  if (holdsQuote(value) && !needsQuotesInside(value)) {
    text += '\t';
    text += value;
    return text;
  }
  text += QUOTE;
  text += value;
  text += QUOTE;
  return text;
}

}  // namespace logtaly
