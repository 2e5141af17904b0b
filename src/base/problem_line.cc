// SPDX-License-Identifier: MIT
#include "base/problem_line.h"

#include "base/cp437.h"

namespace logtaly {

namespace {

// Composes the one-line texts that stand beside a failure, passing names and quoted text through a
// filter that turns control bytes into "?". shownName keeps UTF-8 sequences and reads other bytes
// as CP437, while shownCp437 never tries UTF-8, so a quoted log line goes through the latter.
bool isControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// A name as the system holds it: UTF-8 where it is, CP437 (a name from a CFG
// file) where it is not.
std::string shownName(std::string_view name) {
  std::string shown;
  shown.reserve(name.size());
  for (std::size_t at = 0; at < name.size();) {
    const auto byte = static_cast<unsigned char>(name[at]);
    // Tested before decoding: a control byte is a whole one-byte sequence and would otherwise be
    // copied as it stands.
    if (isControl(byte)) {
      shown += '?';
      ++at;
      continue;
    }
    char32_t code = 0;
    const std::size_t length = utf8CodePointAt(name, at, code);
    if (length != 0) {
      shown.append(name.substr(at, length));
      at += length;
    } else {
      // Only this byte is read as CP437; decoding is tried again at the next, so one name may mix
      // both.
      shown += cp437ToUtf8(byte);
      ++at;
    }
  }
  return shown;
}

// CP437 text as UTF-8, control bytes as "?".
std::string shownCp437(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (isControl(byte)) {
      shown += '?';
    } else {
      shown += cp437ToUtf8(byte);
    }
  }
  return shown;
}

}  // namespace

std::string problemLine(std::string_view subject, std::string_view detail) {
  return "logtaly: " + shownName(subject) + ": " + shownName(detail);
}

std::string hintLine(std::string_view text) { return "logtaly: hint: " + shownName(text); }

std::optional<std::string> fileProblemLine(const Failure& failure) {
  if (failure.path.empty() || failure.reason.empty()) return std::nullopt;
  return problemLine(failure.path, failure.reason);
}

std::string logLineSubject(std::string_view logPath, std::uint64_t lineNumber) {
  return std::string(logPath) + " line " + std::to_string(lineNumber);
}

std::string logLineProblem(std::string_view logPath, std::uint64_t lineNumber,
                           std::string_view lineText) {
  // The cut is made on CP437 bytes, before conversion, so it never splits a character, though the
  // UTF-8 shown may be longer.
  return "logtaly: " + shownName(logLineSubject(logPath, lineNumber)) + ": " +
         shownCp437(lineText.substr(0, QUOTED_LINE_LENGTH));
}

}  // namespace logtaly
